// Dialog templates: lookup, template order, the tabled controls and their geometry.
#include "resources/templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace quillet {
namespace {

using enum ControlKind;

// The whole key has to match, as text: "0500" is not taken for 500, and neither the shorter
// "WIZARD" nor the longer "wizard22" finds WIZARD2. Letter case is ignored, but the template found
// keeps its key as stored.
TEST(Templates, FoundByNumberOrByNameInAnyCase) {
  struct Case {
    const char* key;
    const char* found;  // nullptr: no template
  };
  const Case cases[] = {
      {"500", "500"},
      {"6", "6"},
      {"4754", "4754"},
      {"WIZARD2", "WIZARD2"},
      {"wizard2", "WIZARD2"},
      {"WiZaRd2", "WIZARD2"},
      {"1451", "1451"},
      {"1541", "1541"},
      {"2", "2"},
      {"400", "400"},
      {"", nullptr},
      {"WIZARD", nullptr},
      {"wizard22", nullptr},
      {"1", nullptr},
      {"0500", nullptr},
      {"MAIN", nullptr},
  };
  for (const Case& c : cases) {
    const DialogTemplate* t = FindTemplate(c.key);
    if (c.found == nullptr) {
      EXPECT_EQ(t, nullptr) << c.key;
    } else {
      // This has to be an ASSERT, because the next line reads through the pointer.
      ASSERT_NE(t, nullptr) << c.key;
      EXPECT_EQ(t->key, c.found);
    }
  }
}

// The rows stand in the order of AllTemplates and are matched by position, so a template that is
// added or moved needs the same change here. 1451 and 1541 are two templates with the same caption
// and size; only the key tells them apart at this level.
TEST(Templates, CaptionsSizesAndFrames) {
  struct Case {
    const char* key;
    const char* caption;
    int w, h;
    bool system_modal;
  };
  const Case cases[] = {
      {"500", "Quillet For Windows", 314, 227, true},
      {"6", "About Quillet for Windows", 166, 126, false},
      {"4754", "Init Options", 321, 187, false},
      {"WIZARD2", "Velmor Options and Paths", 301, 209, false},
      {"1451", "Select Files", 448, 181, false},
      {"1541", "Select Files", 448, 181, false},
      {"2", "", 264, 153, false},
      {"400", "Install New Library", 227, 129, false},
  };
  const std::vector<DialogTemplate>& all = AllTemplates();
  // Equal sizes are required before the loop, which uses one index for both arrays and would
  // otherwise run past the end of cases.
  ASSERT_EQ(all.size(), std::size(cases));
  for (std::size_t i = 0; i < all.size(); ++i) {
    const DialogTemplate& t = all[i];
    EXPECT_EQ(t.key, cases[i].key);
    EXPECT_EQ(t.caption, cases[i].caption) << t.key;
    EXPECT_EQ(t.w, cases[i].w) << t.key;
    EXPECT_EQ(t.h, cases[i].h) << t.key;
    EXPECT_EQ(t.system_modal, cases[i].system_modal) << t.key;
    EXPECT_EQ(t.font, "MS Sans Serif") << t.key;
    EXPECT_EQ(t.font_points, 8) << t.key;
  }
}

// A vector keeps both the order and repeated ids, such as the two -1 controls of template 6; a set
// would lose both.
std::vector<int> Ids(const DialogTemplate& t) {
  std::vector<int> ids;
  for (const ControlTemplate& c : t.controls) ids.push_back(c.id);
  return ids;
}

// The order is compared as well as the ids. 1451 and 1541 share most of their ids, but 1451 has
// 1550 in addition and ends with 1548, 1549, where 1541 ends with 1549, 1548.
TEST(Templates, ControlsInTemplateOrder) {
  struct Case {
    const char* key;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {"500", {503, 501, 505, 506, 507, 508, 502, 513, 514, 515, 504, 509}},
      {"6", {-1, -1, 101}},
      {"4754", {4771, 4755, 4772, 4756, 4757, 4758, 4759, 4760, 4761, 4762, 4763,
                4764, 4765, 4766, 4767, 4768, 4769, 4770, 105,  107,  106}},
      {"WIZARD2", {4867, 4855, 4868, 4856, 4870, 4871, 4857, 4858, 4859, 4860,
                   4861, 4862, 4863, 4866, 4864, 4869, 4865, 4512, 119,  120}},
      {"1451", {1542, 1543, 1544, 1545, 1546, 1547, 1550, 1548, 1549}},
      {"1541", {1542, 1543, 1544, 1545, 1546, 1547, 1549, 1548}},
      {"2", {5000, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 1550, 1548}},
  };
  for (const Case& c : cases) {
    const DialogTemplate* t = FindTemplate(c.key);
    ASSERT_NE(t, nullptr) << c.key;
    EXPECT_EQ(Ids(*t), c.ids) << c.key;
  }
}

// A sample of controls is compared field by field, while the order test covers the id lists. An
// ampersand in a text is part of the stored string and marks the next letter as the access key, so
// "S&elect All" answers to E. The same id can differ between templates: 1549 is "&Next" in 1451
// and "&Prev" in 1541, which is why each row names its template.
TEST(Templates, TabledControls) {
  struct Case {
    const char* key;
    int id;
    ControlKind kind;
    const char* text;
    int x, y, w, h;
    bool disabled;
  };
  const Case cases[] = {
      {"500", 503, kPicture, "", 12, 69, 163, 115, false},
      {"500", 502, kStatic,
       "The easyest way to create your make files for Velmor and/or FWH Applications", 42, 33, 120,
       28, false},
      {"500", 508, kOption, "View inslated library", 190, 150, 110, 12, false},
      {"500", 504, kGroupBox, "What do you want to do today?", 182, 61, 125, 105, false},
      {"500", 513, kPushButton, "&About", 42, 203, 52, 11, false},
      {"6", 101, kPushButton, "&OK", 58, 102, 50, 14, false},
      {"4754", 4755, kTextField, "", 121, 11, 130, 12, false},
      {"4754", 4757, kPictureButton, "", 265, 30, 12, 11, false},
      {"4754", 4761, kOption, "&OS/2", 40, 101, 41, 12, false},
      {"4754", 4763, kGroupBox, "Select Compiler", 130, 70, 65, 72, false},
      {"4754", 4770, kCheckBox, "Use &Minigui", 228, 133, 60, 12, true},
      {"4754", 107, kPushButton, "&Prev", 120, 160, 50, 14, false},
      {"WIZARD2", 4855, kTextField, "", 98, 12, 150, 11, true},
      {"WIZARD2", 4856, kTextField, "", 98, 27, 150, 11, false},
      {"WIZARD2", 4860, kCheckBox, "&Suppress line number information", 163, 82, 125, 12, false},
      {"WIZARD2", 4512, kPushButton, "&Prev", 67, 183, 50, 14, false},
      {"WIZARD2", 119, kPushButton, "&Cancel", 137, 183, 50, 14, false},
      {"1451", 1542, kListBox, "Source Files", 13, 17, 169, 131, false},
      {"1451", 1548, kPushButton, "&Cancel", 197, 165, 50, 14, false},
      {"1451", 1549, kPushButton, "&Next", 278, 165, 50, 14, false},
      {"1541", 1543, kListBox, "Selected Files", 263, 17, 169, 131, false},
      {"1541", 1546, kPushButton, "S&elect All", 193, 97, 50, 14, false},
      {"1541", 1549, kPushButton, "&Prev", 282, 165, 50, 14, false},
      {"1541", 1548, kPushButton, "&Done", 363, 165, 50, 14, false},
      {"2", 5001, kComboBox, "", 75, 10, 75, 45, false},
      {"2", 5003, kCheckBox, "WinXP Style", 5, 50, 85, 11, true},
      {"2", 5005, kListBox, "", 150, 65, 61, 51, true},
      {"2", 5007, kPushButton, "<- Remove", 85, 95, 50, 14, true},
      {"2", 1548, kPushButton, "Gen Save", 145, 130, 50, 14, false},
  };
  for (const Case& c : cases) {
    const DialogTemplate* t = FindTemplate(c.key);
    ASSERT_NE(t, nullptr) << c.key;
    // Find searches one template only, so an id is looked up in the template that the row names.
    const ControlTemplate* control = t->Find(c.id);
    ASSERT_NE(control, nullptr) << c.key << " " << c.id;
    // The label is built once and added to each check below, since a failure would otherwise not
    // tell which row it came from.
    const std::string where = std::string(c.key) + " " + std::to_string(c.id);
    EXPECT_EQ(control->kind, c.kind) << where;
    EXPECT_EQ(control->text, c.text) << where;
    EXPECT_EQ(control->x, c.x) << where;
    EXPECT_EQ(control->y, c.y) << where;
    EXPECT_EQ(control->w, c.w) << where;
    EXPECT_EQ(control->h, c.h) << where;
    EXPECT_EQ(control->disabled, c.disabled) << where;
  }
}

// Which controls carry each style: any other control carrying one is a fault too.
TEST(Templates, StylesSitOnTheirControlsOnly) {
  using Marked = std::set<std::pair<std::string, int>>;
  // The sets hold pairs of key and id because an id alone is ambiguous: 1542 and 1543 occur in
  // both file selection templates. A control that gains or loses a style has to be changed here
  // too.
  const Marked disabled = {{"4754", 4767},    {"4754", 4768}, {"4754", 4769}, {"4754", 4770},
                           {"WIZARD2", 4855}, {"2", 5002},    {"2", 5003},    {"2", 5004},
                           {"2", 5005},       {"2", 5006},    {"2", 5007}};
  const Marked group_start = {{"4754", 4760}, {"4754", 4764}};
  // The long sentence on the first page is the one text that wraps; its control is 28 high,
  // against 12 for a single-line option.
  const Marked wraps = {{"500", 502}};
  const Marked vscroll = {{"1451", 1542}, {"1451", 1543}, {"1541", 1542}, {"1541", 1543},
                          {"2", 5001},    {"2", 5004},    {"2", 5005}};
  for (const DialogTemplate& t : AllTemplates()) {
    for (const ControlTemplate& c : t.controls) {
      const std::pair<std::string, int> at{t.key, c.id};
      const std::string where = t.key + " " + std::to_string(c.id);
      // Comparing the flag with membership checks both directions at once: a listed control
      // without the style fails, and so does an unlisted control that has it.
      EXPECT_EQ(c.disabled, disabled.count(at) == 1) << where;
      EXPECT_EQ(c.group_start, group_start.count(at) == 1) << where;
      EXPECT_EQ(c.wraps, wraps.count(at) == 1) << where;
      EXPECT_EQ(c.vscroll, vscroll.count(at) == 1) << where;
      // Every text field scrolls horizontally, and so do the main file page's list boxes.
      const bool hscroll = c.kind == kTextField || (t.key == "2" && (c.id == 5004 || c.id == 5005));
      EXPECT_EQ(c.hscroll, hscroll) << where;
      // Both -1 controls of the about box must be centred, since they share the pair that is
      // tested here.
      EXPECT_EQ(c.centred, t.key == "6" && c.id == -1) << where;
    }
  }
}

// The two texts share the id -1, so they are reached by position; Find would return only the first
// of them. The size is required beforehand to keep the indexing within the vector.
TEST(Templates, AboutBoxCreditsAndTitle) {
  const DialogTemplate* about = FindTemplate("6");
  ASSERT_NE(about, nullptr);
  ASSERT_EQ(about->controls.size(), 3u);
  const std::string& credits = about->controls[0].text;
  // One line feed separates two lines, so the count is 1 for a text of two lines.
  EXPECT_EQ(std::count(credits.begin(), credits.end(), '\n'), 1) << "two lines";
  EXPECT_NE(credits.find("Quillet"), std::string::npos);
  EXPECT_NE(credits.find("licence"), std::string::npos);
  EXPECT_EQ(about->controls[1].text, "Quillet For Windows");
}

// Positions are relative to the template, and a control may touch the right or bottom edge but not
// cross it. For 1543 in template 1451 the right edge is 263 + 169 = 432, within the width of 448;
// for its buttons the bottom edge is 165 + 14 = 179, within the height of 181.
TEST(Templates, EveryControlLiesInsideItsTemplateWithAnIdOfItsOwn) {
  for (const DialogTemplate& t : AllTemplates()) {
    std::set<int> seen;
    for (const ControlTemplate& c : t.controls) {
      const std::string where = t.key + " " + std::to_string(c.id);
      EXPECT_GE(c.x, 0) << where;
      EXPECT_GE(c.y, 0) << where;
      EXPECT_GT(c.w, 0) << where;
      EXPECT_GT(c.h, 0) << where;
      EXPECT_LE(c.x + c.w, t.w) << where;
      EXPECT_LE(c.y + c.h, t.h) << where;
      // The id -1 is exempt because it may repeat, as it does in the about box. For other ids
      // insert reports false in second when the id is already in the set, and a repeat would leave
      // Find with two candidates.
      if (c.id != -1) {
        EXPECT_TRUE(seen.insert(c.id).second) << "id twice: " << where;
      }
    }
  }
}

TEST(Templates, FindGivesNullForAnIdNotInTheTemplate) {
  const DialogTemplate* t = FindTemplate("1541");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Find(1550), nullptr);  // only the application variant has it
  EXPECT_EQ(t->Find(-1), nullptr);
  // With two controls of id -1, Find returns the first. Comparing addresses also shows that both
  // FindTemplate calls lead to the same stored template and that Find points into it rather than
  // at a copy.
  EXPECT_EQ(FindTemplate("6")->Find(-1), &FindTemplate("6")->controls[0]);
}

}  // namespace
}  // namespace quillet
