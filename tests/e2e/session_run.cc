/*
 * Starts the quillet binary in a child process and collects its exit status and output for the
 * tests. ReplaySession stores the script and hands over to RunQuillet, which forks, redirects,
 * prepares the environment, executes and waits. The output files are read only after the wait.
 * FilesBelow and FileLines then turn what the run left on disk into values that tests can compare.
 */
#include "e2e/session_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/deep_dirs.h"
#include "support/files.h"

namespace quillet {

SessionRun RunQuillet(const std::string& dir, const std::string& scratch_dir,
                      const std::vector<std::string>& args, const std::string& vl_architecture,
                      const std::function<void()>& before_start) {
  const std::string out_path = scratch_dir + "/stdout";
  const std::string err_path = scratch_dir + "/stderr";
  std::vector<char*> argv;
  // The list is completed before any pointer is taken, because growing the vector could move the
  // strings.
  std::vector<std::string> words = {"quillet"};
  words.insert(words.end(), args.begin(), args.end());
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  SessionRun run;
  const pid_t pid = fork();
  if (pid == 0) {
    // Truncation matters when a scratch directory is reused: the second run must not show the
    // first one's messages.
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Tests may start in a directory whose path exceeds PATH_MAX, which a single chdir call would
    // refuse.
    if (out < 0 || err < 0 || !EnterDir(dir)) _exit(126);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    if (vl_architecture.empty()) {
      unsetenv("VL_ARCHITECTURE");
    } else {
      setenv("VL_ARCHITECTURE", vl_architecture.c_str(), 1);
    }
    // Runs after the redirection and the change of directory, so its changes affect the child
    // alone and it may even remove dir.
    if (before_start) before_start();
    execv(QUILLET_BINARY, argv.data());
    _exit(127);
  }
  // Without a normal exit the status keeps its initial -1; 126 means the setup failed and 127 that
  // execv did.
  int wait_status = 0;
  if (pid > 0 && waitpid(pid, &wait_status, 0) == pid && WIFEXITED(wait_status)) {
    run.status = WEXITSTATUS(wait_status);
  }
  run.out = ReadFile(out_path).value_or("");
  run.err = ReadFile(err_path).value_or("");
  return run;
}

SessionRun ReplaySession(const std::string& tree_dir, const std::string& script_dir,
                         const std::string& script, const std::string& vl_architecture,
                         const std::function<void()>& before_start) {
  const std::string script_path = script_dir + "/session";
  // The temporary stream is closed at the end of this statement, so the script is complete before
  // the child opens it.
  std::ofstream(script_path, std::ios::binary) << script;
  return RunQuillet(tree_dir, script_dir, {"--replay", script_path}, vl_architecture, before_start);
}

std::set<std::string> FilesBelow(const std::string& dir) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    // This test follows symbolic links, so a link to a FIFO is left out while a link to a regular
    // file is listed.
    if (entry.is_regular_file()) {
      files.insert(std::filesystem::relative(entry.path(), dir).generic_string());
    }
  }
  return files;
}

std::vector<std::string> FileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    // Only CR LF ends a line; a lone LF stays inside it. "a\r\n\r\nb" gives "a", "" and "b", while
    // a final CR LF adds no empty line.
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace quillet
