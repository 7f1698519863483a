// Draw and resize times of every page on the terminal.
#include "page_times.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "toolkit/display.h"
#include "toolkit/event_feed.h"
#include "toolkit/input_dispatch.h"
#include "toolkit/page.h"
#include "toolkit/term/page_view.h"
#include "toolkit/term/screen.h"
#include "wizard/main_page.h"

namespace quillet {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The sizes a resize goes through, in turn.
constexpr int kSizes[][2] = {{24, 80}, {30, 100}, {40, 120}};

// A display that times each page as it opens, then walks on to the next page of an
// application: the second task, Next on every page, Esc on the main file page.
class TimingDisplay : public Display {
 public:
  TimingDisplay(int rounds, int report) : rounds_(rounds), report_(report) {}

  // Click runs the page's action, and the page that action opens comes back into this method on
  // the same display, so calls nest one level per page until the last one escapes.
  void Run(Page& page) override {
    page.RunInit();
    if (page.Ended()) return;
    {
      // The dispatcher and view live only in this block, so they are gone before the click below
      // opens the next page on the same terminal.
      InputDispatch input(page, feed_);
      PageView view(input);
      Time(page, view);
    }
    const std::string& key = page.Template().key;
    if (key == "500") {
      page.ChooseOption(506);
      page.Click(515);
    } else if (key == "4754") {
      page.Click(106);
    } else if (key == "WIZARD2") {
      page.Click(120);
    } else if (key == "1451") {
      page.Click(1549);
    } else {
      page.Escape();
    }
    // Ends a page that its action left open, once the pages nested inside it have returned.
    if (!page.Ended()) page.Escape();
  }
  std::string ChooseFolder(Page&, const std::string&) override { return ""; }
  void ReportWriteFailure(const FileResult&) override {}
  void ShowNotice(const std::string&) override {}
  void ShowProgress(const std::string&) override {}
  void EndProgress() override {}
  void ReportFault(const std::string&, const std::string&) override {}

 private:
  // Needs rounds_ above zero, as each mean is divided by it.
  void Time(const Page& page, PageView& view) const {
    Clock::time_point start = Clock::now();
    for (int i = 0; i < rounds_; ++i) {
      erase();
      view.Draw(true);
      refresh();
    }
    const double draw = MsSince(start) / rounds_;
    start = Clock::now();
    for (int i = 0; i < rounds_; ++i) {
      // Rows come first, then columns, as resizeterm takes them. Four rounds give 24x80, 30x100,
      // 40x120 and 24x80 again; fewer than three leave a size out.
      const int* size = kSizes[i % 3];
      resizeterm(size[0], size[1]);
      view.Layout();
      erase();
      view.Draw(true);
      refresh();
    }
    const double resize = MsSince(start) / rounds_;
    start = Clock::now();
    // Layout alone, at whatever size the loop above ended on: 24x80 after four rounds.
    for (int i = 0; i < rounds_; ++i) view.Layout();
    const double layout = MsSince(start) / rounds_;
    // Back to the full size, so that the next page's plain draws are timed at 40x120 too.
    resizeterm(40, 120);
    view.Layout();
    char line[160];
    const int length = std::snprintf(
        line, sizeof line, "page %-8s draw %.3f ms, resize and draw %.3f ms (its layout %.4f ms)\n",
        page.Template().key.c_str(), draw, resize, layout);
    if (length > 0) [[maybe_unused]]
      const ssize_t wrote = write(report_, line, static_cast<std::size_t>(length));
  }

  int rounds_;
  int report_;
  DirectFeed feed_;
};

}  // namespace

void PageTimes(int rounds, int report) {
  TerminalScreen screen;
  if (!screen.Start()) return;
  TimingDisplay display(rounds, report);
  {
    // MAIN shows its pages on this display while the scope lasts; it closes before the screen is
    // stopped.
    ScopedDisplay scoped(display);
    MAIN();
  }
  screen.Stop();
}

}  // namespace quillet
