// Dropping to the user nobody for tests of files that may not be written.
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>

#include "support/unprivileged.h"

namespace quillet {
namespace {

// The user and group nobody; 65534 where the system has no such entry.
void Nobody(uid_t& uid, gid_t& gid) {
  const passwd* user = getpwnam("nobody");
  uid = user != nullptr ? user->pw_uid : 65534;
  gid = user != nullptr ? user->pw_gid : 65534;
}

}  // namespace

void GiveToUnprivileged(const std::string& path) {
  if (geteuid() != 0) return;
  uid_t uid = 0;
  gid_t gid = 0;
  Nobody(uid, gid);
  namespace fs = std::filesystem;
  lchown(path.c_str(), uid, gid);
  if (!fs::is_directory(fs::symlink_status(path))) return;
  for (const auto& entry : fs::recursive_directory_iterator(path)) {
    lchown(entry.path().c_str(), uid, gid);
  }
}

void BecomeUnprivileged() {
  if (geteuid() != 0) return;
  uid_t uid = 0;
  gid_t gid = 0;
  Nobody(uid, gid);
  if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(125);
}

}  // namespace quillet
