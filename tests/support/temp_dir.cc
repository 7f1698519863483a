// Scratch directories: made with mkdtemp, removed even when a test left them read-only; and
// the example file time.
#include "support/temp_dir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace quillet {

namespace fs = std::filesystem;

namespace {

// Removes path and everything below it; gives the owner full access to each directory first
// so that a test that made one read-only does not leave it behind. Links are not followed.
void RemoveTree(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(fs::symlink_status(path, error))) {
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
    for (const auto& entry : fs::directory_iterator(path, error)) RemoveTree(entry.path());
  }
  fs::remove(path, error);
}

}  // namespace

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp");
  pattern += "/quillet-test-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot create a temporary directory from " << pattern;
    return;
  }
  path_ = fs::canonical(pattern).string();
}

TempDir::~TempDir() {
  if (!path_.empty()) RemoveTree(path_);
}

std::string TempDir::WriteFile(const std::string& rel, const std::string& bytes) const {
  const fs::path file = fs::path(path_) / rel;
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out.flush()) ADD_FAILURE() << "cannot write " << file;
  return file.string();
}

std::string TempDir::MakeDirs(const std::string& rel) const {
  const fs::path dir = fs::path(path_) / rel;
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) ADD_FAILURE() << "cannot create " << dir << ": " << error.message();
  return dir.string();
}

ScopedCwd::ScopedCwd(const std::string& dir) {
  std::error_code error;
  previous_ = fs::current_path(error).string();
  if (chdir(dir.c_str()) != 0) ADD_FAILURE() << "cannot enter " << dir;
}

ScopedCwd::~ScopedCwd() {
  if (chdir(previous_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << previous_;
}

bool SetExampleTime(const std::string& path) {
  return SetExampleTimeAt(AT_FDCWD, path);
}

bool SetExampleTimeAt(int dir_fd, const std::string& name) {
  std::tm local{};
  local.tm_year = 2002 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 21;
  local.tm_hour = 10;
  local.tm_min = 11;
  local.tm_sec = 12;
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  const timespec times[2] = {{when, 0}, {when, 0}};
  return utimensat(dir_fd, name.c_str(), times, 0) == 0;
}

}  // namespace quillet
