// Tests of files that may not be written or read must not run with the superuser's rights,
// which no permission binds (CI runs as root): such a test runs its part in a child process
// that has given them up, as the user nobody.
#pragma once

#include <functional>
#include <string>

namespace quillet {

/// Gives `path`, and everything below it when it is a directory, to the user the tests drop
/// to (nobody), so that an unprivileged child can work there; does nothing when not root.
void GiveToUnprivileged(const std::string& path);

/// In a child process: gives up the superuser's rights for those of nobody (groups, group
/// and user), or ends the child with status 125 when that fails; does nothing when not root.
void BecomeUnprivileged();

/// Runs `run` in a child process that has become unprivileged (above) and returns what it
/// returned; a failed child is a test failure (and ""). What `run` touches must be open to
/// everyone.
std::string AsUnprivileged(const std::function<std::string()>& run);

}  // namespace quillet
