// The input dispatcher without a display: each action on each kind of control becomes its
// operation, a field typed into is written back before anything else happens on the page, and
// input that the table or the page refuses reaches nothing.
#include "toolkit/input_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

using In = ControlInput::Kind;

// A feed that notes every operation that reaches it, then passes it to the page.
class NotingFeed : public DirectFeed {
 public:
  // The page call is an argument of Note, so the page has already acted when the entry is added.
  // An operation the page refuses is therefore noted too.
  EventError Click(Page& page, int id) override { return Note("click", id, page.Click(id)); }
  EventError Toggle(Page& page, int id) override { return Note("check", id, page.Toggle(id)); }
  EventError ChooseOption(Page& page, int id) override {
    return Note("option", id, page.ChooseOption(id));
  }
  // The entry leaves the text out, so a case that types "n" and then "ne" sees "edit 4755" twice.
  EventError EditField(Page& page, int id, std::string_view text) override {
    return Note("edit", id, page.EditField(id, text));
  }
  EventError LeaveControl(Page& page, int id) override {
    return Note("leave", id, page.LeaveControl(id));
  }
  EventError ClickItem(Page& page, int id, std::size_t pos) override {
    return Note("item", id, page.ClickItem(id, pos));
  }
  EventError PickEntry(Page& page, int id, std::size_t pos) override {
    return Note("pick", id, page.PickEntry(id, pos));
  }
  // The page's Escape gives no error to pass on, so the entry is added directly, and it carries no
  // id.
  void Escape(Page& page) override {
    fed.push_back("esc");
    page.Escape();
  }
  std::vector<std::string> fed;

 private:
  // The page's answer is returned unchanged, so the dispatcher gets the same refusal as it would
  // without the notes.
  EventError Note(const char* what, int id, EventError error) {
    fed.push_back(std::string(what) + " " + std::to_string(id));
    return error;
  }
};

// The initial options page with a field, a check box, an option group, a push button that
// notes the field's value when pressed, a picture button, and an unattached label.
struct OptionsPage {
  // The body runs after the member initializers, so the page attaches to a name that is already
  // "old". The actions capture this and the controls write into the members, so an instance must
  // stay at its address while its page is in use.
  OptionsPage() : page("4754") {
    page.AttachTextField(4755, name, 8);
    page.AttachTextField(4756, path, 8);
    page.AttachCheckBox(4758, recurse);
    // The condition that always gives false keeps this box disabled, which gives one case a
    // refusal that comes from the page and not from the dispatcher.
    page.AttachCheckBox(4769, kolt, {}, [] { return false; });
    page.AttachOptionGroup({4760, 4761, 4762}, os);
    // The value is copied at the moment of the press, which shows whether the field was written
    // back before the action ran.
    page.AttachButton(106, [this] { seen_by_next = name; });
    page.AttachPictureButton(4757, "BMPFOL", [this] { ++folder_presses; });
    page.RunInit();
  }
  Page page;
  std::string name = "old";
  std::string path;
  bool recurse = false;
  bool kolt = false;
  int os = 0;
  std::string seen_by_next;
  int folder_presses = 0;
};

struct DispatchCase {
  const char* what;
  // Each input is written as kind, control id, position and text. Trailing parts are left out
  // where the kind has no use for them, so typing gives position 0 before its text.
  std::vector<ControlInput> inputs;
  std::vector<std::string> fed;  // the operations that reached the feed, in order
  const char* refusal;           // part of the last input's refusal; "" when it was taken
};

