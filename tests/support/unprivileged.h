// Tests of files that may not be written must not run with the superuser's rights, which no
// permission binds (CI runs as root): such a test runs its part in a child process that has
// given them up.
#pragma once

#include <string>

namespace quillet {

/// Gives `path`, and everything below it when it is a directory, to the user the tests drop
/// to (nobody), so that an unprivileged child can work there; does nothing when not root.
void GiveToUnprivileged(const std::string& path);

/// In a child process: gives up the superuser's rights for those of nobody (groups, group
/// and user), or ends the child with status 125 when that fails; does nothing when not root.
void BecomeUnprivileged();

}  // namespace quillet
