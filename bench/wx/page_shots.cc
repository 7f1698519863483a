// Pictures of every page of the wizard.
#include "page_shots.h"

#include <wx/app.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "page_driver.h"
#include "resources/bitmaps.h"
#include "scratch_dir.h"
#include "toolkit/display.h"
#include "toolkit/wx/wx_app.h"
#include "wizard/main_page.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;

// Takes pictures of the wizard's pages by driving it through a fixed script over a small made-up
// project. Each step pairs a page key with an action, often a screenshot followed by the press
// that leads on, and a PageDriver performs them while MAIN runs. Windows that are not wizard pages
// are reached from outside the toolkit: the import and xdotool commands photograph the screen and
// send Esc. Both commands and an X display are therefore needed.
void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // Binary mode keeps the \r\n line ends and the bitmap's bytes exactly as given.
  std::ofstream(path, std::ios::binary) << bytes;
}

// A small project: sources in two folders, a resource script, a file whose name is not
// UTF-8, and the start page's picture.
void MakeProject(const fs::path& root) {
  WriteFile(root / "src" / "main.prg", "function main()\r\nreturn nil\r\n");
  WriteFile(root / "src" / "tools.prg", "function tools()\r\nreturn nil\r\n");
  // The escape is the single byte E7, ended by the dot. In UTF-8 that byte opens a three-byte
  // sequence, which the dot cannot continue.
  WriteFile(root / "src" / "caf\xE7.prg", "function cafe()\r\nreturn nil\r\n");
  WriteFile(root / "c" / "helpers.c", "int helper(void) { return 0; }\r\n");
  WriteFile(root / "res" / "app.rc", "// resources\r\n");
  WriteFile(root / "res" / "dialogs.rc", "// dialogs\r\n");
  WriteFile(root / "quillet.bmp", BitmapBytes("BMPFOL"));
}

// The folder chooser and the reports are windows of their own, found and answered through the
// X server, as a user's Esc would answer them.
std::string FindWindow(const std::string& title) {
  // xdotool reads the name as a regular expression: ^ and $ demand the whole title, and a caller
  // must escape dots, as kChooser does. The title stands in single quotes for the shell, so it
  // must not contain one.
  return "xdotool search --onlyvisible --name '^" + title + "$'";
}

std::function<bool()> Shown(const std::string& title) {
  // The search fails while no window matches, so this serves as a step's ready test, which the
  // driver repeats on later ticks until it holds.
  return [title] { return std::system((FindWindow(title) + " >/dev/null 2>&1").c_str()) == 0; };
}

// A picture of the whole screen, then Esc to the window titled `title`.
std::function<void(PageWindow&)> ShootAndEscape(const fs::path& file, const std::string& title) {
  return [file, title](PageWindow&) {
    // Lets waiting paint events through first, so that the picture shows finished windows.
    wxTheApp->Yield(true);
    if (std::system(("import -window root '" + file.string() + "'").c_str()) != 0) {
      std::fprintf(stderr, "could not write %s\n", file.c_str());
    }
    // The key goes to the window that the search found; --sync waits until it has the focus before
    // Escape is sent.
    const std::string esc = FindWindow(title) + " windowfocus --sync key Escape >/dev/null 2>&1";
    if (std::system(esc.c_str()) != 0) std::fprintf(stderr, "could not close %s\n", title.c_str());
  };
}

}  // namespace

