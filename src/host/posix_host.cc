// The POSIX host: Linux system calls behind the Host interface.
#include "host/posix_host.h"

#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace quillet {

std::string PosixHost::OsName() const {
  utsname names{};
  if (uname(&names) != 0) return "Linux";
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
  return chdir(path.c_str()) == 0 ? 0 : (errno != 0 ? errno : EINVAL);
}

int PosixHost::MakeDir(const std::string& path) {
  return mkdir(path.c_str(), 0777) == 0 ? 0 : (errno != 0 ? errno : EINVAL);
}

// Directory listing and file writing follow.
std::vector<DirEntry> PosixHost::ListDirectory(const std::string&, const std::vector<std::string>&,
                                               bool) const {
  return {};
}

std::string PosixHost::DirIdentity(const std::string&) const {
  return {};
}

namespace {

class UnavailableFile : public OutFile {
 public:
  explicit UnavailableFile(std::string path) : path_(std::move(path)) {}
  void Write(std::string_view) override {}
  FileResult Prepare() override { return {false, path_, "File writing is not available yet"}; }
  FileResult Commit() override { return Prepare(); }
  void Discard() override {}

 private:
  std::string path_;
};

}  // namespace

std::unique_ptr<OutFile> PosixHost::CreateFile(const std::string& name) {
  return std::make_unique<UnavailableFile>(name);
}

}  // namespace quillet
