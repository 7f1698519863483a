// Timings of the terminal display: a file page of many entries built and drawn, Select All,
// PgDn through the list, and Prev/Next round trips through the real wizard. Every step draws
// to a pseudo-terminal, as it would to a user's terminal.
//   term_bench lists N     the file page with N entries
//   term_bench nav N       N Prev/Next round trips (and none, to take the start away)
//   term_bench pages N     N draws and N resizes of every page
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "in_pty.h"
#include "page_times.h"
#include "toolkit/event_feed.h"
#include "toolkit/page.h"
#include "toolkit/term/page_view.h"
#include "toolkit/term/screen.h"
#include "toolkit/term/term_app.h"
#include "wizard/main_page.h"
#include "wizard/selection_boxes.h"

namespace quillet {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A listing entry as the listings write them: path, size, date and time.
std::string Entry(std::size_t n) {
  char text[96];
  std::snprintf(text, sizeof text, "src/dir%03zu/file%06zu.prg %8zu  12/22/26  05:%02zu:%02zu",
                n % 200, n, 1000 + n % 9000, n / 60 % 60, n % 60);
  return text;
}

// Resident memory of this process in MB.
double ResidentMb() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void Show(PageView& view) {
  erase();
  view.Draw(true);
  refresh();
}

void Report(int fd, const char* format, double a, double b = 0, double c = 0) {
  char line[256];
  const int length = std::snprintf(line, sizeof line, format, a, b, c);
  if (length > 0) [[maybe_unused]]
    const ssize_t wrote = write(fd, line, static_cast<std::size_t>(length));
}

void ListBench(std::size_t entries, int report) {
  TerminalScreen screen;
  if (!screen.Start()) return;
  const double before = ResidentMb();
  List<std::string> listing;
  for (std::size_t n = 0; n < entries; ++n) listing.Append(Entry(n));
  DirectFeed feed;
  Clock::time_point start = Clock::now();
  Page page("1451");
  SelectionBoxes boxes(page, 1542, 1543, List<std::string>());
  boxes.Attach(listing);
  page.RunInit();
  PageView view(page, feed);
  Show(view);
  const double built = MsSince(start);
  const double memory = ResidentMb() - before;

  start = Clock::now();
  boxes.AddAll();
  Show(view);
  const double select_all = MsSince(start);

  double worst = 0;
  start = Clock::now();
  for (int i = 0; i < 200; ++i) {
    const Clock::time_point key = Clock::now();
    Key page_down;
    page_down.kind = Key::Kind::kPageDown;
    view.Take(page_down);
    Show(view);
    worst = std::max(worst, MsSince(key));
  }
  const double per_key = MsSince(start) / 200;
  screen.Stop();
  Report(report, "file page of %.0f entries built and drawn: %.1f ms (target 100 ms)\n",
         static_cast<double>(entries), built);
  Report(report, "Select All and its redraw: %.1f ms (target 150 ms)\n", select_all);
  Report(report, "PgDn and its redraw: %.2f ms on average, %.2f ms at most (target 5 ms)\n",
         per_key, worst);
  Report(report, "memory of listing and page: %.1f MB, %.0f bytes an entry\n", memory,
         memory * 1e6 / static_cast<double>(entries));
}

// The keys from the start page to an application's file selection page, `trips` Prev/Next
// round trips between it and the compiler options page, then Esc.
std::string NavigationKeys(int trips) {
  // The cursor keys as the terminal sends them in keypad mode.
  std::string keys = "\033OB\t\t\t\r";  // Down to the application task, Tab to Next, Enter
  keys += "\033[Z\r";  // the initial options page: back from the first field to Next
  keys += "\033[Z\r";  // the compiler options page: the same
  for (int i = 0; i < trips; ++i) keys += "\033p\033[Z\r";  // Alt+P (&Prev), then Next again
  return keys + "\033";
}

double NavigationMs(int trips) {
  double elapsed = 0;
  RunInPty([](int) { RunInTerminal(MAIN, nullptr); }, NavigationKeys(trips), "Quillet para",
           elapsed);
  return elapsed;
}

}  // namespace
}  // namespace quillet

int main(int argc, char** argv) {
  using namespace quillet;
  const std::string what = argc > 1 ? argv[1] : "";
  const long count = argc > 2 ? std::atol(argv[2]) : 0;
  if (what == "lists" && count > 0) {
    double elapsed = 0;
    std::fputs(RunInPty([count](int report) { ListBench(static_cast<std::size_t>(count), report); },
                        "", "", elapsed)
                   .c_str(),
               stdout);
    return 0;
  }
  if (what == "nav" && count > 0) {
    const double none = NavigationMs(0);
    const double trips = NavigationMs(static_cast<int>(count));
    std::printf("%ld Prev/Next round trips: %.1f ms, %.2f ms a trip (two pages), %.2f ms a key\n",
                count, trips - none, (trips - none) / static_cast<double>(count),
                (trips - none) / static_cast<double>(count) / 3);
    return 0;
  }
  if (what == "pages" && count > 0) {
    double elapsed = 0;
    std::fputs(RunInPty([count](int report) { PageTimes(static_cast<int>(count), report); }, "", "",
                        elapsed)
                   .c_str(),
               stdout);
    return 0;
  }
  std::fprintf(stderr, "usage: term_bench lists N | nav N | pages N\n");
  return 2;
}
