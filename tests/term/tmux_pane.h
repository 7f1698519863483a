// A program in a tmux pane of a private server, driven with keys as a user drives it and
// read back as the pane shows it: fixed TERM=tmux-256color and LANG=C.UTF-8, no desktop.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillet {

class TmuxPane {
 public:
  /// Runs `command` (a shell command line) in `dir` in a pane of `cols` x `rows` cells; once
  /// it ends, the pane shows "[exit N]" and keeps its screen.
  TmuxPane(int cols, int rows, const std::string& dir, const std::string& command);
  ~TmuxPane();
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  /// The pane's lines as shown now (attributes dropped).
  std::vector<std::string> Lines() const;
  /// The pane's lines with their attributes as escape sequences.
  std::vector<std::string> StyledLines() const;
  /// The screen as one text, a line each.
  std::string Screen() const;
  /// Waits up to `seconds` until the screen shows `text`.
  bool Await(const std::string& text, int seconds = 10) const;
  /// Waits up to `seconds` until the screen no longer shows `text`.
  bool AwaitGone(const std::string& text, int seconds = 10) const;
  /// Sends tmux key names, one after the other.
  void Keys(const std::vector<std::string>& keys) const;
  /// Types `text` literally.
  void Type(const std::string& text) const;
  /// Presses and releases the left mouse button on the cell at `row`, `col` (0-based, col
  /// below 94), as one burst of input.
  void Click(int row, int col) const;
  /// Clicks the first cell of the first place the screen shows `text`; false when it shows none.
  bool ClickText(const std::string& text) const;
  /// Resizes the pane's window.
  void Resize(int cols, int rows) const;
  /// A tmux format of the pane ("#{alternate_on}" ...).
  std::string Format(const std::string& format) const;
  /// The exit status the command ended with, waiting up to `seconds`; nothing before then.
  std::optional<int> AwaitExit(int seconds = 15) const;

 private:
  std::string Tmux(const std::string& args) const;
  bool AwaitShown(const std::string& text, bool shown, int seconds) const;
  std::string socket_;
};

/// Quotes `word` for the shell.
std::string ShellQuote(const std::string& word);

}  // namespace quillet
