// The terminal given back on signals: a signal the parent ignores stays ignored, a fault puts
// the line settings back before the process ends, and removing the handlers puts back the ones
// found without overwriting one installed later.
#include "toolkit/term/terminal_restore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <string>

namespace quillet {
namespace {

void Earlier(int) {}
void Later(int) {}

using Handler = void (*)(int);

Handler HandlerOf(int signal_number) {
  struct sigaction current {};
  sigaction(signal_number, nullptr, &current);
  return current.sa_handler;
}

void SetHandler(int signal_number, Handler handler) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
}

// Puts the default action back for the signals a test changed.
class TerminalRestore : public ::testing::Test {
 protected:
  ~TerminalRestore() override {
    RemoveTerminalRestore();
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) SetHandler(signal_number, SIG_DFL);
  }
};

TEST_F(TerminalRestore, ASignalTheParentIgnoresStaysIgnored) {
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    SetHandler(signal_number, SIG_IGN);
    InstallTerminalRestore(STDOUT_FILENO);
    EXPECT_EQ(HandlerOf(signal_number), SIG_IGN) << strsignal(signal_number);
    RemoveTerminalRestore();
    EXPECT_EQ(HandlerOf(signal_number), SIG_IGN) << strsignal(signal_number);
    // Not ignored, it is taken.
    SetHandler(signal_number, SIG_DFL);
    InstallTerminalRestore(STDOUT_FILENO);
    EXPECT_NE(HandlerOf(signal_number), SIG_DFL) << strsignal(signal_number);
    RemoveTerminalRestore();
  }
}

TEST_F(TerminalRestore, RemovingPutsBackTheEarlierHandlersAndKeepsALaterOne) {
  SetHandler(SIGINT, Earlier);
  SetHandler(SIGTERM, Earlier);
  InstallTerminalRestore(STDOUT_FILENO);
  ASSERT_NE(HandlerOf(SIGINT), Earlier);
  SetHandler(SIGTERM, Later);  // a part of the program that came after the terminal's
  RemoveTerminalRestore();
  EXPECT_EQ(HandlerOf(SIGINT), Earlier);
  EXPECT_EQ(HandlerOf(SIGTERM), Later);
  EXPECT_EQ(HandlerOf(SIGHUP), SIG_DFL);
}

// A process that faults while its terminal (a pseudo-terminal here) is raw: the terminal gets
// the reset sequence and its echo and canonical input back, and the process still dies of the
// fault.
TEST_F(TerminalRestore, AFaultPutsTheLineSettingsBack) {
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  struct termios cooked {};
  ASSERT_EQ(tcgetattr(slave, &cooked), 0);
  ASSERT_NE(cooked.c_lflag & ICANON, 0u);
  ASSERT_NE(cooked.c_lflag & ECHO, 0u);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const struct rlimit no_core {};
    setrlimit(RLIMIT_CORE, &no_core);
    InstallTerminalRestore(slave);
    struct termios raw = cooked;
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    ArmTerminalRestore("<reset>");
    raise(SIGABRT);  // a fault, as an assertion or the C library raises it
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << status;
  struct termios after {};
  ASSERT_EQ(tcgetattr(slave, &after), 0);
  EXPECT_NE(after.c_lflag & ICANON, 0u);
  EXPECT_NE(after.c_lflag & ECHO, 0u);
  fcntl(master, F_SETFL, O_NONBLOCK);
  char bytes[64] = {};
  const ssize_t got = read(master, bytes, sizeof bytes - 1);
  EXPECT_EQ(std::string(bytes, got > 0 ? static_cast<std::size_t>(got) : 0), "<reset>");
  close(master);
  close(slave);
}

}  // namespace
}  // namespace quillet
