// The window of one page.
#include "toolkit/wx/page_window.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/odcombo.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cctype>

#include "toolkit/mnemonic.h"
#include "toolkit/wx/display_text.h"
#include "toolkit/wx/list_box_view.h"
#include "toolkit/wx/page_fonts.h"
#include "toolkit/wx/pictures.h"

namespace quillet {
namespace {

// A pop-up window with a caption bar and neither system menu nor close box; the start
// page stays above other windows.
long WindowStyle(const DialogTemplate& dialog) {
  return wxCAPTION | (dialog.system_modal ? wxSTAY_ON_TOP : 0);
}

wxArrayString Entries(const List<std::string>& items) {
  wxArrayString entries;
  entries.reserve(items.Len());
  for (const std::string& item : items) entries.push_back(ShownText(item));
  return entries;
}

}  // namespace

PageWindow::PageWindow(wxWindow* parent, const Page& page, std::function<void()> on_input)
    : wxDialog(parent, wxID_ANY, ShownText(page.Title()), wxDefaultPosition, wxDefaultSize,
               WindowStyle(page.Template())),
      page_(page),
      on_input_(std::move(on_input)) {
  shown_title_ = GetTitle();
  SetFont(UnitFont(page.Template()));
  // Esc and Enter are the page's: no button is pressed for them behind its back.
  SetEscapeId(wxID_NONE);
  SetAffirmativeId(wxID_NONE);
  Bind(wxEVT_CHAR_HOOK, &PageWindow::OnCharHook, this);
  Bind(wxEVT_CLOSE_WINDOW, &PageWindow::OnClose, this);
  Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& event) {
    last_focus_ = FindFocus();
    event.Skip();
  });
  SetClientSize(ConvertDialogToPixels(wxSize(page.Template().w, page.Template().h)));
  Build();
  Sync();
}

void PageWindow::Build() {
  const std::vector<Control>& controls = page_.Controls();
  const wxFont text_font = TextFont(page_.Template());
  slots_.reserve(controls.size());
  // Widgets are made in template order, which is also the order Tab moves in.
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ControlTemplate& tmpl = *controls[i].tmpl;
    const wxRect rect(ConvertDialogToPixels(wxPoint(tmpl.x, tmpl.y)),
                      ConvertDialogToPixels(wxSize(tmpl.w, tmpl.h)));
    Slot slot;
    slot.index = i;
    slots_.push_back(std::move(slot));
    slots_.back().widget = MakeWidget(slots_.back(), rect);
    slots_.back().widget->SetFont(text_font);
  }
}

