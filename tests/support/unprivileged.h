// Running a piece of a test as a user whom permissions bind: the superuser (CI runs as root)
// may read and enter every directory, so a test of what it may not do runs as nobody.
#pragma once

#include <functional>
#include <string>

namespace quillet {

/// Runs `run` in a child process, as the user and group nobody when this process is the
/// superuser, and returns what it returned; a failed child is a test failure (and "").
/// Whatever `run` touches must be open to everyone.
std::string AsUnprivileged(const std::function<std::string()>& run);

}  // namespace quillet
