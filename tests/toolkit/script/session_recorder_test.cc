// The session recorder: what reaches the script file for the events a display feeds the pages,
// and that the file it writes is a script that replays.
#include "toolkit/script/session_recorder.h"

#include <gtest/gtest.h>

#include <string>

#include "support/files.h"
#include "support/temp_dir.h"
#include "toolkit/event_feed.h"
#include "toolkit/page.h"
#include "toolkit/script/session_script.h"

namespace quillet {
namespace {

// The plain feed, refusing to let the focus leave a control while `hold_focus` is set (as a
// page whose field must be mended first would).
class HoldingFeed : public DirectFeed {
 public:
  EventError LeaveControl(Page& page, int id) override {
    if (hold_focus) return "the field must be mended first";
    return DirectFeed::LeaveControl(page, id);
  }
  bool hold_focus = false;
};

class SessionRecorderTest : public ::testing::Test {
 protected:
  SessionRecorderTest() : recorder_(inner_), file_(dir_.path() + "/s.session") {
    std::string error;
    EXPECT_TRUE(recorder_.Open(file_, error)) << error;
    page_.AttachTextField(4755, name_, 20);
    page_.AttachCheckBox(4758, recurse_);
    page_.AttachButton(106, [] {});
    recorder_.PageTakesInput(page_);
  }

  /// What the file holds now (each line reaches it at once).
  std::string Recorded() const { return ReadFile(file_).value_or("<no file>"); }

  TempDir dir_;
  HoldingFeed inner_;
  SessionRecorder recorder_;
  std::string file_;
  std::string name_;
  bool recurse_ = false;
  Page page_{"4754"};
};

TEST_F(SessionRecorderTest, TypedTextIsOneTypeLineWrittenWhenTheFieldIsLeft) {
  EXPECT_TRUE(recorder_.EditField(page_, 4755, "my proj").empty());
  EXPECT_EQ(Recorded(), "page 4754\n");
  EXPECT_TRUE(recorder_.LeaveControl(page_, 4755).empty());
  EXPECT_TRUE(recorder_.Click(page_, 106).empty());
  EXPECT_EQ(Recorded(), "page 4754\ntype 4755 \"my proj\"\nclick 106\n");
  EXPECT_FALSE(recorder_.Incomplete());
  const SessionScript script = ParseSessionScript(Recorded());
  ASSERT_TRUE(script.ok()) << script.error;
  ASSERT_EQ(script.actions.size(), 3u);
  EXPECT_EQ(script.actions[1].args[1].text, "my proj");
}

// A script line cannot hold a line break: a text with a bare CR (or a LF) takes one comment
// line, the recording says it is incomplete, and what it holds still replays.
TEST_F(SessionRecorderTest, ATextWithALineBreakTakesOneLineAndTheScriptStillReplays) {
  for (const char* text : {"a\rb", "a\nb", "a\r\nb"}) {
    EXPECT_TRUE(recorder_.EditField(page_, 4755, text).empty());
    EXPECT_TRUE(recorder_.LeaveControl(page_, 4755).empty());
  }
  EXPECT_TRUE(recorder_.Toggle(page_, 4758).empty());
  EXPECT_TRUE(recorder_.Incomplete());
  const std::string recorded = Recorded();
  const SessionScript script = ParseSessionScript(recorded);
  ASSERT_TRUE(script.ok()) << "line " << script.error_line << ": " << script.error << "\n"
                           << recorded;
  EXPECT_EQ(script.line_count, 5) << recorded;
  ASSERT_EQ(script.actions.size(), 2u) << recorded;
  EXPECT_EQ(script.actions[1].verb, ScriptVerb::kCheck);
}

// An event the page refuses is not written, neither at once nor before the next action.
TEST_F(SessionRecorderTest, ARefusedActionIsNeverWritten) {
  EXPECT_FALSE(recorder_.Click(page_, 12345).empty());        // no such control
  EXPECT_FALSE(recorder_.Toggle(page_, 4755).empty());        // not a check box
  EXPECT_FALSE(recorder_.ChooseOption(page_, 4758).empty());  // not an option
  EXPECT_FALSE(recorder_.ClickItem(page_, 4755, 1).empty());  // not a list box
  EXPECT_FALSE(recorder_.PickEntry(page_, 4755, 1).empty());  // not a combo box
  EXPECT_EQ(Recorded(), "page 4754\n");
  recorder_.Escape(page_);
  EXPECT_EQ(Recorded(), "page 4754\nesc\n");
}

TEST_F(SessionRecorderTest, AFieldThatKeepsTheFocusIsNotRecordedAsLeft) {
  EXPECT_TRUE(recorder_.EditField(page_, 4755, "x").empty());
  inner_.hold_focus = true;
  EXPECT_FALSE(recorder_.LeaveControl(page_, 4755).empty());
  EXPECT_EQ(Recorded(), "page 4754\n");
  recorder_.FolderChosen("");
  EXPECT_EQ(Recorded(), "page 4754\nfolder\n");
}

TEST(SessionRecorderOpen, AFileThatCannotBeCreatedIsReportedWithTheReason) {
  TempDir dir;
  DirectFeed inner;
  // The system's reason; a directory's differs between systems.
  const struct {
    std::string file;
    const char* reason;
  } cases[] = {
      {dir.path(), nullptr},
      {dir.path() + "/missing/s.session", "No such file or directory"},
  };
  for (const auto& c : cases) {
    SessionRecorder recorder(inner);
    std::string error;
    EXPECT_FALSE(recorder.Open(c.file, error)) << c.file;
    if (c.reason != nullptr) {
      EXPECT_EQ(error, c.reason) << c.file;
    }
    EXPECT_FALSE(error.empty()) << c.file;
  }
}

}  // namespace
}  // namespace quillet
