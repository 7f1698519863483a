// Drives the wizard's real windows from inside the program, as a user would: a list of steps,
// each performed on the page it names once that page is the one taking input. Input goes in
// as the widgets' own events, so it takes the same way through the display as a click does.
#pragma once

#include <wx/timer.h>
#include <wx/weakref.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/wx/wx_display.h"

namespace quillet {

using Clock = std::chrono::steady_clock;

/// One step: on page `page` (its template key), do `act` with the page's window; with
/// `ready`, only once it holds.
struct Step {
  std::string page;
  std::function<void(PageWindow&)> act;
  std::function<bool()> ready = {};
};

class PageDriver {
 public:
  /// Drives the pages `display` shows through `steps`, each step once its page has been on
  /// the screen for `settle` (time to paint); `on_shown` runs for every page shown.
  PageDriver(WxDisplay& display, std::vector<Step> steps,
             std::function<void(Page&, PageWindow&)> on_shown = {},
             Clock::duration settle = std::chrono::milliseconds(400));
  /// True once every step has been performed.
  bool Done() const { return next_ == steps_.size(); }
  /// The step waited for, for a message when the run ends early.
  std::string Waiting() const;

 private:
  struct Shown {
    std::string page;
    wxWeakRef<PageWindow> window;  // empty once the toolkit has destroyed the window
    Clock::time_point since;
  };
  void Tick();

  std::vector<Step> steps_;
  Clock::duration settle_;
  std::size_t next_ = 0;
  std::vector<Shown> shown_;
  wxTimer timer_;
};

/// Presses push button `id` of the window.
void Press(PageWindow& window, int id);
/// Clicks check box `id`.
void ClickCheckBox(PageWindow& window, int id);
/// Clicks row `row` (0-based) of list box `id`.
void ClickListItem(PageWindow& window, int id, long row);
/// Clicks option `id`.
void Choose(PageWindow& window, int id);
/// Closes the window as the window manager would (the page takes it as Esc).
void CloseWindow(PageWindow& window);
/// Writes a picture of the window as it is on the screen to `file` (PNG).
void Screenshot(PageWindow& window, const std::string& file);

}  // namespace quillet
