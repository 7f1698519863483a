// Reading whole files in tests.
#pragma once

#include <optional>
#include <string>

namespace quillet {

/// The bytes of the file at path, exactly; nullopt when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// The bytes of tests/golden/<name>; a test failure and the empty text when it is missing.
std::string Golden(const std::string& name);

}  // namespace quillet
