// Running the real quillet binary on a session script, the way a user replays one.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace quillet {

/// How a run ended: the exit status and what the program printed.
struct SessionRun {
  int status = -1;
  std::string out;
  std::string err;
};

/// Runs quillet with `args` in `dir`, with standard output and error caught in files of
/// `scratch_dir`. VL_ARCHITECTURE is set to `vl_architecture`, or unset when that is empty,
/// so the host's environment cannot change the make files. `before_start`, when given, runs in
/// the child process in `dir` just before quillet starts (to set a limit, an environment
/// variable, or take the directory away).
SessionRun RunQuillet(const std::string& dir, const std::string& scratch_dir,
                      const std::vector<std::string>& args, const std::string& vl_architecture = "",
                      const std::function<void()>& before_start = {});

/// Writes `script` to a file named "session" in `script_dir` and runs `quillet --replay` on it
/// with `tree_dir` as the current directory and VL_ARCHITECTURE and `before_start` as
/// RunQuillet takes them.
SessionRun ReplaySession(const std::string& tree_dir, const std::string& script_dir,
                         const std::string& script, const std::string& vl_architecture = "",
                         const std::function<void()>& before_start = {});

/// The regular files below `dir`, as paths relative to it with "/" separators.
std::set<std::string> FilesBelow(const std::string& dir);

/// The lines of a written file, each without its CR LF.
std::vector<std::string> FileLines(const std::string& bytes);

}  // namespace quillet
