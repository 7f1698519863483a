// The command-line entries that start from an existing make file: `--script-from MAKEFILE`
// prints the session script that writes it, `--edit MAKEFILE` opens the wizard with every
// page answered as it says.
#pragma once

#include <optional>
#include <string>

namespace quillet {

/// A make file given alone, as a file manager opens it with Quillet: enters its directory and
/// makes the arguments "--edit NAME". Nothing changes for other arguments; a directory that
/// cannot be entered is said on standard error and gives status 2.
std::optional<int> TakeMakeFileArgument(int& argc, char**& argv);

/// --script-from: prints the session script that writes make file `path` again; the exit
/// status (2, said on standard error, when the file cannot be read or is refused).
int PrintScriptFrom(const std::string& path);

/// --edit: makes the answers of make file `path` the prelude of the run; false, said on
/// standard error, when the file cannot be read or is refused.
bool PrepareEdit(const std::string& path);

}  // namespace quillet
