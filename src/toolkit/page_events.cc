// The Page model: the user's events, each refused on a missing, disabled or other control.
#include <string>

#include "host/text.h"
#include "toolkit/page.h"

namespace quillet {

// --- user events ----------------------------------------------------------------------------

EventError Page::Click(int id) {
  Control* button = nullptr;
  EventError error = Usable(id, &button);
  if (error.empty() && button->tmpl->kind != ControlKind::kPushButton &&
      button->tmpl->kind != ControlKind::kPictureButton) {
    error = NotA(*button, "a push button");
  }
  if (!error.empty()) return error;
  RunCallback(button->action);
  AfterClick();
  return {};
}

EventError Page::Toggle(int id) {
  Control* box = nullptr;
  EventError error = Usable(id, ControlKind::kCheckBox, &box);
  if (!error.empty()) return error;
  if (box->check != nullptr) *box->check = !*box->check;
  RunCallback(box->on_change);
  AfterClick();
  return {};
}

EventError Page::ChooseOption(int id) {
  Control* option = nullptr;
  EventError error = Usable(id, ControlKind::kOption, &option);
  if (!error.empty()) return error;
  if (option->choice != nullptr) *option->choice = option->option_number;
  AfterClick();
  return {};
}

EventError Page::EditField(int id, std::string_view text) {
  Control* field = nullptr;
  EventError error = Usable(id, ControlKind::kTextField, &field);
  if (!error.empty()) return error;
  field->field = Pad(text, field->width);
  return {};
}

EventError Page::LeaveControl(int id) {
  Control* control = nullptr;
  EventError error = Usable(id, &control);
  if (!error.empty()) return error;
  if (control->tmpl->kind == ControlKind::kTextField && control->bound != nullptr) {
    *control->bound = control->field;
  }
  if (!ended_) EvaluateRules();
  return {};
}

EventError Page::ClickItem(int id, std::size_t pos) {
  Control* box = nullptr;
  EventError error = Usable(id, ControlKind::kListBox, &box);
  if (!error.empty()) return error;
  if (pos == 0 || pos > box->items.Len()) {
    return "list box " + std::to_string(id) + " has no item " + std::to_string(pos);
  }
  SelectItem(id, pos, !(pos <= box->selected.size() && box->selected[pos - 1]));
  RunChange(id);
  return {};
}

EventError Page::PickEntry(int id, std::size_t pos) {
  Control* combo = nullptr;
  EventError error = Usable(id, ControlKind::kComboBox, &combo);
  if (!error.empty()) return error;
  if (pos == 0 || pos > combo->items.Len()) {
    return "combo box " + std::to_string(id) + " has no entry " + std::to_string(pos);
  }
  const int picked = static_cast<int>(pos);
  if (combo->position == nullptr || *combo->position == picked) return {};
  *combo->position = picked;
  RunCallback(combo->on_change);
  return {};
}

void Page::Escape() {
  End();
}

EventError Page::Usable(int id, Control** out) {
  if (ended_) return "page " + template_->key + " has ended";
  Control* control = Get(id);
  const std::string name = "control " + std::to_string(id);
  if (control == nullptr) return name + " is not on page " + template_->key;
  if (!control->enabled) return name + " of page " + template_->key + " is disabled";
  *out = control;
  return {};
}

EventError Page::Usable(int id, ControlKind kind, Control** out) {
  EventError error = Usable(id, out);
  if (error.empty() && (*out)->tmpl->kind != kind) return NotA(**out, KindName(kind));
  return error;
}

EventError Page::NotA(const Control& control, const char* kind) {
  return "control " + std::to_string(control.tmpl->id) + " is " + KindName(control.tmpl->kind) +
         ", not " + kind;
}

void Page::AfterClick() {
  // A click that ended the page (a navigation button) leaves nothing to re-evaluate.
  if (!ended_) EvaluateRules();
}

}  // namespace quillet
