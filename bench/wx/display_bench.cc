// Timings of the list boxes and the combo box of the desktop display.
#include "display_bench.h"

#include <wx/app.h>
#include <wx/odcombo.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "toolkit/page.h"
#include "toolkit/wx/page_window.h"
#include "toolkit/wx/wx_app.h"
#include "wizard/selection_boxes.h"

namespace quillet {
namespace {

using Clock = std::chrono::steady_clock;

// Times how long the desktop display takes to fill, show and change pages with many entries. Each
// benchmark builds its page model untimed, then starts the clock, opens a PageWindow on the model
// and lets Settle paint before the time is read. RunBench starts the toolkit, which has to be
// running before a window can be made.
double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Handles every event waiting, drawing included.
void Flush() {
  // With true, a call made while another Yield is running returns quietly instead of failing an
  // assertion.
  wxTheApp->Yield(true);
}

// Lets the window paint what it was told to show, so that a timing includes the drawing.
void Settle(wxWindow& window) {
  // Refresh only marks the window as out of date and Update paints it now; without them the clock
  // could stop before the drawing was done.
  window.Refresh();
  window.Update();
  Flush();
}

// A listing entry as the listings write them: path, size, date and time.
std::string Entry(std::size_t n) {
  char text[96];
  // Entry 61 gets the path src/dir061/file000061.prg, the size 1061 and the time 05:01:01.
  std::snprintf(text, sizeof text, "src/dir%03zu/file%06zu.prg %8zu  12/22/26  05:%02zu:%02zu",
                n % 200, n, 1000 + n % 9000, n / 60 % 60, n % 60);
  return text;
}

}  // namespace

int RunBench(const std::function<void()>& bench) {
  const std::optional<int> status = RunWindowed("wx_bench", bench, nullptr);
  if (!status) std::fprintf(stderr, "wx_bench: no desktop display (set DISPLAY)\n");
  return status.value_or(2);
}

void BenchListBoxes(std::size_t entries) {
  List<std::string> listing;
  for (std::size_t n = 0; n < entries; ++n) listing.Append(Entry(n));
  Page page("1451");
  SelectionBoxes boxes(page, 1542, 1543, List<std::string>());
  boxes.Attach(listing);
  page.RunInit();

  Clock::time_point start = Clock::now();
  auto* window = new PageWindow(nullptr, page, [] {});
  window->CentreOnScreen();
  window->Show();
  Settle(*window);
  std::printf("list box: fill %zu entries and show the page: %.1f ms\n", entries, MsSince(start));

  start = Clock::now();
  boxes.AddAll();
  // Read before Sync, so this covers the change to the page model alone; the rest of the total is
  // counted as display time.
  const double model = MsSince(start);
  window->Sync();
  Settle(*window);
  std::printf("list box: Select All of %zu entries: %.1f ms (model %.1f ms, display %.1f ms)\n",
              entries, MsSince(start), model, MsSince(start) - model);
  std::printf("list box: selection shown: %zu paths, %zu entries marked\n", page.ItemCount(1543),
              page.SelectedCount(1542));

  start = Clock::now();
  boxes.RemoveAll();
  window->Sync();
  Settle(*window);
  std::printf("list box: Remove All: %.1f ms\n", MsSince(start));
  // Release and the Flush after it come before page and boxes go out of scope, so events still
  // queued for the window are handled while its model exists.
  window->Release();
  Flush();
}

void BenchComboBox(std::size_t candidates) {
  List<std::string> entries;
  for (std::size_t n = 0; n < candidates; ++n)
    entries.Append("src/main" + std::to_string(n) + ".prg");
  int position = 1;
  Page page("2");
  page.AttachComboBox(5001, entries, position);
  page.RunInit();

  Clock::time_point start = Clock::now();
  auto* window = new PageWindow(nullptr, page, [] {});
  window->CentreOnScreen();
  window->Show();
  Settle(*window);
  std::printf("combo box: fill %zu candidates and show the page: %.1f ms\n", candidates,
              MsSince(start));

  // The cast is unchecked: it relies on 5001 being the id that was attached as a combo box above.
  auto* combo = static_cast<wxOwnerDrawnComboBox*>(window->Widget(5001));
  // Only opening and painting the list is timed; the lookup before and the Dismiss after stay
  // outside.
  start = Clock::now();
  combo->Popup();
  Settle(*window);
  std::printf("combo box: open the list of %zu candidates: %.1f ms\n", candidates, MsSince(start));
  combo->Dismiss();
  window->Release();
  Flush();
}

}  // namespace quillet
