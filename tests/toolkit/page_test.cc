// The Page model on the program's own templates: building, fixed-width fields, enabling
// rules, option groups, list boxes, combo boxes and ending a page.
#include "toolkit/page.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/text.h"
#include "toolkit/display.h"

namespace quillet {
namespace {

// The tests build pages on the program's templates, bind controls to local variables through the
// attach calls, then play the user with calls such as Toggle or EditField and check both control
// and variable. Usually RunInit comes between attaching and the first event. A refused event
// returns a message and an accepted one an empty string, while the setup mistakes tried here throw
// std::logic_error. The page-ending tests that open a page install a display which closes it at
// once, so nothing waits for input.
std::vector<std::string> Texts(const List<std::string>& list) {
  return list.Items();
}

TEST(PageBuild, TakesTemplateCaptionOrTitleAndKeepsTemplateOrder) {
  Page about("6");
  EXPECT_EQ(about.Title(), "About Quillet for Windows");
  Page options("wizard2", "Opções");
  // The name was given in lower case, so the lookup must ignore case and report the template's own
  // spelling.
  EXPECT_EQ(options.Template().key, "WIZARD2");
  EXPECT_EQ(options.Title(), "Opções");
  ASSERT_EQ(options.Controls().size(), options.Template().controls.size());
  for (std::size_t i = 0; i < options.Controls().size(); ++i) {
    const Control& control = options.Controls()[i];
    // Addresses are compared, not contents: each control has to refer to the template's own entry
    // at the same index, which also proves the order.
    EXPECT_EQ(control.tmpl, &options.Template().controls[i]);
    EXPECT_EQ(control.text, control.tmpl->text);
    EXPECT_EQ(control.enabled, !control.tmpl->disabled);
  }
}

TEST(PageBuild, PageFaultsThrow) {
  EXPECT_THROW(Page("999"), std::logic_error);
  Page page("4754");
  EXPECT_THROW(page.AttachStatic(12345), std::logic_error);                  // not on the template
  EXPECT_THROW(page.AttachStatic(4755, "x"), std::logic_error);              // a text field
  EXPECT_THROW(page.SetItems(4758, List<std::string>{}), std::logic_error);  // a check box
}

TEST(PageBuild, AttachTextsAtOnceInitTextsWhenShown) {
  Page page("500", "Quillet para Windows");
  page.AttachStatic(501, "Bem vindo");
  page.AttachGroupBox(504);  // no text of its own: the template's stays
  int runs = 0;
  // The callback is only stored here. Control 505 keeps the template's text until RunInit, and the
  // second RunInit must not run the callback again.
  page.SetInit([&] {
    ++runs;
    page.SetText(505, "Criar uma nova biblioteca");
  });
  EXPECT_EQ(page.Find(501)->text, "Bem vindo");
  EXPECT_EQ(page.Find(504)->text, "What do you want to do today?");
  EXPECT_EQ(page.Find(505)->text, "Create An New Library");
  page.RunInit();
  page.RunInit();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(page.Find(505)->text, "Criar uma nova biblioteca");
}

// A text field holds as many characters as its value is declared wide, or the value's length
// when that is longer, whatever a consumer trimmed the value to before the page was built.
struct FieldCase {
  // The variable's content when the field is attached, which may be shorter or longer than the
  // declared width.
  std::string value;
  std::size_t width;
  // The field's whole content after the edit, not single keystrokes added to what was there.
  std::string typed;
  // Expected in both the field and the variable. Its length doubles as the expected field width,
  // the larger of the value's length and the declared width: "obj/" with 8 gives 8, "abcdefgh"
  // with 5 also gives 8.
  std::string written;
};

TEST(PageTextField, TypedTextIsCutOrPaddedToTheWidth) {
  const FieldCase cases[] = {
      {"abcde", 5, "xy", "xy   "},
      {"abcde", 5, "123456789", "12345"},
      {"abcde", 5, "", "     "},
      {"", 0, "anything", ""},
      {"obj  ", 5, "out", "out  "},
      {"ab   ", 5, "aXb   ", "aXb  "},     // a character typed inside pushes the padding out
      {"abcde", 5, "abXcde", "abXcd"},     // a full field loses its last character
      {"obj/", 8, "objects", "objects "},  // trimmed since: the declared width again
      {"", 3, "anything", "any"},          // emptied since: still takes a name
      {"abcdefgh", 5, "x", "x       "},    // longer than declared: shown and kept whole
  };
  for (const FieldCase& c : cases) {
    // The page writes back into the string it is bound to, so each case works on a copy and
    // c.value stays available for comparison.
    std::string value = c.value;
    Page page("4754");
    page.AttachTextField(4755, value, c.width);
    page.RunInit();
    EXPECT_EQ(page.Find(4755)->width, c.written.size()) << c.value;
    EXPECT_EQ(page.EditField(4755, c.typed), "");
    // Editing changes only the control's own text. The variable follows when LeaveControl runs, so
    // code reading it in between still sees the old value.
    EXPECT_EQ(value, c.value) << "written back before the focus left";
    EXPECT_EQ(page.Find(4755)->field, c.written);
    EXPECT_EQ(page.LeaveControl(4755), "");
    EXPECT_EQ(value, c.written) << c.typed;
  }
}

TEST(PageTextField, ReloadTakesTheValuePaddedToTheDeclaredWidth) {
  std::string path(10, ' ');
  Page page("4754");
  page.AttachTextField(4756, path, 10);
  // The bound variable changes without the page being told, so the field goes on showing ten
  // blanks until ReloadField. The nine characters then get one blank of padding.
  path = "/work/src";
  EXPECT_EQ(page.Find(4756)->field, std::string(10, ' '));
  page.ReloadField(4756);
  EXPECT_EQ(page.Find(4756)->field, "/work/src ");
  // Typed text is cut to the ten characters of the field, which leaves "/a/much/lo".
  page.EditField(4756, "/a/much/longer/path");
  page.LeaveControl(4756);
  EXPECT_EQ(path, "/a/much/lo");
  // A reload doesn't cut as typing does: these 23 characters exceed the declared ten and are shown
  // whole.
  path = "/a/path/longer/than/ten";
  page.ReloadField(4756);
  EXPECT_EQ(page.Find(4756)->field, path);
}

TEST(PageRules, TemplateStateUntilAttachedRulesOnceBuilt) {
  bool fwh = false;
  bool flag = false;
  Page page("4754");
  page.AttachCheckBox(4767, fwh);  // disabled in the template, attached without rule
  // The empty braces stand for no action; the last argument is the enabling rule. Here the rule
  // overrides a control that might otherwise be usable.
  page.AttachCheckBox(4770, flag, {}, [] { return false; });
  page.RunInit();
  EXPECT_TRUE(page.Find(4767)->enabled);
  EXPECT_FALSE(page.Find(4768)->enabled) << "not attached: stays as the template has it";
  EXPECT_FALSE(page.Find(4770)->enabled);
  EXPECT_TRUE(page.Find(4758)->enabled) << "not attached, enabled in the template";
}

TEST(PageRules, DisabledControlRefusesTheClick) {
  bool ticked = false;
  int actions = 0;
  Page page("4754");
  // Both controls count into the same variable, so one check for zero shows that neither refused
  // event reached its action.
  page.AttachCheckBox(
      4767, ticked, [&] { ++actions; }, [] { return false; });
  page.AttachButton(
      106, [&] { ++actions; }, "Proximo", [] { return false; });
  page.RunInit();
  EXPECT_EQ(page.Toggle(4767), "control 4767 of page 4754 is disabled");
  EXPECT_EQ(page.Click(106), "control 106 of page 4754 is disabled");
  EXPECT_NE(page.Toggle(4768), "") << "disabled in the template, not attached";
  EXPECT_FALSE(ticked);
  EXPECT_EQ(actions, 0);
}

TEST(PageRules, ReEvaluatedAfterOptionsClicksTogglesAndLeaving) {
  int os = 0;
  bool recurse = false;
  bool pressed = false;
  std::string name(10, ' ');
  Page page("4754");
  // Attaching the group sets os to 1, so the rule on 4767 holds at first. Choosing 4761, the
  // second option, makes it 2 and turns the rule false.
  page.AttachOptionGroup({4760, 4761, 4762}, os);
  page.AttachCheckBox(4758, recurse);
  page.AttachTextField(4755, name, name.size());
  page.AttachButton(105, [&] { pressed = true; });
  // Each of the next four controls has a rule that depends on a different event: choosing an
  // option, toggling, clicking, and leaving a text field. The rules read plain local variables, so
  // a change shows only once the page evaluates them again.
  page.AttachCheckBox(4767, recurse, {}, [&] { return os == 1; });
  page.AttachCheckBox(4768, recurse, {}, [&] { return !recurse; });
  page.AttachCheckBox(4769, recurse, {}, [&] { return !pressed; });
  page.AttachButton(106, {}, {}, [&] { return Trim(name) != ""; });
  page.RunInit();
  EXPECT_FALSE(page.Find(106)->enabled);

  page.ChooseOption(4761);
  EXPECT_FALSE(page.Find(4767)->enabled);
  page.Toggle(4758);
  EXPECT_FALSE(page.Find(4768)->enabled);
  page.Click(105);
  EXPECT_FALSE(page.Find(4769)->enabled);
  page.EditField(4755, "proj");
  EXPECT_FALSE(page.Find(106)->enabled) << "typing alone does not re-evaluate";
  // Leaving has to write the text back before the rules run, because the rule on 106 reads the
  // variable and not the field.
  page.LeaveControl(4755);
  EXPECT_TRUE(page.Find(106)->enabled);
}

TEST(PageOptions, GroupStartsAtOneAndCountsInIdOrder) {
  int task = 0;
  Page page("500");
  // Attaching alone moves task from 0 to 1, before RunInit. Values then follow the position among
  // the ids: 509 is the fifth from 505 and gives 5, 506 gives 2.
  page.AttachOptionGroup({505, 506, 507, 508, 509}, task);
  EXPECT_EQ(task, 1);
  page.RunInit();
  page.ChooseOption(509);  // shown third from the top, but task 5
  EXPECT_EQ(task, 5);
  page.ChooseOption(506);
  EXPECT_EQ(task, 2);
  EXPECT_EQ(page.ChooseOption(515), "control 515 is a push button, not an option");
}

TEST(PageButtons, ClickRunsTheActionAndRefusesOtherKinds) {
  int clicks = 0;
  Page page("4754");
  page.AttachPictureButton(4757, "BMPFOL", [&] { ++clicks; });
  page.AttachButton(107, [&] { ++clicks; });
  page.RunInit();
  EXPECT_EQ(page.Click(4757), "");
  EXPECT_EQ(page.Click(107), "");
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(page.Find(4757)->picture, "BMPFOL");
  // A control of the wrong kind and an id absent from the page are refused with different
  // messages, and neither throws.
  EXPECT_EQ(page.Click(4758), "control 4758 is a check box, not a push button");
  EXPECT_EQ(page.Click(9999), "control 9999 is not on page 4754");
}

class PageListBox : public ::testing::Test {
 protected:
  void SetUp() override {
    page.AttachListBox(1542, left, [&] { ++left_changes; });
    // This box starts empty on purpose: the change callback test needs a box without items.
    page.AttachListBox(1543, List<std::string>{}, [&] { ++right_changes; });
    page.RunInit();
  }

