// Templates of the initial options page (4754) and the compiler options page (WIZARD2).
#include "resources/template_groups.h"

namespace quillet {

using enum ControlKind;

// The order of the rows matters for the two sets of options. The first option after each group
// box, 4760 and 4764, carries kGroupStart and the two after it do not, so an option added to a set
// belongs directly behind its siblings, without the flag.
DialogTemplate InitOptionsTemplate() {
  // Each group box is only a frame drawn around its options by position: "Select Os" spans x 30 to
  // 95 and y 71 to 143, and its last option ends at y 133. A fourth option at the same step of 20
  // would need a taller frame. The check boxes 4767 to 4770 start disabled.
  return DialogTemplate{.key = "4754",
                        .caption = "Init Options",
                        .w = 321,
                        .h = 187,
                        .controls = {
                            Row(4771, kStatic, "Make File Name", 11, 11, 75, 8),
                            Row(4755, kTextField, "", 121, 11, 130, 12, kHScroll),
                            Row(4772, kStatic, "Start directory for source", 11, 31, 90, 8),
                            Row(4756, kTextField, "", 121, 31, 130, 12, kHScroll),
                            Row(4757, kPictureButton, "", 265, 30, 12, 11),
                            Row(4758, kCheckBox, "Recurse Directory", 11, 50, 120, 12),
                            Row(4759, kGroupBox, "Select Os", 30, 71, 65, 72),
                            Row(4760, kOption, "&Win32", 40, 81, 40, 12, kGroupStart),
                            Row(4761, kOption, "&OS/2", 40, 101, 41, 12),
                            Row(4762, kOption, "&Linux", 40, 121, 40, 12),
                            Row(4763, kGroupBox, "Select Compiler", 130, 70, 65, 72),
                            Row(4764, kOption, "&Bcc55", 140, 81, 40, 12, kGroupStart),
                            Row(4765, kOption, "&Msvc", 141, 101, 40, 12),
                            Row(4766, kOption, "&Gcc", 140, 121, 40, 12),
                            Row(4767, kCheckBox, "Use &Fwh", 228, 75, 60, 12, kDisabled),
                            Row(4768, kCheckBox, "Use &C4W", 228, 95, 60, 12, kDisabled),
                            Row(4769, kCheckBox, "Use &Kolt", 228, 115, 60, 12, kDisabled),
                            Row(4770, kCheckBox, "Use &Minigui", 228, 133, 60, 12, kDisabled),
                            Row(105, kPushButton, "&Cancel", 180, 160, 50, 14),
                            Row(107, kPushButton, "&Prev", 120, 160, 50, 14),
                            Row(106, kPushButton, "&Next", 240, 160, 50, 14),
                        }};
}

// Labels and fields are paired by position, not by id: both stand at the same y, the label at x 13
// and its field at x 98. Label 4867 belongs to field 4855, for example, while label 4870 belongs
// to field 4871.
DialogTemplate CompilerOptionsTemplate() {
  // The check boxes form two columns at x 13 and x 163, each 125 wide, so the left column ends at
  // 138 and the right one at 288, inside the page width of 301. Of the text fields only 4855
  // starts disabled. The buttons use ids 4512, 119 and 120, not those of the initial options page.
  return DialogTemplate{
      .key = "WIZARD2",
      .caption = "Velmor Options and Paths",
      .w = 301,
      .h = 209,
      .controls = {
          Row(4867, kStatic, "FWH/C4W/Minigui Path", 13, 12, 80, 8),
          Row(4855, kTextField, "", 98, 12, 150, 11, kHScroll | kDisabled),
          Row(4868, kStatic, "Obj File Path", 13, 27, 51, 10),
          Row(4856, kTextField, "", 98, 27, 150, 11, kHScroll),
          Row(4870, kStatic, "Lib/App Name", 13, 42, 66, 11),
          Row(4871, kTextField, "", 98, 42, 150, 11, kHScroll),
          Row(4857, kCheckBox, "&Automatic memvar declaration", 13, 62, 125, 12),
          Row(4858, kCheckBox, "&Variables are assumed M->", 163, 62, 125, 12),
          Row(4859, kCheckBox, "&Debug info", 13, 82, 125, 12),
          Row(4860, kCheckBox, "&Suppress line number information", 163, 82, 125, 12),
          Row(4861, kCheckBox, "&Generate pre-processed output", 13, 102, 125, 12),
          Row(4862, kCheckBox, "Compile &module only", 163, 102, 125, 12),
          Row(4863, kCheckBox, "&Use External Libs", 13, 122, 125, 12),
          Row(4866, kStatic, "User Defines", 13, 142, 75, 11),
          Row(4864, kTextField, "", 98, 142, 150, 11, kHScroll),
          Row(4869, kStatic, "User Include path", 13, 163, 75, 11),
          Row(4865, kTextField, "", 98, 163, 150, 11, kHScroll),
          Row(4512, kPushButton, "&Prev", 67, 183, 50, 14),
          Row(119, kPushButton, "&Cancel", 137, 183, 50, 14),
          Row(120, kPushButton, "&Next", 207, 183, 50, 14),
      }};
}

}  // namespace quillet