wxWindow* PageWindow::MakeWidget(Slot& slot, const wxRect& rect) {
  const Control& control = ControlOf(slot);
  const ControlTemplate& tmpl = *control.tmpl;
  const int id = tmpl.id;
  const std::size_t index = slots_.size() - 1;
  const wxPoint pos = rect.GetPosition();
  const wxSize size = rect.GetSize();
  wxWindow* widget = nullptr;
  switch (tmpl.kind) {
    case ControlKind::kStatic: {
      long style = wxST_NO_AUTORESIZE;
      style |= tmpl.centred ? wxALIGN_CENTRE_HORIZONTAL : wxALIGN_LEFT;
      if (!tmpl.wraps && !tmpl.centred) style |= wxST_ELLIPSIZE_END;
      widget = new wxStaticText(this, wxID_ANY, wxString(), pos, size, style);
      break;
    }
    case ControlKind::kGroupBox:
      widget = new wxStaticBox(this, wxID_ANY, wxString(), pos, size);
      break;
    case ControlKind::kPushButton:
      widget = new wxButton(this, wxID_ANY, wxString(), pos, size);
      widget->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) {
        Queue(ControlInput{ControlInput::Kind::kPress, id});
      });
      break;
    case ControlKind::kPictureButton:
      // The button is hardly larger than its picture: without the theme's frame the whole
      // picture shows, as the template means it to.
      widget = new wxBitmapButton(this, wxID_ANY, ResourceBitmap(control.picture), pos, size,
                                  wxBU_EXACTFIT | wxBORDER_NONE);
      widget->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) {
        Queue(ControlInput{ControlInput::Kind::kPress, id});
      });
      break;
    case ControlKind::kPicture:
      widget = new wxStaticBitmap(this, wxID_ANY, StretchedPicture(control.picture, size.x, size.y),
                                  pos, size);
      break;
    case ControlKind::kCheckBox:
      widget = new wxCheckBox(this, wxID_ANY, wxString(), pos, size);
      widget->Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) {
        Queue(ControlInput{ControlInput::Kind::kPress, id});
      });
      break;
    case ControlKind::kOption: {
      // An option starts a radio group where the template says so, and where a new choice
      // begins, so that each choice of the page is one group of its own.
      bool starts = tmpl.group_start;
      const int* choice = control.choice;
      const std::vector<Control>& controls = page_.Controls();
      for (std::size_t i = slot.index; i-- > 0;) {
        if (controls[i].tmpl->kind != ControlKind::kOption) continue;
        starts = starts || controls[i].choice != choice;
        break;
      }
      const bool first =
          std::none_of(controls.begin(), controls.begin() + slot.index,
                       [](const Control& c) { return c.tmpl->kind == ControlKind::kOption; });
      widget = new wxRadioButton(this, wxID_ANY, wxString(), pos, size,
                                 starts || first ? wxRB_GROUP : 0);
      widget->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) {
        Queue(ControlInput{ControlInput::Kind::kPress, id});
      });
      break;
    }
    case ControlKind::kTextField: {
      // No maximum length: the model cuts or pads what is typed to the field's width, and
      // the widget then shows exactly that.
      auto* field = new wxTextCtrl(this, wxID_ANY, wxString(), pos, size, wxBORDER_SUNKEN);
      field->Bind(wxEVT_TEXT, [this, index](wxCommandEvent&) { QueueEdit(slots_[index]); });
      widget = field;
      break;
    }
    case ControlKind::kListBox:
      widget = new ListBoxView(
          this, rect, tmpl.hscroll,
          [this, index]() -> const Control& { return ControlOf(slots_[index]); },
          [this, id](std::size_t item) {
            Queue(ControlInput{ControlInput::Kind::kItem, id, item});
          });
      break;
    case ControlKind::kComboBox: {
      // The template's height is the height of the open list; the closed box keeps the
      // height it needs.
      auto* combo = new wxOwnerDrawnComboBox(this, wxID_ANY, wxString(), pos, wxSize(size.x, -1),
                                             wxArrayString(), wxCB_READONLY);
      combo->SetSize(wxSize(size.x, combo->GetBestSize().y));
      combo->SetPopupMaxHeight(size.y);
      combo->Bind(wxEVT_COMBOBOX, [this, id, combo](wxCommandEvent&) {
        const int picked = combo->GetSelection();
        if (picked != wxNOT_FOUND) {
          Queue(ControlInput{ControlInput::Kind::kPick, id, static_cast<std::size_t>(picked) + 1});
        }
      });
      widget = combo;
      break;
    }
  }
  if (control.attached && id >= 0) {
    // Leaving a control re-evaluates the rules and writes a field back.
    wxWindow* focus_window = widget;
    if (auto* box = dynamic_cast<ListBoxView*>(widget)) focus_window = box->InputWindow();
    focus_window->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& event) {
      Queue(ControlInput{ControlInput::Kind::kLeave, id});
      event.Skip();
    });
  }
  return widget;
}

void PageWindow::Sync() {
  const wxString title = ShownText(page_.Title());
  if (title != shown_title_) {
    SetTitle(title);
    shown_title_ = title;
  }
  for (Slot& slot : slots_) SyncSlot(slot);
}

void PageWindow::SyncSlot(Slot& slot) {
  const Control& control = ControlOf(slot);
  wxWindow* widget = slot.widget;
  const ControlKind kind = control.tmpl->kind;
  if (kind == ControlKind::kListBox) {
    static_cast<ListBoxView*>(widget)->Sync();
    return;
  }
  if (widget->IsEnabled() != control.enabled) widget->Enable(control.enabled);
  switch (kind) {
    case ControlKind::kStatic:
    case ControlKind::kGroupBox:
    case ControlKind::kPushButton:
    case ControlKind::kCheckBox:
    case ControlKind::kOption: {
      const wxString text = ShownText(control.text);
      if (text != slot.shown || slot.shown.empty()) {
        widget->SetLabel(text);
        if (control.tmpl->wraps) static_cast<wxStaticText*>(widget)->Wrap(widget->GetSize().x);
        slot.shown = text;
      }
      if (kind == ControlKind::kCheckBox && control.check != nullptr) {
        static_cast<wxCheckBox*>(widget)->SetValue(*control.check);
      }
      if (kind == ControlKind::kOption && control.choice != nullptr &&
          *control.choice == control.option_number) {
        auto* option = static_cast<wxRadioButton*>(widget);
        if (!option->GetValue()) option->SetValue(true);
      }
      break;
    }
    case ControlKind::kTextField: {
      auto* field = static_cast<wxTextCtrl*>(widget);
      const wxString text = FieldText(control.field);
      if (text != field->GetValue()) {
        const long caret = slot.caret >= 0 ? slot.caret : field->GetInsertionPoint();
        field->ChangeValue(text);
        field->SetInsertionPoint(std::min<long>(caret, field->GetLastPosition()));
      }
      slot.caret = -1;
      break;
    }
    case ControlKind::kComboBox: {
      auto* combo = static_cast<wxOwnerDrawnComboBox*>(widget);
      if (!slot.entries.SameAs(control.items) ||
          static_cast<std::size_t>(combo->GetCount()) != control.items.Len()) {
        combo->Set(Entries(control.items));
        slot.entries = control.items;
      }
      const int position = control.position != nullptr ? *control.position : 0;
      const int wanted = position >= 1 && static_cast<std::size_t>(position) <= control.items.Len()
                             ? position - 1
                             : wxNOT_FOUND;
      if (combo->GetSelection() != wanted) combo->SetSelection(wanted);
      break;
    }
    default:
      break;
  }
}

