// The pages run in-process, where a test can look at what they show: the start path and the
// folder chooser, the captions each page takes from the text table or keeps from its
// template, and the object directory field after the directory macros were built.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/text.h"
#include "scan/walk_progress.h"
#include "support/counting_host.h"
#include "support/memory_host.h"
#include "support/temp_dir.h"
#include "wizard/left_out_notice.h"
#include "wizard/main_page.h"
#include "wizard/project_slot.h"
#include "wizard/scan_reports.h"
#include "wizard/step_display.h"

namespace quillet {
namespace {

class PagesTest : public ::testing::Test {
 protected:
  void SetUp() override { TheProjectSlot().reset(); }
  void TearDown() override {
    EXPECT_TRUE(display.steps.empty()) << display.steps.size() << " steps left";
    TheProjectSlot().reset();
  }

  // Runs the wizard from its start page with the steps given.
  void RunWizard(std::vector<StepDisplay::Step> steps) {
    display.steps.assign(steps.begin(), steps.end());
    ScopedDisplay scoped(display);
    MAIN();
  }

  static StepDisplay::Step Click(int id) {
    return [id](Page& page) { EXPECT_EQ(page.Click(id), "") << page.Template().key; };
  }

  StepDisplay display;
};

// The start path field, and what the folder button leaves in it: cancelled, the current
// directory without drive or leading separator; chosen, the path chosen.
// The field holds the 100 characters the page gives the start path, however long the path is.
void ExpectStartPath(Page& page, const std::string& shown, const std::string& cancelled) {
  EXPECT_EQ(page.Find(4756)->field, Pad(shown, 100));
  EXPECT_EQ(page.Click(4757), "");
  EXPECT_EQ(page.Find(4756)->field, Pad(cancelled, 100));
  EXPECT_EQ(page.Click(4757), "");
  EXPECT_EQ(page.Find(4756)->field, Pad("D:\\chosen", 100));
  page.Escape();
}

struct StartPathCase {
  std::string dir;
  std::string shown;
  std::string cancelled;
};

TEST_F(PagesTest, StartPathOnADriveAndTheFolderChooser) {
  const StartPathCase cases[] = {
      {"work\\src", "C:\\work\\src", "work\\src"},
      {"", "C:\\", ""},
  };
  for (const StartPathCase& c : cases) {
    MemoryHost host;
    host.SetCurDir(c.dir);
    ScopedHost scoped(host);
    display.folders = {"", "D:\\chosen"};
    RunWizard({Click(515), [&](Page& page) { ExpectStartPath(page, c.shown, c.cancelled); }});
    EXPECT_EQ(TheProjectSlot()->StartPath, "D:\\chosen") << c.dir;
  }
}

TEST_F(PagesTest, StartPathOnTheSystemHostIsTheCurrentDirectory) {
  TempDir dir;
  ScopedCwd cwd(dir.path());
  const std::string here = std::filesystem::current_path().string();
  // "/tmp/x" without drives, "C:\...\x" on Windows; cancelled, the path without its root.
  const std::size_t root = here.front() == '/' ? 1 : 3;
  ASSERT_TRUE(root == 1 || here.substr(1, 2) == ":\\") << here;
  display.folders = {"", "D:\\chosen"};
  RunWizard({Click(515), [&](Page& page) { ExpectStartPath(page, here, here.substr(root)); }});
}

// Captions shown when a page takes input: title, then control ids and their texts.
struct Captions {
  std::string title;
  std::vector<std::pair<int, std::string>> texts;
};

void ExpectCaptions(const Page& page, const Captions& expected) {
  EXPECT_EQ(page.Title(), expected.title) << page.Template().key;
  for (const auto& [id, text] : expected.texts) {
    EXPECT_EQ(TextOf(page, id), text) << "control " << id << " of page " << page.Template().key;
  }
}

TEST_F(PagesTest, CaptionsFromTheTextTableAndTheTemplates) {
  MemoryHost host;
  host.AddFile("main.prg");
  ScopedHost scoped(host);
  const Captions start = {"Quillet para Windows",
                          {{501, "Bem vindo ao quillet para Windows."},
                           {504, "O que voce quer fazer hoje"},
                           {505, "Criar uma nova biblioteca"},
                           {506, "Criar uma nova aplica‡ao"},
                           {509, "Modificar um makefile existente"},
                           {513, "Sobre"},
                           {514, "Cancela"},
                           {515, "Proximo"}}};
  const Captions init_options = {"Op‡oes iniciais",
                                 {{4771, "Nome do Makefile"},
                                  {4758, "Diretorio Recursivo"},
                                  {4759, "Seleção Os"},
                                  {4763, "Seleção Compilador C"},
                                  {4760, "&Win32"},
                                  {4767, "Use &Fwh"},
                                  {107, "Anterior"},
                                  {105, "&Cancel"},
                                  {106, "Proximo"}}};
  const Captions compiler_options = {"Opções do Velmor e Paths",
                                     {{4867, "Path FWH/C4W/Minigui"},
                                      {4862, "Compile apenas o modulo "},
                                      {4863, "Usa Libs Externas"},
                                      {4512, "cancel"},
                                      {119, "Anterior"},
                                      {120, "Proximo"}}};
  const Captions file_selection = {"Select Files",
                                   {{1544, "&Select ->"},
                                    {1547, "Remove &All"},
                                    {1550, "&Prev"},
                                    {1548, "&Cancel"},
                                    {1549, "&Next"}}};
  // The finishing button writes the files, so it says so: its template text, not "Cancela".
  const Captions main_file = {"",
                              {{5000, "Selecione Arq. Prin."},
                               {5002, "Usa Recursos"},
                               {5003, "Estilo WinXp"},
                               {5006, "Selecionar"},
                               {5007, "Remover"},
                               {1550, "Anterior"},
                               {1548, "Gen Save"}}};
  auto check_then = [](const Captions& captions, StepDisplay::Step next) {
    return [captions, next](Page& page) {
      ExpectCaptions(page, captions);
      next(page);
    };
  };
  RunWizard({check_then(start, [](Page& page) { page.ChooseOption(506); }), Click(515),
             check_then(init_options, Click(106)), check_then(compiler_options, Click(120)),
             check_then(file_selection, Click(1549)),
             check_then(main_file, [](Page& page) { page.Escape(); })});
  EXPECT_EQ(display.shown, (std::vector<std::string>{"500", "4754", "WIZARD2", "1451", "2"}));
}

// After Next the directory macros leave the object directory trimmed, with its separator; a
// later visit shows that text within the field's declared width of 43 characters.
TEST_F(PagesTest, LibraryPrevShowsTheObjectDirectoryAsTheMacrosLeftIt) {
  MemoryHost host;
  ScopedHost scoped(host);
  RunWizard({Click(515), Click(106),
             [](Page& page) {
               EXPECT_EQ(page.Find(4856)->field, "obj" + std::string(40, ' '));
               EXPECT_FALSE(page.Find(4855)->enabled) << "no GUI library";
               EXPECT_FALSE(page.Find(4863)->enabled) << "a library";
               EXPECT_EQ(page.Click(120), "");
             },
             Click(1549),
             [](Page& page) {
               EXPECT_EQ(page.Find(4856)->field, "obj\\" + std::string(39, ' '));
               page.Escape();
             }});
  EXPECT_EQ(display.shown, (std::vector<std::string>{"500", "4754", "WIZARD2", "1541", "WIZARD2"}));
}

// A clock on which every look finds a second gone: every walk lasts long enough to report.
std::chrono::steady_clock::time_point SlowClock() {
  static std::chrono::steady_clock::time_point now;
  now += std::chrono::seconds(1);
  return now;
}

TEST_F(PagesTest, LongWalksShowTheirProgressOnTheDisplayUntilTheyEnd) {
  MemoryHost host;
  host.SetCurDir("proj");
  for (int d = 0; d < 20; ++d) host.AddFile("d" + std::to_string(d) + "\\a.prg");
  ScopedHost scoped(host);
  ScopedWalkClock clock(SlowClock);
  // Next on the compiler options page walks the tree once, for the directory macros and the
  // file selection page's listing.
  RunWizard({Click(515),
             [](Page& page) {
               EXPECT_EQ(page.Toggle(4758), "") << "recursive listing";
               EXPECT_EQ(page.Click(106), "");
             },
             Click(120), [](Page& page) { page.Escape(); }});
  ASSERT_FALSE(display.progress.empty());
  EXPECT_EQ(display.progress.front().rfind("Reading the tree: ", 0), 0u)
      << display.progress.front();
  EXPECT_EQ(display.progress.back(), "");
  const auto ends = std::count(display.progress.begin(), display.progress.end(), "");
  EXPECT_EQ(ends, 1) << "one end of the one walk";
}

TEST(ProgressText, CountsWhatTheWalkRead) {
  const std::pair<ScanProgress, std::string> cases[] = {
      {{1, 0, false}, "Reading the tree: 1 directory"},
      {{1234, 0, false}, "Reading the tree: 1234 directories"},
      {{2, 1, false}, "Reading the tree: 2 directories, 1 file"},
      {{10, 56789, false}, "Reading the tree: 10 directories, 56789 files"},
  };
  for (const auto& [progress, text] : cases) EXPECT_EQ(ProgressText(progress), text);
}

// Next on the compiler options page walks the tree once for both the directory macros and the
// file page's listing; Prev and Next again read the tree anew.
TEST_F(PagesTest, NextFromTheCompilerOptionsReadsTheTreeOnce) {
  MemoryHost tree;
  tree.SetCurDir("work\\proj");
  tree.AddFile("main.prg", 4567);
  tree.AddFile("src\\a.prg", 123);
  CountingHost host(tree);
  ScopedHost scoped(host);
  const auto expect_listing = [&host](Page& page, int walks) {
    EXPECT_EQ(host.walks, walks);
    EXPECT_EQ(page.Find(1542)->items.Items(),
              (std::vector<std::string>{"main.prg    4567  12/21/02  10:11:12",
                                        "src\\a.prg     123  12/21/02  10:11:12"}));
  };
  RunWizard({Click(515),
             [](Page& page) {
               EXPECT_EQ(page.Toggle(4758), "");  // the files of every directory
               EXPECT_EQ(page.Click(106), "");
             },
             Click(120),
             [&](Page& page) {
               expect_listing(page, 1);
               EXPECT_EQ(page.Click(1549), "");
             },
             Click(120),
             [&](Page& page) {
               expect_listing(page, 2);
               page.Escape();
             }});
  EXPECT_EQ(display.shown,
            (std::vector<std::string>{"500", "4754", "WIZARD2", "1541", "WIZARD2", "1541"}));
}

// What a listing leaves out is told in one notice each time the page that shows the listing
// opens, however many directories it came from; a tree with nothing to leave out shows none.
TEST_F(PagesTest, EachListingShowsOneNoticeOfWhatItLeftOut) {
  MemoryHost host;
  host.SetCurDir("work\\proj");
  host.AddFile("main.prg");
  host.AddFile("old main.prg");
  host.AddFile("src\\-o.c");
  host.AddFile("My Files\\a.prg");
  ScopedHost scoped(host);
  const std::string notice =
      LeftOutNotice({{"old main.prg", ""}, {"My Files\\", ""}, {"src\\-o.c", ""}});
  std::vector<std::string> notices_at_listing;
  const StepDisplay::Step listed_then = [&](Page& page) {
    notices_at_listing = display.notices;
    EXPECT_EQ(page.ItemCount(1542), 1u) << "main.prg";
    EXPECT_EQ(page.Click(1549), "");
  };
  RunWizard({Click(515),
             [](Page& page) {
               EXPECT_EQ(page.Toggle(4758), "") << "recursive";
               EXPECT_EQ(page.Click(106), "");
             },
             Click(120), listed_then, Click(120), [](Page& page) { page.Escape(); }});
  EXPECT_EQ(notices_at_listing, std::vector<std::string>{notice});
  EXPECT_EQ(display.notices, (std::vector<std::string>{notice, notice}));

  MemoryHost clean;
  clean.SetCurDir("work\\proj");
  clean.AddFile("main.prg");
  clean.AddFile("src\\a.c");
  ScopedHost scoped_clean(clean);
  display.notices.clear();
  // The project still lists recursively, as chosen above.
  RunWizard({Click(515), Click(106), Click(120), [](Page& page) {
               EXPECT_EQ(page.ItemCount(1542), 2u) << "main.prg, src\\a.c";
               page.Escape();
             }});
  EXPECT_TRUE(display.notices.empty());
}

}  // namespace
}  // namespace quillet
