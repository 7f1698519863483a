// Real X input for the windowed wizard: the program started as a user starts it, its windows
// awaited by title, and mouse clicks, keys and typing sent through the X server.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "resources/templates.h"

namespace quillet {

/// The quillet program running in windows; killed on destruction if it still runs.
class GuiProgram {
 public:
  /// Starts quillet with `args` in directory `dir`; standard error goes to the file `log`.
  GuiProgram(const std::string& dir, const std::vector<std::string>& args, const std::string& log);
  ~GuiProgram();
  GuiProgram(const GuiProgram&) = delete;
  GuiProgram& operator=(const GuiProgram&) = delete;

  pid_t pid() const { return pid_; }
  /// Waits up to `seconds` for the program to end and gives its exit status; -1 when it did
  /// not end in time (it is killed then) or did not end by itself.
  int Wait(int seconds = 20);

 private:
  pid_t pid_ = -1;
};

/// A visible top-level window of the program, showing the page of one dialog template.
class PageOnScreen {
 public:
  /// Waits up to `seconds` for a visible top-level window of `program` whose whole title
  /// matches the regular expression `title`, and gives it the keyboard focus. Without such
  /// a window the result is not found().
  PageOnScreen(const GuiProgram& program, const std::string& title, std::string_view key,
               int seconds = 20);

  bool found() const { return !window_.empty(); }
  /// True when this window belongs to `owner`: the window system keeps it over that one.
  bool OwnedBy(const PageOnScreen& owner) const;
  /// Gives the window the keyboard focus again (after a window over it has closed).
  void Focus() const;
  /// Clicks the middle of control `id`.
  void Click(int id) const;
  /// Clicks the first item of list box `id`.
  void ClickFirstItem(int id) const;
  /// Clicks into text field `id`, selects its whole text and types `text` over it.
  void TypeInto(int id, const std::string& text) const;
  /// Asks the window to close, as a window manager does for the close box of its frame.
  void Close() const;

 private:
  // The window's pixels per dialog unit, from its size and its template's size.
  double ScaleX() const { return static_cast<double>(width_) / tmpl_->w; }
  double ScaleY() const { return static_cast<double>(height_) / tmpl_->h; }
  void ClickAt(double x, double y) const;
  const ControlTemplate& Control(int id) const;

  std::string window_;
  const DialogTemplate* tmpl_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

/// Presses the keys (xdotool key names, such as "Tab" or "ctrl+a") on the focused window.
void Keys(const std::string& keys);
/// Types `text` into the focused window.
void Type(const std::string& text);
/// Waits up to `seconds` until no visible window's whole title matches `title`; false when
/// one still shows then.
bool AwaitGone(const std::string& title, int seconds = 20);

}  // namespace quillet
