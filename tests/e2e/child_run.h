// Starting the real program as a child process, the one part of a session run that each
// system does its own way (fork and exec, or CreateProcess).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quillet {

/// Runs the program at `binary` with `args` (args[0] is the program's name) in `dir`, its
/// standard output and error going to the files `out_path` and `err_path`, VL_ARCHITECTURE
/// set to `vl_architecture` or unset when that is empty; returns its exit status, -1 when it
/// could not be run or did not exit. `before_start`, when given, runs in the child just before
/// the program starts; only a POSIX child can (Windows starts no copy of the test to run it in).
int RunChild(const std::string& binary, const std::string& dir, const std::string& out_path,
             const std::string& err_path, const std::vector<std::string>& args,
             const std::string& vl_architecture, const std::function<void()>& before_start);

}  // namespace quillet
