// Whole-file reads for tests: output files and golden files, byte for byte.
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quillet {

std::vector<std::string> AllNames(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  // The directory iterator gives names in no fixed order, so sorting makes the result comparable
  // with a literal list.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  // With an error code a missing path yields false instead of an exception. A directory is turned
  // away here too.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file sets the fail bit of bytes, not of in, so it is returned as empty text and not
  // as nullopt.
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

namespace {

// The path of golden file `name`.
std::string GoldenPath(const std::string& name) {
  std::string path = QUILLET_GOLDEN_DIR;
  path += '/';
  path += name;
  return path;
}

}  // namespace

std::string Golden(const std::string& name) {
  const std::string path = GoldenPath(name);
  auto bytes = ReadFile(path);
  if (!bytes) {
    ADD_FAILURE() << "missing golden file " << path;
    return {};
  }
  return *bytes;
}

std::string SystemGolden(const std::string& name) {
#ifdef _WIN32
  const std::string variant = "win32/" + name;
  // Looks before reading, because Golden would report a test failure for a variant that does not
  // exist. A file without a variant falls through to the common one.
  if (std::filesystem::exists(GoldenPath(variant))) {
    return Golden(variant);
  }
#endif
  return Golden(name);
}

std::string SystemSeparators(std::string text) {
#ifdef _WIN32
  for (char& c : text) {
    if (c == '/') c = '\\';
  }
#endif
  return text;
}

}  // namespace quillet