TEST(InputDispatch, EachActionOnEachKindOfControl) {
  // A refusal can come before or after the feed. Control 999 is stopped by the dispatcher and
  // leaves the list empty, while the disabled 4769 gets as far as the page and leaves "check 4769"
  // beside its refusal.
  const DispatchCase cases[] = {
      {"a press on a push button clicks it", {{In::kPress, 106}}, {"click 106"}, ""},
      {"a press on a picture button clicks it", {{In::kPress, 4757}}, {"click 4757"}, ""},
      {"a press on a check box toggles it", {{In::kPress, 4758}}, {"check 4758"}, ""},
      {"a press on an option chooses it", {{In::kPress, 4761}}, {"option 4761"}, ""},
      {"typing puts the text into the field only",
       {{In::kEdit, 4755, 0, "new"}},
       {"edit 4755"},
       ""},
      {"leaving a field typed into writes it back once",
       {{In::kEdit, 4755, 0, "n"}, {In::kEdit, 4755, 0, "ne"}, {In::kLeave, 4755}},
       {"edit 4755", "edit 4755", "leave 4755"},
       ""},
      {"a field left by hand is not written back again by the next press",
       {{In::kEdit, 4755, 0, "new"}, {In::kLeave, 4755}, {In::kPress, 106}},
       {"edit 4755", "leave 4755", "click 106"},
       ""},
      {"a press writes the field typed into back first",
       {{In::kEdit, 4755, 0, "new"}, {In::kPress, 106}},
       {"edit 4755", "leave 4755", "click 106"},
       ""},
      {"typing into another field writes the first one back",
       {{In::kEdit, 4755, 0, "new"}, {In::kEdit, 4756, 0, "src"}},
       {"edit 4755", "leave 4755", "edit 4756"},
       ""},
      {"Esc writes the field typed into back, then ends the page",
       {{In::kEdit, 4755, 0, "new"}, {In::kEscape}},
       {"edit 4755", "leave 4755", "esc"},
       ""},
      {"leaving a control the page did not attach is nothing", {{In::kLeave, 4767}}, {}, ""},
      {"a group box takes no focus", {{In::kLeave, 4763}}, {}, "takes no focus"},
      {"a static text takes no press",
       {{In::kPress, 4771}},
       {},
       "control 4771 is a static text and takes no press"},
      {"a check box takes no typing", {{In::kEdit, 4758, 0, "x"}}, {}, "takes no typing"},
      {"a button takes no list item", {{In::kItem, 106, 1}}, {}, "takes no item click"},
      {"a control the page lacks", {{In::kPress, 999}}, {}, "control 999 is not on page 4754"},
      {"the page's own refusal is returned",
       {{In::kPress, 4769}},
       {"check 4769"},
       "control 4769 of page 4754 is disabled"},
      {"nothing reaches a page that has ended, not even Esc",
       {{In::kEscape}, {In::kEscape}},
       {"esc"},
       "page 4754 has ended"},
  };
  for (const DispatchCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Page, feed and dispatcher are new for each case, since an ended page or a field still
    // waiting to be written back would change the next one.
    OptionsPage options;
    NotingFeed feed;
    InputDispatch dispatch(options.page, feed);
    EventError last;
    // Only the last answer is kept. An earlier input that was refused shows only through the list
    // of operations.
    for (const ControlInput& input : c.inputs) last = dispatch.Take(input);
    EXPECT_EQ(feed.fed, c.fed);
    // The empty refusal needs its own branch, because a search for an empty text succeeds in any
    // string and would let a refused input pass.
    if (*c.refusal == '\0') {
      EXPECT_EQ(last, "");
    } else {
      EXPECT_NE(last.find(c.refusal), std::string::npos) << last;
    }
  }
}

TEST(InputDispatch, WhatTheOperationsDoToThePage) {
  OptionsPage options;
  NotingFeed feed;
  InputDispatch dispatch(options.page, feed);
  dispatch.Take({In::kEdit, 4755, 0, "invoice"});
  // Typing alone leaves the bound variable as it was; the text waits in the field, which
  // PendingField names, until the field is left.
  EXPECT_EQ(options.name, "old");
  EXPECT_EQ(dispatch.PendingField(), 4755);
  dispatch.Take({In::kPress, 106});
  // The field is 8 wide, so the 7 letters of "invoice" come back with one space added.
  EXPECT_EQ(options.seen_by_next, "invoice ") << "the button's action sees what was typed";
  // With nothing left to write back the pending field is -1.
  EXPECT_EQ(dispatch.PendingField(), -1);
  dispatch.Take({In::kPress, 4758});
  dispatch.Take({In::kPress, 4762});
  dispatch.Take({In::kPress, 4757});
  EXPECT_TRUE(options.recurse);
  // The group stores the place of the chosen option counted from 1: 4762 is the third of its three
  // ids, so os goes from 0 to 3.
  EXPECT_EQ(options.os, 3);
  EXPECT_EQ(options.folder_presses, 1);
}

TEST(InputDispatch, ListItemsAndComboEntries) {
  Page page("2");
  List<std::string> candidates{"main.prg", "util.prg"};
  int position = 1;
  int picks = 0;
  page.AttachComboBox(5001, candidates, position, [&] { ++picks; });
  page.AttachListBox(5004, List<std::string>{"a.rc", "b.rc"});
  page.RunInit();
  NotingFeed feed;
  InputDispatch dispatch(page, feed);
  // Positions count from 1 here as well, so item 2 is "b.rc" and entry 2 is "util.prg".
  EXPECT_EQ(dispatch.Take({In::kItem, 5004, 2}), "");
  EXPECT_EQ(dispatch.Take({In::kPick, 5001, 2}), "");
  EXPECT_NE(dispatch.Take({In::kPick, 5004, 1}), "") << "a list box has no entries to pick";
  // The refused pick on the list box is absent, so it was stopped before the feed.
  EXPECT_EQ(feed.fed, (std::vector<std::string>{"item 5004", "pick 5001"}));
  EXPECT_EQ(page.SelectedTexts(5004).Items(), std::vector<std::string>{"b.rc"});
  EXPECT_EQ(position, 2);
  // The callback ran for the accepted pick alone; neither RunInit nor the refused pick called it.
  EXPECT_EQ(picks, 1);
}

}  // namespace
}  // namespace quillet
