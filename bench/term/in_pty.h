// Runs a piece of the bench in a child process on a pseudo-terminal of its own, the way the
// terminal display runs on a user's terminal: the parent types the given keys into it and
// drains what it draws.
#pragma once

#include <functional>
#include <string>

namespace quillet {

/// Runs `child` on a fresh 120x40 pseudo-terminal (TERM=xterm-256color, UTF-8) with
/// `keys` typed into it once its output has shown `ready` (so that no key is typed before the
/// child takes the terminal over); gives back what the child wrote to `report` (its argument, a
/// file descriptor), or "" when it failed. `elapsed_ms` gets the wall time until the child ended.
std::string RunInPty(const std::function<void(int report)>& child, const std::string& keys,
                     const std::string& ready, double& elapsed_ms);

}  // namespace quillet
