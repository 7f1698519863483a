// The layering of the sources: every include of src/ read and held against the direction the
// house is drawn in, and probes against that direction, each caught with its reason.
#include "layering/include_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace quillet {
namespace {

namespace fs = std::filesystem;

struct Include {
  std::string file;    // under src/
  std::string header;  // as written: "toolkit/page.h" or <wx/dialog.h>, with its marks
};

// Every include line of every header and source file under `src`.
std::vector<Include> IncludesUnder(const fs::path& src, std::size_t& files) {
  // The anchor at the line's start leaves out an include behind `//`. The capture takes the marks
  // along, because IncludeViolation tells a quoted header from a system one by them; an include of
  // a macro's name does not match.
  const std::regex line(R"(^\s*#\s*include\s*([<"][^>"]+[>"]))");
  std::vector<Include> includes;
  files = 0;
  // The order of the walk is unspecified, which does no harm here: each include is judged by
  // itself. A missing `src` throws instead of giving an empty list.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cc")) continue;
    ++files;
    // RoomOf and the rule tables split and compare paths at '/', so the path is made relative to
    // `src` and its separators turned: src\host\text.cc on Windows becomes host/text.cc.
    const std::string file = entry.path().lexically_relative(src).generic_string();
    std::ifstream in(entry.path());
    std::smatch match;
    for (std::string text; std::getline(in, text);) {
      // `match` points into `text`, which the next getline overwrites, so the header is copied out
      // at once.
      if (std::regex_search(text, match, line)) includes.push_back({file, match[1].str()});
    }
  }
  return includes;
}

TEST(Layering, EveryIncludeOfTheSourcesGoesTheWayTheHouseIsDrawn) {
  std::size_t files = 0;
  const std::vector<Include> includes = IncludesUnder(fs::path(QUILLET_SOURCE_DIR) / "src", files);
  // A test that reads nothing would pass on nothing.
  ASSERT_GT(files, 100u);
  // The count of files alone would not show a pattern that matches no line.
  ASSERT_GT(includes.size(), 500u);
  for (const Include& include : includes) {
    // Comparing with "" rather than testing for emptiness makes a failure print the reason, which
    // names the file and the header.
    EXPECT_EQ(IncludeViolation(include.file, include.header), "");
  }
}

struct Probe {
  const char* file;
  const char* header;
  const char* refused;  // part of the reason; "" where the include is sound
};

TEST(Layering, ProbesAgainstTheDirectionAreCaughtWithTheirReason) {
  // A row's reason depends on the order of the checks. For host/text.cc and "toolkit/page.h" the
  // rooms are host and toolkit; host's rule lists only host, toolkit is no display, and host lies
  // below the wizard, which gives the first row's text.
  const Probe probes[] = {
      {"host/text.cc", "\"toolkit/page.h\"", "nothing below the wizard knows a page"},
      {"scan/listings.cc", "\"toolkit/display.h\"", "nothing below the wizard knows a page"},
      {"resources/templates.cc", "\"host/text.h\"", "resources may not reach host"},
      {"project/tquillet.cc", "\"scan/listings.h\"", "project may not reach scan"},
      {"scan/listings.cc", "\"writers/file_lists.h\"", "scan may not reach writers"},
      {"writers/app_makefile.cc", "\"wizard/main_page.h\"", "writers may not reach wizard"},
      {"toolkit/page.cc", "\"wizard/main_page.h\"", "toolkit may not reach wizard"},
      {"toolkit/page.cc", "\"scan/listings.h\"", "toolkit may not reach scan"},
      {"wizard/main_page.cc", "\"toolkit/wx/wx_display.h\"", "included only by main.cc"},
      {"toolkit/display_run.cc", "\"toolkit/term/screen.h\"", "included only by main.cc"},
      {"toolkit/term/screen.cc", "\"toolkit/wx/pictures.h\"", "included only by main.cc"},
      {"wizard/main_page.cc", "\"toolkit/script/script_display.h\"", "nothing of session scripts"},
      {"toolkit/page.cc", "<wx/string.h>", "only inside toolkit/wx/"},
      {"host/posix_host.cc", "<curses.h>", "only inside toolkit/term/"},
      {"host/win32_host.cc", "<windows.h>", "only inside toolkit/win32/"},
      {"host/win32_host.cc", "<shlobj.h>", "only inside toolkit/win32/"},
      {"toolkit/wx/wx_app.cc", "<X11/Xlib.h>", "only inside the tests"},
      {"host/text.cc", "\"support/files.h\"", "names no header of a room"},
      {"tools/probe.cc", "\"host/text.h\"", "lies in no room"},
      {"wizard/main_page.cc", "\"command_line.h\"", "named with its folder"},
      {"main.cc", "\"command_line.h\"", ""},
      // Sound includes.
      {"main.cc", "\"toolkit/wx/wx_app.h\"", ""},
      {"toolkit/wx/page_window.cc", "\"toolkit/page.h\"", ""},
      {"toolkit/term/page_view.cc", "\"page_view.h\"", "named with its folder"},
      {"toolkit/term/page_view.cc", "\"toolkit/term/screen.h", "names no header"},
      {"toolkit/display_run.h", "\"toolkit/script/session_recorder.h\"", ""},
      {"wizard/main_page.cc", "\"scan/listings.h\"", ""},
      {"wizard/answer_script.cc", "\"toolkit/script/session_script.h\"", ""},  // an exception
      {"wizard/answer_script.cc", "\"toolkit/script/session_recorder.h\"",
       "nothing of session scripts"},
      {"host/win32_api.h", "<windows.h>", ""},  // the one exception, for the Win32 host
      {"toolkit/term/screen.h", "<curses.h>", ""},
  };
  for (const Probe& probe : probes) {
    // All rows share the same two expectations, so the trace tells which row failed.
    SCOPED_TRACE(std::string(probe.file) + " includes " + probe.header);
    const std::string violation = IncludeViolation(probe.file, probe.header);
    // Sound rows need a branch of their own: find("") succeeds at 0 in any string, so the search
    // below would pass even for a refused include.
    if (*probe.refused == '\0') {
      EXPECT_EQ(violation, "");
    } else {
      // Looking for the reason, not just for a refusal, shows that the intended rule caught the
      // include.
      EXPECT_NE(violation.find(probe.refused), std::string::npos) << violation;
    }
  }
}

}  // namespace
}  // namespace quillet
