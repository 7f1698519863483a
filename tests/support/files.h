// Reading whole files in tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillet {

/// The bytes of the file at path, exactly; nullopt when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// The bytes of tests/golden/<name>; a test failure and the empty text when it is missing.
std::string Golden(const std::string& name);
/// The golden file of a run of the real program on this system's host: on Windows the host's
/// own variant tests/golden/win32/<name> where the host changes the file ("\\" separators),
/// else tests/golden/<name>.
std::string SystemGolden(const std::string& name);
/// Every name in directory `dir` (hidden ones included, to see what a write left behind),
/// sorted.
std::vector<std::string> AllNames(const std::string& dir);
/// A path or line as this system's host writes it: "/" becomes "\\" on Windows.
std::string SystemSeparators(std::string text);

}  // namespace quillet
