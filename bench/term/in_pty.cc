// Running a piece of the bench on a pseudo-terminal.
#include "in_pty.h"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace quillet {

// Forks a child onto the terminal, then drains its screen and types the keys in one poll loop
// until the terminal hangs up. Only after reaping the child does it read the report pipe, so a
// report has to fit in the pipe's buffer.
std::string RunInPty(const std::function<void(int report)>& child, const std::string& keys,
                     const std::string& ready, double& elapsed_ms) {
  int report[2];
  if (pipe(report) != 0) return "";
  struct winsize size = {};
  size.ws_row = 40;
  size.ws_col = 120;
  int master = -1;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) return "";
  if (pid == 0) {
    close(report[0]);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    child(report[1]);
    close(report[1]);
    _exit(0);
  }
  // With this end left open, the last read of the report would never see end of file.
  close(report[1]);
  // Types the keys while draining the screen output, so that neither side blocks the other.
  std::size_t typed = 0;
  char buffer[65536];
  std::string shown;  // the output until `ready` has shown
  bool typing = ready.empty();
  for (;;) {
    // POLLOUT is asked for only while keys remain; otherwise a writable terminal would make poll
    // return at once, over and over.
    struct pollfd fds[1] = {
        {master, static_cast<short>(POLLIN | (typing && typed < keys.size() ? POLLOUT : 0)), 0}};
    if (poll(fds, 1, 100) < 0) break;
    if (fds[0].revents & POLLIN) {
      const ssize_t got = read(master, buffer, sizeof buffer);
      // On Linux this read fails once the child's side is closed, which is the normal end.
      if (got <= 0) break;
      if (!typing) {
        // Gathered across reads, since `ready` may arrive split in two.
        shown.append(buffer, static_cast<std::size_t>(got));
        typing = shown.find(ready) != std::string::npos;
      }
    } else if (fds[0].revents & (POLLHUP | POLLERR)) {
      break;
    }
    if (typing && (fds[0].revents & POLLOUT) && typed < keys.size()) {
      // At most 64 bytes a turn: 150 go as 64, 64 and 22 if each write is taken whole.
      const ssize_t wrote =
          write(master, keys.data() + typed, std::min<std::size_t>(64, keys.size() - typed));
      if (wrote > 0) typed += static_cast<std::size_t>(wrote);
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  elapsed_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  close(master);
  std::string out;
  ssize_t got = 0;
  while ((got = read(report[0], buffer, sizeof buffer)) > 0)
    out.append(buffer, static_cast<std::size_t>(got));
  close(report[0]);
  return out;
}

}  // namespace quillet
