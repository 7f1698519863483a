// The command-line entries that start from an existing make file: `--script-from MAKEFILE`
// prints the session script that writes it, `--edit MAKEFILE` opens the wizard with every
// page answered as it says.
#pragma once

#include <optional>

namespace quillet {

/// Handles --script-from and --edit among the arguments. --script-from is done here: its exit
/// status is returned. --edit reads the make file, makes its answers the run's prelude and
/// takes "--edit MAKEFILE" out of argc/argv, so that the run goes on as the other arguments
/// say (nothing is returned); a make file it cannot read or refuses gives status 2. Without
/// these options nothing changes and nothing is returned. A make file given alone (as a file
/// manager opens it) is edited in its own directory, which becomes the current one.
std::optional<int> TakeEditOptions(int& argc, char** argv);

}  // namespace quillet
