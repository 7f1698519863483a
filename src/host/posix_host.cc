// The POSIX host: Linux system calls behind the Host interface.
#include "host/posix_host.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "host/posix_dir_read.h"
#include "host/posix_file.h"
#include "host/posix_file_facts.h"
#include "host/posix_long_path.h"
#include "host/posix_tree_read.h"
#include "host/system_host.h"

namespace quillet {

namespace {

// The error number of the call that just failed. Callers return 0 for success, so an errno of 0
// becomes EINVAL and a failure cannot pass for success.
int ErrorNumber() {
  return errno != 0 ? errno : EINVAL;
}

}  // namespace

std::string PosixHost::OsName() const {
  // The name cannot change while the program runs.
  static const std::string name = [] {
    utsname names{};
    if (uname(&names) != 0) return std::string("Linux");  // built for Linux; uname hardly fails
    return std::string(names.sysname) + " " + names.release;
  }();
  return name;
}

std::string PosixHost::GetEnv(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  // An unset variable and one set to nothing give the same result.
  return value != nullptr ? value : "";
}

std::string PosixHost::CurDrive() const {
  return {};
}

std::string PosixHost::CurDir() const {
  std::string buffer(256, '\0');
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    // Only ERANGE, a buffer too small, is worth another try with twice the room (256, 512, 1024
    // and so on). Other failures give an empty string, the same answer as at "/".
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  // "/home/x" comes back as "home/x".
  return buffer.size() > 1 ? buffer.substr(1) : std::string();
}

int PosixHost::DirChange(const std::string& path) {
  // PATH_MAX counts the closing null, so the longest path chdir can take has PATH_MAX - 1 bytes.
  if (path.size() < PATH_MAX) return chdir(path.c_str()) == 0 ? 0 : ErrorNumber();
  // Too long for chdir: the directory is opened in steps, then entered through its descriptor,
  // so a failure on the way leaves the current directory as it was.
  const int fd = OpenDirAt(AT_FDCWD, path);
  if (fd < 0) return ErrorNumber();
  // The error number is taken before close, which may change errno.
  const int result = fchdir(fd) == 0 ? 0 : ErrorNumber();
  close(fd);
  return result;
}

// Creates the last directory of the path only; a missing parent is an error.
int PosixHost::MakeDir(const std::string& path) {
  return mkdir(path.c_str(), 0777) == 0 ? 0 : ErrorNumber();
}

std::vector<DirEntry> PosixHost::ListDirectory(const std::string& dir,
                                               const std::vector<std::string>& patterns,
                                               bool directories) const {
  return ReadDirectory(dir, patterns, directories);
}

WalkRead PosixHost::ListForWalk(const std::string& dir, const std::string& dir_pattern,
                                const std::vector<std::string>& file_patterns) const {
  return ReadForWalk(dir, dir_pattern, file_patterns);
}

std::string PosixHost::DirIdentity(const std::string& dir) const {
  return ReadIdentity(dir);
}

std::unique_ptr<TreeReader> PosixHost::ReadTree(
    const std::string& base, const std::string& dir_pattern,
    const std::vector<std::string>& file_patterns) const {
  return std::make_unique<PosixTreeReader>(base, dir_pattern, file_patterns);
}

// Nothing is created on disk yet: the temporary file comes with the first Write or with Prepare.
// The path is made absolute here, so a later DirChange does not move the target.
std::unique_ptr<OutFile> PosixHost::CreateFile(const std::string& name) {
  return std::make_unique<PosixOutFile>(name);
}

std::string PosixHost::ReachedName(const std::string& name) const {
  std::string target;
  // When the chain of links fails, target may hold a link from the middle of it, so the absolute
  // form of the name is given instead.
  return FinalTarget(AbsolutePath(name), target) == 0 ? target : AbsolutePath(name);
}

std::string PosixHost::FileIdentity(const std::string& name) const {
  return PosixFileIdentity(name);
}

unsigned PosixHost::FileLinkCount(const std::string& name) const {
  struct stat st {};
  // 0 tells that stat failed, for instance because there is no such file.
  return stat(name.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_nlink) : 0;
}

FileBytes PosixHost::ReadWholeFile(const std::string& name) const {
  return PosixReadWholeFile(name);
}

Host& SystemHost() {
  // Built on the first call and shared by all callers; it has no data members, so the calls share
  // no state through it.
  static PosixHost host;
  return host;
}

}  // namespace quillet
