// Gives the terminal back whole on signals.
#include "toolkit/term/terminal_restore.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace quillet {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kMaxSignal = 65;

// Everything the handler reads is set up before it is armed and never freed while it is.
int g_tty = -1;
struct termios g_saved_modes;
bool g_have_modes = false;
char g_reset[512];
std::size_t g_reset_length = 0;
std::atomic<bool> g_armed{false};
struct sigaction g_previous[kMaxSignal];
bool g_installed[kMaxSignal] = {};

void GiveBack(int signal_number) {
  if (g_armed.exchange(false)) {
    if (g_reset_length > 0) {
      [[maybe_unused]] const ssize_t written = write(g_tty, g_reset, g_reset_length);
    }
    if (g_have_modes) tcsetattr(g_tty, TCSANOW, &g_saved_modes);
  }
  // The handler in place before ours (or the default action) takes the signal once this one
  // returns: the signal stays blocked until then and is pending.
  sigaction(signal_number, &g_previous[signal_number], nullptr);
  g_installed[signal_number] = false;
  raise(signal_number);
}

}  // namespace

void InstallTerminalRestore(int tty_fd) {
  g_tty = tty_fd;
  g_have_modes = tcgetattr(tty_fd, &g_saved_modes) == 0;
  for (const int signal_number : kSignals) {
    if (g_installed[signal_number]) continue;
    struct sigaction previous;
    if (sigaction(signal_number, nullptr, &previous) != 0) continue;
    // A hang-up or interrupt the user chose to ignore stays ignored.
    const bool asynchronous =
        signal_number == SIGINT || signal_number == SIGTERM || signal_number == SIGHUP;
    if (asynchronous && previous.sa_handler == SIG_IGN) continue;
    struct sigaction ours;
    std::memset(&ours, 0, sizeof ours);
    ours.sa_handler = GiveBack;
    sigemptyset(&ours.sa_mask);
    g_previous[signal_number] = previous;
    if (sigaction(signal_number, &ours, nullptr) == 0) g_installed[signal_number] = true;
  }
}

void ArmTerminalRestore(const std::string& reset) {
  g_armed = false;
  g_reset_length = std::min(reset.size(), sizeof g_reset);
  std::memcpy(g_reset, reset.data(), g_reset_length);
  g_armed = true;
}

void RemoveTerminalRestore() {
  g_armed = false;
  for (const int signal_number : kSignals) {
    if (!g_installed[signal_number]) continue;
    g_installed[signal_number] = false;
    // A handler installed after ours (which hands the signal on to ours) stays in place.
    struct sigaction current;
    if (sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler != GiveBack)
      continue;
    sigaction(signal_number, &g_previous[signal_number], nullptr);
  }
}

}  // namespace quillet
