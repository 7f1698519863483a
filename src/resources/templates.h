// Dialog templates of the program: every page's controls with their ids, kinds,
// template texts, positions and sizes in dialog units. Data only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

enum class ControlKind {
  kStatic,
  kGroupBox,
  kPushButton,
  kCheckBox,
  kOption,
  kTextField,
  kPictureButton,
  kPicture,
  kListBox,
  kComboBox,
};

/// One control of a dialog template.
struct ControlTemplate {
  int id = -1;  // -1 for a control without id (static texts of the About box)
  ControlKind kind = ControlKind::kStatic;
  std::string text;  // template text (caption); list boxes: their undisplayed name
  int x = 0, y = 0, w = 0, h = 0;
  bool disabled = false;     // disabled in the template
  bool wraps = false;        // static text that wraps
  bool centred = false;      // centred static text
  bool group_start = false;  // option that starts a group
  bool hscroll = false;      // text field / list box scrolls horizontally
  bool vscroll = false;      // list box / combo box with vertical scroll bar
};

/// A dialog template: the page it builds, its caption and size, its controls in template order.
struct DialogTemplate {
  std::string key;      // "500", "6", "4754", "WIZARD2", "1451", "1541", "2", "400"
  std::string caption;  // may be empty (template 2)
  int w = 0, h = 0;
  bool system_modal = false;  // stays above other windows, no modal frame (template 500)
  std::string font = "MS Sans Serif";
  int font_points = 8;
  std::vector<ControlTemplate> controls;

  /// The control with this id, or nullptr.
  const ControlTemplate* Find(int id) const;
};

/// The template named by number or name (names compared without letter case); nullptr when none.
const DialogTemplate* FindTemplate(std::string_view key);
/// Every template of the program, in a fixed order.
const std::vector<DialogTemplate>& AllTemplates();

}  // namespace quillet
