// The POSIX host: Linux system calls behind the Host interface.
#include "host/posix_host.h"

#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "host/posix_dir_read.h"
#include "host/posix_file.h"
#include "host/system_host.h"

namespace quillet {

namespace {

int ErrorNumber() {
  return errno != 0 ? errno : EINVAL;
}

}  // namespace

std::string PosixHost::OsName() const {
  utsname names{};
  if (uname(&names) != 0) return "Linux";  // this host is built for Linux; uname hardly fails
  return std::string(names.sysname) + " " + names.release;
}

std::string PosixHost::GetEnv(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  return value != nullptr ? value : "";
}

std::string PosixHost::CurDrive() const {
  return {};
}

std::string PosixHost::CurDir() const {
  std::string buffer(256, '\0');
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return buffer.size() > 1 ? buffer.substr(1) : std::string();
}

int PosixHost::DirChange(const std::string& path) {
  return chdir(path.c_str()) == 0 ? 0 : ErrorNumber();
}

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

std::unique_ptr<OutFile> PosixHost::CreateFile(const std::string& name) {
  return std::make_unique<PosixOutFile>(name);
}

Host& SystemHost() {
  static PosixHost host;
  return host;
}

}  // namespace quillet
