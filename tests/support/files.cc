// Whole-file reads for tests: output files and golden files, byte for byte.
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quillet {

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

std::string Golden(const std::string& name) {
  const std::string path = std::string(QUILLET_GOLDEN_DIR) + "/" + name;
  auto bytes = ReadFile(path);
  if (!bytes) {
    ADD_FAILURE() << "missing golden file " << path;
    return {};
  }
  return *bytes;
}

}  // namespace quillet
