// The prelude's answers as they reach a page: the items of a list box named by their paths and
// clicked in the box's order, the Select button pressed after each run of them that rises in
// the box, and nothing more once an answer cannot be given.
#include "toolkit/script/session_prelude.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/display.h"
#include "toolkit/page.h"

namespace quillet {
namespace {

constexpr int kBox = 1542;
constexpr int kSelect = 1544;

// A feed that notes the clicks and item clicks that reach the page.
class NotingFeed : public DirectFeed {
 public:
  EventError Click(Page& page, int id) override {
    fed.push_back("click " + std::to_string(id));
    return DirectFeed::Click(page, id);
  }
  EventError ClickItem(Page& page, int id, std::size_t pos) override {
    fed.push_back("item " + std::to_string(pos));
    return DirectFeed::ClickItem(page, id, pos);
  }
  std::vector<std::string> fed;
};

// A display that keeps the notices it is given.
class NoticeDisplay : public Display {
 public:
  void Run(Page&) override {}
  std::string ChooseFolder(Page&, const std::string&) override { return {}; }
  void ReportWriteFailure(const FileResult&) override {}
  void ShowNotice(const std::string& text) override { notices.push_back(text); }
  void ShowProgress(const std::string&) override {}
  void EndProgress() override {}
  void ReportFault(const std::string&, const std::string&) override {}
  std::vector<std::string> notices;
};

ScriptAction Action(ScriptVerb verb, std::vector<std::string> words) {
  ScriptAction action;
  action.verb = verb;
  for (std::string& word : words) action.args.push_back({std::move(word), false});
  return action;
}

ScriptAction Select(std::vector<std::string> paths) {
  paths.insert(paths.begin(), std::to_string(kBox));
  return Action(ScriptVerb::kSelect, std::move(paths));
}

const ScriptAction kPress = Action(ScriptVerb::kClick, {std::to_string(kSelect)});

// The file selection page listing four sources, as a Linux walk names them.
struct FilePage {
  FilePage() : page("1451") {
    page.AttachListBox(kBox, List<std::string>(std::vector<std::string>{"a.prg", "lib/b.prg",
                                                                        "lib/c.prg", "d.prg"}));
    page.AttachButton(kSelect, [] {});
    page.RunInit();
  }
  Page page;
};

SessionPrelude PreludeOf(std::vector<ScriptAction> actions, std::vector<std::string>& missing) {
  actions.insert(actions.begin(), Action(ScriptVerb::kPage, {"1451"}));
  return SessionPrelude(std::move(actions), {},
                        [&missing](int, const std::vector<std::string>& items) {
                          missing.insert(missing.end(), items.begin(), items.end());
                          return std::string();
                        });
}

TEST(SessionPrelude, ListItemsAreClickedInTheBoxOrderAndPressedInByRuns) {
  const struct {
    const char* what;
    std::vector<ScriptAction> actions;
    std::vector<std::string> fed;
    std::vector<std::string> missing;
  } cases[] = {
      {"the items of one line in the box's order, then the press",
       {Select({"d.prg", "a.prg"}), kPress},
       {"item 1", "item 4", "click 1544"},
       {}},
      {"lines that fall back in the box take a press each",
       {Select({"d.prg"}), Select({"lib/b.prg"}), Select({"lib/c.prg"}), kPress},
       {"item 4", "click 1544", "item 2", "item 3", "click 1544"},
       {}},
      {"an item named twice is clicked once",
       {Select({"a.prg", "a.prg"}), kPress},
       {"item 1", "click 1544"},
       {}},
      {"a path of another case and separator finds its item",
       {Select({"LIB\\C.PRG"}), kPress},
       {"item 3", "click 1544"},
       {}},
      {"an item no longer listed is named; with nothing found the button is left alone",
       {Select({"gone.prg"}), kPress},
       {},
       {"gone.prg"}},
  };
  for (const auto& c : cases) {
    FilePage file;
    NotingFeed feed;
    std::vector<std::string> missing;
    PreludeOf(c.actions, missing).Apply(file.page, feed);
    EXPECT_EQ(feed.fed, c.fed) << c.what;
    EXPECT_EQ(missing, c.missing) << c.what;
  }
}

// An answer the page refuses is told, and the pages after it get none of theirs.
TEST(SessionPrelude, AnAnswerThatCannotBeGivenEndsThePrelude) {
  NoticeDisplay display;
  ScopedDisplay scoped(display);
  Page options("4754");
  options.RunInit();
  FilePage file;
  std::vector<ScriptAction> actions = {Action(ScriptVerb::kPage, {"4754"}),
                                       Action(ScriptVerb::kClick, {"999"}),
                                       Action(ScriptVerb::kPage, {"1451"}), Select({"a.prg"})};
  SessionPrelude ended(std::move(actions), {}, {});
  NotingFeed feed;
  ended.Apply(options, feed);
  ASSERT_EQ(display.notices.size(), 1u);
  EXPECT_NE(display.notices[0].find("999"), std::string::npos) << display.notices[0];
  ended.Apply(file.page, feed);
  EXPECT_EQ(feed.fed, std::vector<std::string>{"click 999"});
}

}  // namespace
}  // namespace quillet