wxWindow* PageWindow::Widget(int id) const {
  for (const Slot& slot : slots_) {
    if (ControlOf(slot).tmpl->id == id) return slot.widget;
  }
  return nullptr;
}

std::deque<ControlInput> PageWindow::TakeInput() {
  std::deque<ControlInput> taken;
  taken.swap(input_);
  return taken;
}

void PageWindow::Queue(ControlInput event) {
  if (!on_input_) return;
  input_.push_back(std::move(event));
  on_input_();
}

void PageWindow::Resume() {
  Enable();
  Raise();
  // Disabling the window took the focus from its control; a page without a focused control
  // would not even see Esc.
  wxWindow* focus = last_focus_ != nullptr && last_focus_->IsEnabled() ? last_focus_ : nullptr;
  if (focus != nullptr) {
    focus->SetFocus();
  } else {
    SetFocus();
  }
}

void PageWindow::Release() {
  on_input_ = nullptr;
  input_.clear();
  Hide();
  // The widgets read the page's controls when they draw; the page may be gone before the
  // toolkit gets round to deleting the window, so they go now.
  slots_.clear();
  last_focus_ = nullptr;
  DestroyChildren();
  Destroy();
}

void PageWindow::QueueEdit(Slot& slot) {
  auto* field = static_cast<wxTextCtrl*>(slot.widget);
  slot.caret = field->GetInsertionPoint();
  Queue(ControlInput{ControlInput::Kind::kEdit, ControlOf(slot).tmpl->id, 0,
                     FieldBytes(field->GetValue())});
}

void PageWindow::OnCharHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key == WXK_ESCAPE) {
    Queue(ControlInput{ControlInput::Kind::kEscape});
    return;
  }
  // Alt and a caption's & letter act at once, in the order typed: left to the widgets, a
  // press would wait for the theme's animation and a key typed meanwhile would cancel it.
  if (event.GetModifiers() == wxMOD_ALT && key > 0 && key < 0x80 && std::isalnum(key) &&
      TakeMnemonic(static_cast<char>(std::tolower(key)))) {
    return;
  }
  if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers()) {
    // Enter presses a push button that has the focus; anywhere else it moves the focus on,
    // since no page has a default button.
    if (dynamic_cast<wxButton*>(FindFocus()) != nullptr) {
      event.Skip();
      return;
    }
    wxWindow* focus = FindFocus();
    (focus != nullptr ? focus : this)->Navigate(wxNavigationKeyEvent::IsForward);
    return;
  }
  event.Skip();
}

bool PageWindow::TakeMnemonic(char letter) {
  const std::optional<MnemonicTarget> target =
      FindMnemonicTarget(page_, letter, [this](std::size_t index) {
        const wxWindow* widget = slots_[index].widget;
        return widget->IsEnabled() && widget->IsFocusable();
      });
  if (!target) return false;
  const Control& control = ControlOf(slots_[target->index]);
  // A push button is pressed where the focus is; a check box or an option takes it first.
  const ControlKind kind = control.tmpl->kind;
  if (!target->press || (kind != ControlKind::kPushButton && kind != ControlKind::kPictureButton)) {
    slots_[target->index].widget->SetFocus();
  }
  if (target->press) Queue(ControlInput{ControlInput::Kind::kPress, control.tmpl->id});
  return true;
}

void PageWindow::OnClose(wxCloseEvent& event) {
  // A window closed by the window manager acts as Esc; the page decides what ends.
  if (event.CanVeto()) event.Veto();
  Queue(ControlInput{ControlInput::Kind::kEscape});
}

}  // namespace quillet
