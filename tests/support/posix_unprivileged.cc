#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/unprivileged.h"

namespace quillet {
namespace {

constexpr uid_t kNobody = 65534;

// Gives up the superuser's rights for good: no groups, then group and user nobody.
bool DropRights() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

}  // namespace

std::string AsUnprivileged(const std::function<std::string()>& run) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    if (!DropRights()) _exit(3);
    const std::string result = run();
    std::size_t done = 0;
    while (done < result.size()) {
      const ssize_t put = write(pipe_fds[1], result.data() + done, result.size() - done);
      if (put <= 0) _exit(4);
      done += static_cast<std::size_t>(put);
    }
    _exit(0);
  }
  close(pipe_fds[1]);
  std::string result;
  char buffer[4096];
  for (ssize_t got; (got = read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, got);
  close(pipe_fds[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << "the unprivileged part of the test failed (status " << status << ")";
    return {};
  }
  return result;
}

}  // namespace quillet
