// Reading a session script file whole, with a bound on its size, so that a device that never
// ends (or a file far larger than any script) cannot take all memory.
#pragma once

#include <cstddef>
#include <string>

namespace quillet {

/// The largest session script that is read: 64 MB, far beyond any real session.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;

/// The outcome of reading a script file.
struct ScriptFile {
  enum class Status { kRead, kUnreadable, kTooLarge };
  Status status = Status::kUnreadable;
  std::string text;    // the whole file when read
  std::string reason;  // the system's reason when unreadable ("No such file or directory")
};

/// Reads the file at `path`: kUnreadable, with the system's reason, when it cannot be opened
/// or read (a directory included), kTooLarge when it holds more than `max_bytes` bytes.
ScriptFile ReadScriptFile(const std::string& path, std::size_t max_bytes = kMaxScriptBytes);

}  // namespace quillet