  List<std::string> left{"a.prg", "b.prg", "c.c"};
  int left_changes = 0;
  int right_changes = 0;
  // Declared last, so it is destroyed first, while the list and the counters its callbacks use
  // still exist.
  Page page{"1451"};
};

TEST_F(PageListBox, ClicksToggleAndTextsComeTopToBottom) {
  EXPECT_EQ(page.SelectedCount(1542), 0u);
  // Items count from 1. The clicks mark 3, 1 and 2, then unmark 2, which leaves 1 and 3. The texts
  // come in list order, not click order, and the callback runs for the unmarking too, hence four
  // changes.
  page.ClickItem(1542, 3);
  page.ClickItem(1542, 1);
  page.ClickItem(1542, 2);
  page.ClickItem(1542, 2);
  EXPECT_EQ(Texts(page.SelectedTexts(1542)), (std::vector<std::string>{"a.prg", "c.c"}));
  EXPECT_EQ(page.SelectedCount(1542), 2u);
  EXPECT_EQ(left_changes, 4);
  EXPECT_EQ(page.ClickItem(1542, 4), "list box 1542 has no item 4");
  EXPECT_EQ(page.ClickItem(1542, 0), "list box 1542 has no item 0");
}

TEST_F(PageListBox, TheBoxShowsTheListItselfAndSetItemsClearsTheMarks) {
  page.SelectItem(1542, 1);
  page.SelectItem(1542, 2);
  page.SelectItem(1542, 1, false);
  EXPECT_EQ(Texts(page.SelectedTexts(1542)), (std::vector<std::string>{"b.prg"}));
  // The item is added through the test's own list, with no call to the page. The box must share
  // that list, and the mark on "b.prg" must survive its growth.
  left.Append("d.prg");
  EXPECT_EQ(page.ItemCount(1542), 4u) << "the box shows the list, as every holder sees it";
  EXPECT_TRUE(page.Items(1542).SameAs(left));
  page.SelectItem(1542, 4);
  EXPECT_EQ(Texts(page.SelectedTexts(1542)), (std::vector<std::string>{"b.prg", "d.prg"}));
  // Setting the very same list again still clears the marks.
  page.SetItems(1542, left);
  EXPECT_EQ(page.SelectedCount(1542), 0u);
  // SelectItem is called by program code, so a bad position throws; ClickItem stands for the user
  // and returns a message instead.
  EXPECT_THROW(page.SelectItem(1542, 5), std::logic_error);
}

// An ended page drops its hold on the lists it showed; the lists themselves stay as they are
// for their other holders.
TEST_F(PageListBox, AnEndedPageLetsGoOfItsLists) {
  page.SelectItem(1542, 2);
  page.End();
  EXPECT_EQ(page.ItemCount(1542), 0u);
  EXPECT_EQ(page.SelectedCount(1542), 0u);
  EXPECT_EQ(Texts(left), (std::vector<std::string>{"a.prg", "b.prg", "c.c"}));
}

TEST_F(PageListBox, ChangeCallbackRunsOnlyForABoxWithItems) {
  page.RunChange(1543);
  EXPECT_EQ(right_changes, 0);
  // Filling the box doesn't run the callback by itself: the count of 1 below comes from the
  // RunChange that follows.
  page.SetItems(1543, List<std::string>{"x.prg"});
  page.RunChange(1543);
  EXPECT_EQ(right_changes, 1);
  page.RunChange(1542);
  EXPECT_EQ(left_changes, 1);
}

TEST(PageComboBox, CallbackRunsOnlyWhenTheEntryChanges) {
  int position = 1;
  int changes = 0;
  Page page("2");
  page.AttachComboBox(5001, List<std::string>{"main.prg", "util.prg"}, position,
                      [&] { ++changes; });
  page.RunInit();
  // Entry 1 is already current, so the pick is accepted with an empty message but the callback
  // stays silent.
  EXPECT_EQ(page.PickEntry(5001, 1), "");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(page.PickEntry(5001, 2), "");
  EXPECT_EQ(position, 2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(page.PickEntry(5001, 2), "");
  EXPECT_EQ(changes, 1);
  // A position past the end is refused and leaves the bound variable at the last valid pick.
  EXPECT_EQ(page.PickEntry(5001, 3), "combo box 5001 has no entry 3");
  EXPECT_EQ(position, 2);
}

// Records what the page asks of its display.
class RecordingDisplay : public Display {
 public:
  // Plays a page's whole showing in one call: it is initialised, its key recorded, then closed as
  // if by Esc. Activate can therefore return without any input.
  void Run(Page& page) override {
    page.RunInit();
    shown.push_back(page.Template().key);
    page.Escape();
  }
  // Echoing the title lets a test see that the page passed it on to the display and handed back
  // the answer.
  std::string ChooseFolder(Page&, const std::string& title) override { return "chosen " + title; }
  void ReportWriteFailure(const FileResult&) override {}
  void ShowNotice(const std::string&) override {}
  void ShowProgress(const std::string&) override {}
  void EndProgress() override {}
  void ReportFault(const std::string&, const std::string&) override {}
  std::vector<std::string> shown;
};

TEST(PageEnd, EscAndEndCloseThePageAndRefuseFurtherEvents) {
  RecordingDisplay display;
  // Declared after the display it refers to, so it goes out of scope first.
  ScopedDisplay scoped(display);
  bool ticked = false;
  Page page("4754");
  page.AttachCheckBox(4758, ticked);
  EXPECT_EQ(page.ChooseFolder("Select Directory..."), "chosen Select Directory...");
  page.Activate();
  EXPECT_EQ(display.shown, std::vector<std::string>{"4754"});
  EXPECT_TRUE(page.Ended());
  EXPECT_EQ(page.Toggle(4758), "page 4754 has ended");
  EXPECT_FALSE(ticked);
}

TEST(PageEnd, ANavigationButtonEndsItsPageBeforeTheNextOpens) {
  RecordingDisplay display;
  ScopedDisplay scoped(display);
  Page first("500");
  bool first_ended_when_next_shown = false;
  first.AttachButton(515, [&] {
    first.End();
    Page next("4754");
    // Sampled inside the action, before the next page is shown. A check made only after the click
    // couldn't tell which of the two came first.
    first_ended_when_next_shown = first.Ended();
    next.Activate();
  });
  first.RunInit();
  EXPECT_EQ(first.Click(515), "");
  EXPECT_TRUE(first_ended_when_next_shown);
  EXPECT_EQ(display.shown, std::vector<std::string>{"4754"});
}

TEST(PageEnd, TheEndListenerRunsOnceWhenThePageFirstEnds) {
  // Either way of ending may come first. Both are then called again, and the count must stay at 1.
  for (const bool by_escape : {false, true}) {
    Page page("4754");
    int heard = 0;
    page.SetEndListener([&] { ++heard; });
    page.RunInit();
    if (by_escape) {
      page.Escape();
    } else {
      page.End();
    }
    page.End();
    page.Escape();
    EXPECT_EQ(heard, 1) << (by_escape ? "Esc" : "End");
  }
}

}  // namespace
}  // namespace quillet
