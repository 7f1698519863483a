#include "x_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "x_close.h"

namespace quillet {
namespace {

// `text` as one word of a shell command line.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// Runs `command` through the shell; what it printed, and its exit status in `status`.
std::string Shell(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return out;
  }
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  const int ended = pclose(pipe);
  status = WIFEXITED(ended) ? WEXITSTATUS(ended) : -1;
  return out;
}

// Runs an xdotool command whose failure makes the test fail.
void XDo(const std::string& arguments) {
  int status = 0;
  const std::string out = Shell("timeout 20 xdotool " + arguments + " 2>&1", status);
  EXPECT_EQ(status, 0) << "xdotool " << arguments << ": " << out;
}

// The value of NAME=value in xdotool's shell output.
int ShellValue(const std::string& out, const std::string& name) {
  const std::size_t at = out.find(name + "=");
  return at == std::string::npos ? 0 : std::atoi(out.c_str() + at + name.size() + 1);
}

}  // namespace

GuiProgram::GuiProgram(const std::string& dir, const std::vector<std::string>& args,
                       const std::string& log) {
  pid_ = fork();
  if (pid_ == 0) {
    const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null = open("/dev/null", O_RDWR);
    if (err < 0 || null < 0 || chdir(dir.c_str()) != 0) _exit(126);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    // The make files must not depend on the environment the tests run in.
    unsetenv("VL_ARCHITECTURE");
    std::vector<char*> argv{const_cast<char*>("quillet")};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(QUILLET_BINARY, argv.data());
    _exit(127);
  }
}

GuiProgram::~GuiProgram() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

int GuiProgram::Wait(int seconds) {
  if (pid_ <= 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  // A process's end cannot be awaited with a timeout directly; look for it every few
  // milliseconds until the deadline.
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

PageOnScreen::PageOnScreen(const GuiProgram& program, const std::string& title,
                           std::string_view key, int seconds)
    : tmpl_(FindTemplate(key)) {
  // Without a window manager the pages are children of the root window, and the pages'
  // own widgets lie deeper: depth 1 finds only the pages. A window that goes away while
  // xdotool looks at it makes xdotool fail with an X error; then it looks again.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 1;
  std::string out;
  for (auto left = std::chrono::seconds(seconds); status != 0 && left.count() > 0;
       left = std::chrono::duration_cast<std::chrono::seconds>(deadline -
                                                               std::chrono::steady_clock::now())) {
    out = Shell("timeout " + std::to_string(left.count()) +
                    " xdotool search --sync --all --onlyvisible --maxdepth 1 --pid " +
                    std::to_string(program.pid()) + " --name " + Quoted(title) + " 2>/dev/null",
                status);
  }
  std::istringstream lines(out);
  std::getline(lines, window_);
  if (status != 0 || tmpl_ == nullptr) {
    window_.clear();
    return;
  }
  const std::string geometry = Shell("xdotool getwindowgeometry --shell " + window_, status);
  width_ = ShellValue(geometry, "WIDTH");
  height_ = ShellValue(geometry, "HEIGHT");
  Focus();
}

bool PageOnScreen::OwnedBy(const PageOnScreen& owner) const {
  int status = 0;
  const std::string out = Shell("xprop -id " + window_ + " WM_TRANSIENT_FOR 2>&1", status);
  const std::size_t at = out.find("# 0x");
  return status == 0 && at != std::string::npos &&
         std::stoul(out.substr(at + 2), nullptr, 16) == std::stoul(owner.window_);
}

void PageOnScreen::Focus() const {
  XDo("windowfocus --sync " + window_);
}

const ControlTemplate& PageOnScreen::Control(int id) const {
  const ControlTemplate* control = tmpl_->Find(id);
  EXPECT_NE(control, nullptr) << "template " << tmpl_->key << " has no control " << id;
  static const ControlTemplate kNone;
  return control != nullptr ? *control : kNone;
}

void PageOnScreen::ClickAt(double x, double y) const {
  // The X server takes the move and the click in this order; waiting for the move to be seen
  // ("--sync") would wait for ever when the pointer is already there.
  XDo("mousemove --window " + window_ + " " + std::to_string(static_cast<int>(x)) + " " +
      std::to_string(static_cast<int>(y)) + " click 1");
}

void PageOnScreen::Click(int id) const {
  const ControlTemplate& c = Control(id);
  ClickAt((c.x + c.w / 2.0) * ScaleX(), (c.y + c.h / 2.0) * ScaleY());
}

void PageOnScreen::ClickFirstItem(int id) const {
  const ControlTemplate& c = Control(id);
  // A few pixels inside the box's border: the first row, whatever the row height.
  ClickAt(c.x * ScaleX() + 12, c.y * ScaleY() + 7);
}

void PageOnScreen::TypeInto(int id, const std::string& text) const {
  Click(id);
  Keys("ctrl+a");
  Type(text);
}

void PageOnScreen::Close() const {
  EXPECT_TRUE(AskToClose(std::stoul(window_))) << "cannot reach the X server";
}

void Keys(const std::string& keys) {
  XDo("key --delay 30 " + keys);
}

void Type(const std::string& text) {
  XDo("type --delay 30 -- " + Quoted(text));
}

bool AwaitGone(const std::string& title, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // X has no event for "no window of this title is left"; ask every few milliseconds. Only
  // an answer without any output, not even an X error, says that none is left.
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    const std::string out = Shell(
        "xdotool search --onlyvisible --maxdepth 1 --name " + Quoted(title) + " 2>&1", status);
    if (status != 0 && out.empty()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace quillet
