// Prev/Next round trips in one run of the wizard.
#include "nav_bench.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "page_driver.h"
#include "scratch_dir.h"
#include "toolkit/wx/wx_app.h"
#include "wizard/main_page.h"

namespace quillet {
namespace {

// Measures how the time to open a page and the stack in use change as Prev and Next nest pages
// ever deeper. A list of steps goes to a PageDriver, which presses the buttons while MAIN runs the
// wizard; each press notes the time, and the callback for a shown page turns it into a Sample. The
// figures are printed only when the run succeeded and every step was done.
struct Sample {
  std::string page;
  double open_ms = 0;  // from the click that opened it to the page shown
  long stack = 0;      // stack in use when it was shown, in bytes
};

// The caller must pass a count above zero and a range that lies within samples.
double Mean(const std::vector<Sample>& samples, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += samples[i].open_ms;
  return sum / static_cast<double>(count);
}

}  // namespace

int BenchNavigation(int rounds) {
  const ScratchDir dir;
  if (!dir.ok()) return 2;

  // Shared by reference between the press steps and the shown callback. Set here, it makes the
  // first page's time include the start of the toolkit.
  Clock::time_point clicked = Clock::now();
  const auto press = [&clicked](int id) {
    return [&clicked, id](PageWindow& window) {
      // Noted before Press, which only queues the click, so the time covers the handling of the
      // event as well.
      clicked = Clock::now();
      Press(window, id);
    };
  };
  std::vector<Step> steps = {{"500", press(515)}, {"4754", press(106)}};
  for (int round = 0; round < rounds; ++round) {
    steps.push_back({"WIZARD2", press(119)});  // the Prev button of the compiler options page
    steps.push_back({"4754", press(106)});
  }
  steps.push_back({"WIZARD2", [](PageWindow& window) { CloseWindow(window); }});

  std::vector<Sample> samples;
  const char* base = nullptr;
  std::unique_ptr<PageDriver> driver;
  bool done = false;
  const std::optional<int> status = RunWindowed(
      "wx_bench",
      [&] {
        char marker = 0;
        // The address of a local marks the stack position before the wizard starts. The shown
        // callback subtracts the address of its own local, which gives a positive size on a stack
        // that grows downward.
        base = &marker;
        MAIN();
        done = driver->Done();
        if (!done) std::fprintf(stderr, "wx_bench: stopped at %s\n", driver->Waiting().c_str());
        // Destroyed here, while the toolkit is still running, because the driver owns a wxTimer.
        driver.reset();
      },
      nullptr,
      [&](WxDisplay& display) {
        // The settle time of 5 ms given below is not part of the open times, since clicked is set
        // only when a step is performed.
        driver = std::make_unique<PageDriver>(
            display, steps,
            [&](Page& page, PageWindow&) {
              char marker = 0;
              const double ms =
                  std::chrono::duration<double, std::milli>(Clock::now() - clicked).count();
              samples.push_back({page.Template().key, ms, static_cast<long>(base - &marker)});
            },
            std::chrono::milliseconds(5));
      });
  // No display gives 2, a failing status is passed on, and a status of 0 with steps left gives 1.
  if (!status || *status != 0 || !done) return status.value_or(2) == 0 ? 1 : status.value_or(2);

  // samples: 500, then 4754 and WIZARD2 once per pass; pass 0 is the way in.
  const std::size_t pages = samples.size();
  const Sample& first = samples[1];
  // Picks the same page as first, so the two times compare. With 2 rounds, 7 pages open and index
  // 5 is the last 4754.
  const Sample& last = samples[pages - 2];
  std::printf("navigation: %d round trips, %zu pages opened, nesting depth %zu pages\n", rounds,
              pages, pages);
  std::printf(
      "navigation: first initial options page opened in %.2f ms, last (page %zu) in %.2f ms\n",
      first.open_ms, pages - 1, last.open_ms);
  if (pages > 200) {
    std::printf("navigation: page 200 (%s) opened in %.2f ms, page 2 (%s) in %.2f ms\n",
                samples[199].page.c_str(), samples[199].open_ms, samples[1].page.c_str(),
                samples[1].open_ms);
  }
  // Leaves out sample 0 and keeps the two groups apart: 7 pages give (7 - 1) / 2 = 3, so samples 1
  // to 3 are set against 4 to 6.
  const std::size_t window = std::min<std::size_t>(20, (pages - 1) / 2);
  std::printf(
      "navigation: mean open time of the first %zu pages %.2f ms, of the last %zu %.2f ms\n",
      window, Mean(samples, 1, window), window, Mean(samples, pages - window, window));
  std::printf(
      "navigation: stack in use at the first page %ld bytes, at the last %ld bytes, "
      "%.0f bytes per nested page\n",
      samples[0].stack, samples[pages - 1].stack,
      static_cast<double>(samples[pages - 1].stack - samples[0].stack) /
          static_cast<double>(pages - 1));
  return 0;
}

}  // namespace quillet