int TakePageShots(const std::string& dir) {
  const std::string kChooser = "Select Directory\\.\\.\\.";
  const std::string kFaultTitle = "Quillet - unexpected error";
  // Made absolute at once, so that a later change of the current directory cannot move the
  // pictures.
  const fs::path out = fs::absolute(dir);
  fs::create_directories(out);
  const ScratchDir project;
  if (!project.ok()) return 2;
  MakeProject(project.path());

  // The step keeps its own copy of the name but only a reference to out, which is declared before
  // the driver and so outlives it.
  const auto shot = [&out](const std::string& name) {
    return
        [&out, name](PageWindow& window) { Screenshot(window, (out / (name + ".png")).string()); };
  };
  const auto then = [](std::function<void(PageWindow&)> first,
                       std::function<void(PageWindow&)> second) {
    return [first, second](PageWindow& window) {
      // The order matters: the picture must be taken before the second action changes or leaves
      // the page.
      first(window);
      second(window);
    };
  };
  const auto press = [](int id) { return [id](PageWindow& window) { Press(window, id); }; };
  const auto esc = [](PageWindow& window) { CloseWindow(window); };
  // The steps must follow the order in which the pages open, because the driver waits without
  // limit for the page a step names. The steps on "*" carry a Shown test; without it they would
  // act on the visible page before the chooser or report was up.
  std::vector<Step> steps = {
      {"500", then(shot("500_start"), press(513))},
      {"6", then(shot("6_about"), press(101))},
      {"500", then([](PageWindow& w) { Choose(w, 506); }, press(515))},
      {"4754", then(shot("4754_init_options"), press(4757))},
      {"*", ShootAndEscape(out / "4754_folder_chooser.png", kChooser), Shown(kChooser)},
      {"4754", then([](PageWindow& w) { ClickCheckBox(w, 4758); }, press(106))},
      {"WIZARD2", then(shot("WIZARD2_compiler_options"), press(120))},
      {"1451", [](PageWindow& w) { ClickListItem(w, 1542, 1); }},
      {"1451", then(shot("1451_select_files"), press(1546))},
      {"1451", then(shot("1451_all_selected"), press(1549))},
      {"2", then(shot("2_main_file"), [](PageWindow& w) { ClickCheckBox(w, 5002); })},
      {"2", [](PageWindow& w) { ClickListItem(w, 5004, 0); }},
      {"2", then(shot("2_resources_on"),
                 [](PageWindow&) {
                   // Later, from the page's own loop: the driver's timer must stay free.
                   wxTheApp->CallAfter([] {
                     CurrentDisplay().ReportWriteFailure({false, "proj.bc", "Permission denied"});
                   });
                 })},
      {"*", ShootAndEscape(out / "report_write_failure.png", "Quillet"), Shown("Quillet")},
      {"2",
       [](PageWindow&) {
         wxTheApp->CallAfter([] {
           // Queued like the report above: opened straight from the step, it would hold up the
           // timer that has to run the next step, the one that closes it.
           CurrentDisplay().ReportFault("an example fault",
                                        "page 2: click 1548\npage 1451: click 1549\n");
         });
       }},
      {"*", ShootAndEscape(out / "report_fault.png", kFaultTitle), Shown(kFaultTitle)},
      {"2", esc},
      {"500", press(515)},
      {"4754", press(106)},
      {"WIZARD2", press(120)},
      {"1541", then(shot("1541_select_files_library"), esc)},
  };
  // Filled by the last callback of RunWindowed, as a driver needs a display to hook into; the body
  // relies on that having happened by the time MAIN returns.
  std::unique_ptr<PageDriver> driver;
  bool done = false;
  const std::optional<int> status = RunWindowed(
      "wx_bench",
      [&] {
        MAIN();
        // The second run serves the steps after the Esc on page 2, which start again at page 500
        // and end at page 1541.
        MAIN();
        done = driver->Done();
        if (!done) std::fprintf(stderr, "wx_bench: stopped at %s\n", driver->Waiting().c_str());
        driver.reset();
      },
      nullptr, [&](WxDisplay& display) { driver = std::make_unique<PageDriver>(display, steps); });
  std::printf("pictures of the pages written into %s (status %d, %s)\n", out.c_str(),
              status.value_or(-1), done ? "all steps done" : "steps left");
  // Both conditions count: a clean status with steps left still gives 1, and so does a missing
  // display.
  return status.value_or(2) == 0 && done ? 0 : 1;
}

}  // namespace quillet
