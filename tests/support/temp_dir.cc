// Scratch directories: made under the system's temporary directory with a name nobody else
// has, removed even when a test left them read-only; and the example file time. Built for
// POSIX systems and for Windows alike.
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

namespace quillet {

namespace fs = std::filesystem;

namespace {

// Removes path and everything below it; gives the owner full access to each directory first
// so that a test that made one read-only does not leave it behind. Links are not followed.
void RemoveTree(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  // Windows keeps a read-only file from being removed.
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
  if (fs::is_directory(status)) {
    for (const auto& entry : fs::directory_iterator(path, error)) RemoveTree(entry.path());
  }
  fs::remove(path, error);
}

}  // namespace

TempDir::TempDir() {
  std::error_code error;
  const fs::path base = fs::temp_directory_path(error);
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100 && !error; ++attempt) {
    const fs::path candidate = base / ("quillet-test-" + std::to_string(random() % 1000000000));
    if (fs::create_directory(candidate, error)) {
      path_ = fs::canonical(candidate).string();
      return;
    }
  }
  ADD_FAILURE() << "cannot create a temporary directory in " << base;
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
  fs::current_path(dir, error);
  if (error) ADD_FAILURE() << "cannot enter " << dir;
}

ScopedCwd::~ScopedCwd() {
  std::error_code error;
  fs::current_path(previous_, error);
  if (error) ADD_FAILURE() << "cannot return to " << previous_;
}

bool SetExampleTime(const std::string& path) {
  std::tm local{};
  local.tm_year = 2002 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 21;
  local.tm_hour = 10;
  local.tm_min = 11;
  local.tm_sec = 12;
  local.tm_isdst = -1;
  const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
  std::error_code error;
  fs::last_write_time(path, fs::file_time_type::clock::from_sys(when), error);
  return !error;
}

}  // namespace quillet
