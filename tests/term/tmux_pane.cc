// A program in a tmux pane of a private server.
#include "tmux_pane.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace quillet {
namespace {

// Each pane starts a tmux server on a socket of its own, runs one shell command there, and is
// driven and read through short tmux client processes. Every operation builds an argument string
// that passes through Tmux and Run, so the socket path is the only state a pane holds. Waiting is
// polling: the screen is captured again until the text appears, vanishes or the time runs out. The
// counter, shared by the process's panes, joins the process id to keep socket names apart.
std::atomic<int> g_servers{0};

// Collects the command's standard output in blocks. A pipe that can't be opened gives an empty
// string and the exit status is dropped, so a failed command looks like one that printed nothing.
std::string Run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    pclose(pipe);
  }
  return out;
}

// Empty lines in the middle are kept, but a final newline opens no further line: "a\n\nb\n" gives
// "a", "" and "b".
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Where the private servers put their sockets: the temporary directory, as tmux's own.
std::string SocketDir() {
  const char* dir = std::getenv("TMPDIR");
  return dir != nullptr && *dir != '\0' ? dir : "/tmp";
}

}  // namespace

// Nothing is special to the shell inside single quotes except the quote itself, which closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

TmuxPane::TmuxPane(int cols, int rows, const std::string& dir, const std::string& command)
    : socket_(SocketDir() + "/quillet-term-" + std::to_string(getpid()) + "-" +
              std::to_string(g_servers++)) {
  // The sleep keeps the pane alive after the command ends, so its last screen and exit status can
  // still be read.
  const std::string shell = "unset DISPLAY WAYLAND_DISPLAY VL_ARCHITECTURE; " + command +
                            "; echo \"[exit $?]\"; sleep 600";
  // The empty configuration keeps the user's own tmux settings out. Quoting leaves $? for the
  // pane's shell to expand, not the one that starts tmux.
  Tmux("-f /dev/null new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) +
       " -e TERM=tmux-256color -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 -c " + ShellQuote(dir) + " " +
       ShellQuote(shell));
  // The window keeps the size it is given, whatever clients attach.
  Tmux("set-option -g window-size manual");
}

TmuxPane::~TmuxPane() {
  // The client finds the server through the socket, so the kill has to come before the unlink.
  Tmux("kill-server");
  // The server leaves its socket behind.
  unlink(socket_.c_str());
}

std::string TmuxPane::Tmux(const std::string& args) const {
  return Run("tmux -S " + ShellQuote(socket_) + " " + args + " 2>/dev/null");
}

std::vector<std::string> TmuxPane::Lines() const {
  return SplitLines(Tmux("capture-pane -p"));
}

std::vector<std::string> TmuxPane::StyledLines() const {
  return SplitLines(Tmux("capture-pane -p -e"));
}

std::string TmuxPane::Screen() const {
  return Tmux("capture-pane -p");
}

bool TmuxPane::AwaitShown(const std::string& text, bool shown, int seconds) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // The screen is looked at before the clock, so a text already in the wanted state succeeds even
  // with zero seconds.
  while ((Screen().find(text) != std::string::npos) != shown) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

bool TmuxPane::Await(const std::string& text, int seconds) const {
  return AwaitShown(text, true, seconds);
}

bool TmuxPane::AwaitGone(const std::string& text, int seconds) const {
  return AwaitShown(text, false, seconds);
}

void TmuxPane::Keys(const std::vector<std::string>& keys) const {
  for (const std::string& key : keys) Tmux("send-keys " + ShellQuote(key));
}

void TmuxPane::Type(const std::string& text) const {
  // With -l the text is not looked up as key names: "Enter" arrives as five letters.
  Tmux("send-keys -l " + ShellQuote(text));
}

void TmuxPane::Click(int row, int col) const {
  // The terminal's mouse reports: ESC [ M, then the button (0 pressed, 3 released), column
  // and row, each offset by 32 and counted from 1.
  const auto report = [&](int button) {
    // Row 2, column 5 pressed gives a space, '&' (38) and '#' (35). Column 93 gives 126, the last
    // printable ASCII character.
    return std::string("\033[M") + static_cast<char>(32 + button) + static_cast<char>(33 + col) +
           static_cast<char>(33 + row);
  };
  Type(report(0) + report(3));
}

bool TmuxPane::ClickText(const std::string& text) const {
  const std::vector<std::string> lines = Lines();
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const std::size_t at = lines[row].find(text);
    if (at == std::string::npos) continue;
    // Columns count characters, not bytes: every glyph on the pages is one cell wide.
    int col = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "ção" is five bytes but
    // three columns.
    for (std::size_t i = 0; i < at; ++i) col += (lines[row][i] & 0xC0) != 0x80 ? 1 : 0;
    Click(static_cast<int>(row), col);
    return true;
  }
  return false;
}

void TmuxPane::Resize(int cols, int rows) const {
  Tmux("resize-window -x " + std::to_string(cols) + " -y " + std::to_string(rows));
}

std::string TmuxPane::Format(const std::string& format) const {
  std::string value = Tmux("display-message -p " + ShellQuote(format));
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

std::optional<int> TmuxPane::AwaitExit(int seconds) const {
  if (!Await("[exit ", seconds)) return std::nullopt;
  const std::string screen = Screen();
  // The last match is taken, since the command may have printed the same words itself. The 6 skips
  // "[exit ", and atoi stops at the bracket.
  const std::size_t at = screen.rfind("[exit ");
  return std::atoi(screen.c_str() + at + 6);
}

}  // namespace quillet
