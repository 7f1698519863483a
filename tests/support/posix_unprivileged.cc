// Dropping to the user nobody for tests of files that may not be written or read.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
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
  // Without root rights ownership cannot be given away, and BecomeUnprivileged changes nothing
  // either.
  if (geteuid() != 0) return;
  uid_t uid = 0;
  gid_t gid = 0;
  Nobody(uid, gid);
  namespace fs = std::filesystem;
  // Changes a link itself, not the file it points to; the check below likewise does not enter a
  // linked directory.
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
  // The user goes last, because after setuid the process may no longer change its groups.
  if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(125);
}

std::string AsUnprivileged(const std::function<std::string()>& run) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    BecomeUnprivileged();
    // Runs in a copy of the process, so changes to variables are lost to the parent; the returned
    // text is what comes back.
    const std::string result = run();
    std::size_t done = 0;
    while (done < result.size()) {
      const ssize_t put = write(pipe_fds[1], result.data() + done, result.size() - done);
      if (put <= 0) _exit(4);
      done += static_cast<std::size_t>(put);
    }
    // Leaves without the exit handlers and buffered output inherited from the parent.
    _exit(0);
  }
  // While the parent held this end open, its read would not see the end of the data.
  close(pipe_fds[1]);
  std::string result;
  char buffer[4096];
  // Read before waiting: a child with more text than the pipe holds would otherwise block forever.
  for (ssize_t got; (got = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) {
    result.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipe_fds[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << "the unprivileged part of the test failed (status " << status << ")";
    return {};
  }
  return result;
}

}  // namespace quillet
