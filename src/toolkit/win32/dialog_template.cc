// Building DLGTEMPLATEEX bytes: every field in order, strings as UTF-16, items DWORD-aligned.
#include "toolkit/win32/dialog_template.h"

#include <string>

#include "host/win32_api.h"
#include "toolkit/win32/shown_text.h"

namespace quillet {
namespace {

class TemplateWriter {
 public:
  void Word(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  void Dword(std::uint32_t value) {
    Word(static_cast<std::uint16_t>(value & 0xFFFF));
    Word(static_cast<std::uint16_t>(value >> 16));
  }
  void Text(const std::wstring& text) {
    for (wchar_t c : text) Word(static_cast<std::uint16_t>(c));
    Word(0);
  }
  void Align() {
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
  }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

struct ItemClass {
  const wchar_t* name;
  unsigned long style;
};

// The window class and styles of a control kind. Buttons that the model decides about are not
// automatic: a click reports, and the page's answer sets the state.
ItemClass ClassOf(const ControlTemplate& control) {
  switch (control.kind) {
    case ControlKind::kStatic: {
      DWORD style = control.centred ? SS_CENTER : control.wraps ? SS_LEFT : SS_LEFTNOWORDWRAP;
      if (!control.wraps && !control.centred) style |= SS_ENDELLIPSIS;
      return {L"STATIC", style};
    }
    case ControlKind::kGroupBox:
      return {L"BUTTON", BS_GROUPBOX};
    case ControlKind::kPushButton:
      return {L"BUTTON", static_cast<unsigned long>(BS_PUSHBUTTON | BS_NOTIFY | WS_TABSTOP)};
    case ControlKind::kPictureButton:
      return {L"BUTTON", static_cast<unsigned long>(BS_PUSHBUTTON | BS_BITMAP | BS_NOTIFY | WS_TABSTOP)};
    case ControlKind::kPicture:
      return {L"STATIC", SS_OWNERDRAW};
    case ControlKind::kCheckBox:
      return {L"BUTTON", static_cast<unsigned long>(BS_CHECKBOX | BS_NOTIFY | WS_TABSTOP)};
    case ControlKind::kOption:
      return {L"BUTTON", static_cast<unsigned long>(BS_RADIOBUTTON | BS_NOTIFY | WS_TABSTOP |
                             (control.group_start ? WS_GROUP : 0))};
    case ControlKind::kTextField:
      return {L"EDIT", static_cast<unsigned long>(ES_LEFT | WS_BORDER | WS_TABSTOP | (control.hscroll ? ES_AUTOHSCROLL : 0))};
    case ControlKind::kListBox:
      return {L"LISTBOX", static_cast<unsigned long>(LBS_MULTIPLESEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL |
                              WS_BORDER | WS_TABSTOP | (control.hscroll ? WS_HSCROLL : 0))};
    case ControlKind::kComboBox:
      return {L"COMBOBOX", static_cast<unsigned long>(CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP)};
  }
  return {L"STATIC", 0};
}

}  // namespace

std::vector<std::uint8_t> BuildDialogTemplate(const DialogTemplate& dialog) {
  TemplateWriter out;
  // A caption and no system menu: no close box, as the templates have none.
  DWORD style = WS_POPUP | WS_CAPTION | DS_SETFONT | DS_MODALFRAME;
  if (dialog.system_modal) style |= DS_SYSMODAL;
  out.Word(1);       // dlgVer
  out.Word(0xFFFF);  // signature
  out.Dword(0);      // helpID
  out.Dword(dialog.system_modal ? WS_EX_TOPMOST : 0);
  out.Dword(style);
  out.Word(static_cast<std::uint16_t>(dialog.controls.size()));
  out.Word(0);  // x and y: the display centres the page
  out.Word(0);
  out.Word(static_cast<std::uint16_t>(dialog.w));
  out.Word(static_cast<std::uint16_t>(dialog.h));
  out.Word(0);  // no menu
  out.Word(0);  // the standard dialog class
  out.Text(ShownWide(dialog.caption));
  out.Word(static_cast<std::uint16_t>(dialog.font_points));
  out.Word(FW_NORMAL);
  out.Word(0);  // italic, charset
  out.Text(ShownWide(dialog.font));
  for (const ControlTemplate& control : dialog.controls) {
    out.Align();
    const ItemClass item = ClassOf(control);
    out.Dword(0);  // helpID
    out.Dword(0);  // exStyle
    out.Dword(WS_CHILD | WS_VISIBLE | item.style | (control.disabled ? WS_DISABLED : 0));
    out.Word(static_cast<std::uint16_t>(control.x));
    out.Word(static_cast<std::uint16_t>(control.y));
    out.Word(static_cast<std::uint16_t>(control.w));
    out.Word(static_cast<std::uint16_t>(control.h));
    // Controls without an id get one no page uses (0xFFFF is IDC_STATIC).
    out.Dword(control.id >= 0 ? static_cast<std::uint32_t>(control.id) : 0xFFFF);
    out.Text(item.name);
    out.Text(L"");  // the texts come from the page
    out.Word(0);    // no creation data
  }
  return out.Take();
}

}  // namespace quillet
