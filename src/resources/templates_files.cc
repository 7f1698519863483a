// Templates of the file selection page (1451 application, 1541 library) and the main file
// page (2).
#include <utility>

#include "resources/template_groups.h"

namespace quillet {

using enum ControlKind;

// The six rows built first are shared by both variants, so ids 1542 to 1547 mean the same on
// either page. The buttons of the bottom row are appended afterwards and therefore come last in
// the control order.
DialogTemplate FileSelectionTemplate(bool library) {
  // The list boxes carry names in the template that they never display.
  std::vector<ControlTemplate> controls = {
      Row(1542, kListBox, "Source Files", 13, 17, 169, 131, kVScroll),
      Row(1543, kListBox, "Selected Files", 263, 17, 169, 131, kVScroll),
      Row(1544, kPushButton, "&Select ->", 193, 39, 50, 14),
      Row(1545, kPushButton, "<- &Remove", 193, 68, 50, 14),
      Row(1546, kPushButton, "S&elect All", 193, 97, 50, 14),
      Row(1547, kPushButton, "Remove &All", 193, 126, 50, 14),
  };
  // The ids of the bottom row change meaning with the variant: 1548 is Done for a library but
  // Cancel for an application, and 1549 is Prev for a library but Next for an application. A
  // handler has to know which template is shown, as the id alone does not tell.
  if (library) {
    controls.push_back(Row(1549, kPushButton, "&Prev", 282, 165, 50, 14));
    controls.push_back(Row(1548, kPushButton, "&Done", 363, 165, 50, 14));
  } else {
    controls.push_back(Row(1550, kPushButton, "&Prev", 120, 165, 50, 14));
    controls.push_back(Row(1548, kPushButton, "&Cancel", 197, 165, 50, 14));
    controls.push_back(Row(1549, kPushButton, "&Next", 278, 165, 50, 14));
  }
  return DialogTemplate{.key = library ? "1541" : "1451",
                        .caption = "Select Files",
                        .w = 448,
                        .h = 181,
                        .controls = std::move(controls)};
}

// Prev is 1550, as on the application variant of the file selection page, but 1548 is the "Gen
// Save" button here, not Cancel. Rows 5002 to 5007 start disabled, so at first only the drop-down
// list and the two bottom buttons can be used.
DialogTemplate MainFileTemplate() {
  return DialogTemplate{
      .key = "2",
      .caption = "",
      .w = 264,
      .h = 153,
      .controls = {
          Row(5000, kStatic, "Select Main File", 5, 10, 62, 11),
          // A drop-down list: its height of 45 is the height of the opened list.
          Row(5001, kComboBox, "", 75, 10, 75, 45, kVScroll),
          Row(5002, kCheckBox, "Use Resources", 5, 30, 80, 12, kDisabled),
          Row(5003, kCheckBox, "WinXP Style", 5, 50, 85, 11, kDisabled),
          Row(5004, kListBox, "", 5, 65, 67, 51, kVScroll | kHScroll | kDisabled),
          Row(5005, kListBox, "", 150, 65, 61, 51, kVScroll | kHScroll | kDisabled),
          Row(5006, kPushButton, "Select ->", 85, 70, 50, 14, kDisabled),
          Row(5007, kPushButton, "<- Remove", 85, 95, 50, 14, kDisabled),
          Row(1550, kPushButton, "&Prev", 68, 130, 50, 14),
          Row(1548, kPushButton, "Gen Save", 145, 130, 50, 14),
      }};
}

}  // namespace quillet
