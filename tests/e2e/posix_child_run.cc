// The child program on a POSIX system: fork, redirect, exec, wait.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "e2e/child_run.h"
#include "support/deep_dirs.h"

namespace quillet {

// The arguments are passed on exactly as given, so args must already begin with the program's own
// name. A relative binary path would be resolved from dir, because the child changes directory
// before execv.
int RunChild(const std::string& binary, const std::string& dir, const std::string& out_path,
             const std::string& err_path, const std::vector<std::string>& args,
             const std::string& vl_architecture, const std::function<void()>& before_start) {
  // execv wants writable, null-terminated char pointers, so they point into this copy, which must
  // not change afterwards.
  std::vector<std::string> words = args;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Both output files are opened before the directory changes, so relative paths still refer to
    // the caller's directory.
    if (out < 0 || err < 0 || !EnterDir(dir)) _exit(126);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    if (vl_architecture.empty()) {
      unsetenv("VL_ARCHITECTURE");
    } else {
      setenv("VL_ARCHITECTURE", vl_architecture.c_str(), 1);
    }
    if (before_start) before_start();
    execv(binary.c_str(), argv.data());
    // Reached only when execv fails; _exit skips the exit handlers and buffers inherited from the
    // parent.
    _exit(127);
  }
  // A failed fork, a failed wait or a death by signal all give -1, which no exit status can equal.
  int wait_status = 0;
  if (pid > 0 && waitpid(pid, &wait_status, 0) == pid && WIFEXITED(wait_status)) {
    return WEXITSTATUS(wait_status);
  }
  return -1;
}

}  // namespace quillet
