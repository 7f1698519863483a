// Templates of the start page, the About box and the library installation form.
#include "resources/template_groups.h"

namespace quillet {

using enum ControlKind;

// The list order is not the order on the screen. Option 509 is the last row but stands at y 111,
// between 506 at y 91 and 507 at y 131, so neither ids nor list positions give the visual sequence
// of the choices.
DialogTemplate StartPageTemplate() {
  // The group box 504 encloses the five options by position alone: it spans y 61 to 166, and the
  // lowest option, 508, ends at y 162. Text 502 is too long for one line of its width, so it
  // carries kWraps and a height of 28.
  return DialogTemplate{
      .key = "500",
      .caption = "Quillet For Windows",
      .w = 314,
      .h = 227,
      .system_modal = true,
      .controls = {
          Row(503, kPicture, "", 12, 69, 163, 115),
          Row(501, kStatic, "Welcome to quillet for Windows.", 42, 13, 142, 9),
          Row(505, kOption, "Create An New Library", 189, 71, 110, 12),
          Row(506, kOption, "Create an New App Make File", 189, 91, 110, 12),
          Row(507, kOption, "Register an new Library", 189, 131, 110, 12),
          Row(508, kOption, "View inslated library", 190, 150, 110, 12),
          Row(502, kStatic,
              "The easyest way to create your make files for Velmor and/or FWH Applications", 42,
              33, 120, 28, kWraps),
          Row(513, kPushButton, "&About", 42, 203, 52, 11),
          Row(514, kPushButton, "&Cancel", 112, 203, 52, 11),
          Row(515, kPushButton, "&Next", 182, 203, 52, 11),
          Row(504, kGroupBox, "What do you want to do today?", 182, 61, 125, 105),
          Row(509, kOption, "Edit an existing an MakeFile", 189, 111, 110, 12),
      }};
}

// Both texts have the id -1, so they cannot be told apart by id and are meant to stay as written
// here. A text that has to be changed at run time needs an id of its own.
DialogTemplate AboutTemplate() {
  // Each row is centred by its numbers: the button leaves 58 on the left and 166 - (58 + 50) = 58
  // on the right. A change of the width means new x values for all three rows.
  return DialogTemplate{
      .key = "6",
      .caption = "About Quillet for Windows",
      .w = 166,
      .h = 126,
      .controls = {
          Row(-1, kStatic,
              "Quillet - written by the Quillet developers.\nFree software under the MIT licence.",
              8, 39, 150, 30, kCentred),
          Row(-1, kStatic, "Quillet For Windows", 30, 7, 106, 10, kCentred),
          Row(101, kPushButton, "&OK", 58, 102, 50, 14),
      }};
}

// Four labelled fields, one row each, with OK and Cancel below. OK and Cancel carry the
// dialog manager's usual ids 1 and 2.
DialogTemplate InstallLibraryTemplate() {
  // A field's id is its label's id plus 10, and the rows follow at a step of 20. A field starts 2
  // above its label because it is 12 high and the label 8, which puts both middles on one line: 10
  // + 6 and 12 + 4 are both 16.
  return DialogTemplate{.key = "400",
                        .caption = "Install New Library",
                        .w = 227,
                        .h = 129,
                        .controls = {
                            Row(401, kStatic, "Library Description", 8, 12, 70, 8),
                            Row(411, kTextField, "", 82, 10, 137, 12, kHScroll),
                            Row(402, kStatic, "Library Name", 8, 32, 70, 8),
                            Row(412, kTextField, "", 82, 30, 137, 12, kHScroll),
                            Row(403, kStatic, "Library Type", 8, 52, 70, 8),
                            Row(413, kTextField, "", 82, 50, 137, 12, kHScroll),
                            Row(404, kStatic, "Library Path", 8, 72, 70, 8),
                            Row(414, kTextField, "", 82, 70, 137, 12, kHScroll),
                            Row(1, kPushButton, "&OK", 56, 104, 50, 14),
                            Row(2, kPushButton, "&Cancel", 121, 104, 50, 14),
                        }};
}

}  // namespace quillet
