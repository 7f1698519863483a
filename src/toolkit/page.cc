// The Page model: building a page from its template, attaching controls and what the pages'
// callbacks do (the user events are in page_events.cc).
#include "toolkit/page.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "host/heap.h"
#include "host/parallel.h"
#include "host/text.h"
#include "toolkit/display.h"

namespace quillet {
namespace {

// A page naming a control its template lacks, or of another kind, is a fault of the page.
[[noreturn]] void Fault(const DialogTemplate& dialog, int id, std::string_view what) {
  throw std::logic_error("page " + dialog.key + ": control " + std::to_string(id) + " " +
                         std::string(what));
}

// Positions count from 1, marks from 0. A position beyond the marks counts as not selected, so a
// list longer than its marks can still be asked: position 3 with two marks gives false.
bool IsSelected(const Control& box, std::size_t pos) {
  return pos >= 1 && pos <= box.selected.size() && box.selected[pos - 1];
}

// Sets the selection mark of item `pos` (1-based, within the list), keeping the box's count of
// marks, so that a long list tells its count at once after every click.
void Mark(Control& box, std::size_t pos, bool on) {
  if (box.selected.size() != box.items.Len()) {
    box.selected.resize(box.items.Len(), false);
    box.selected_count =
        static_cast<std::size_t>(std::count(box.selected.begin(), box.selected.end(), true));
  }
  if (box.selected[pos - 1] == on) return;
  box.selected[pos - 1] = on;
  if (on) {
    ++box.selected_count;
  } else {
    --box.selected_count;
  }
}

}  // namespace

// The kind of a control with its article, as messages name it.
const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::kStatic:
      return "a static text";
    case ControlKind::kGroupBox:
      return "a group box";
    case ControlKind::kPushButton:
      return "a push button";
    case ControlKind::kCheckBox:
      return "a check box";
    case ControlKind::kOption:
      return "an option";
    case ControlKind::kTextField:
      return "a text field";
    case ControlKind::kPictureButton:
      return "a picture button";
    case ControlKind::kPicture:
      return "a picture control";
    case ControlKind::kListBox:
      return "a list box";
    case ControlKind::kComboBox:
      return "a combo box";
  }
  return "a control";
}

void Page::RunCallback(const Action& callback) {
  if (!callback) return;
  Action run = callback;
  run();
}

Page::Page(std::string_view key, std::optional<std::string> title) : template_(FindTemplate(key)) {
  if (template_ == nullptr) {
    throw std::logic_error("no dialog template " + std::string(key));
  }
  title_ = title ? std::move(*title) : template_->caption;
  controls_.reserve(template_->controls.size());
  for (const ControlTemplate& tmpl : template_->controls) {
    Control control;
    // A pointer into the template, not a copy: the template's controls must stay in place as long
    // as the page lives.
    control.tmpl = &tmpl;
    control.text = tmpl.text;
    // The template's state holds until the control is attached.
    control.enabled = !tmpl.disabled;
    controls_.push_back(std::move(control));
  }
}

// --- attaching ------------------------------------------------------------------------------

void Page::AttachStatic(int id, std::optional<std::string> text) {
  Control& control = Attach(id, ControlKind::kStatic);
  // Without a text, the one copied from the template stays.
  if (text) control.text = std::move(*text);
}

void Page::AttachGroupBox(int id, std::optional<std::string> text) {
  Control& control = Attach(id, ControlKind::kGroupBox);
  if (text) control.text = std::move(*text);
}

void Page::AttachButton(int id, Action action, std::optional<std::string> label, EnableRule rule) {
  Control& control = Attach(id, ControlKind::kPushButton);
  control.action = std::move(action);
  if (label) control.text = std::move(*label);
  control.rule = std::move(rule);
}

void Page::AttachPictureButton(int id, std::string bitmap, Action action) {
  Control& control = Attach(id, ControlKind::kPictureButton);
  control.picture = std::move(bitmap);
  control.action = std::move(action);
}

void Page::AttachPicture(int id, std::string file) {
  Attach(id, ControlKind::kPicture).picture = std::move(file);
}

void Page::AttachCheckBox(int id, bool& value, Action on_change, EnableRule rule) {
  Control& control = Attach(id, ControlKind::kCheckBox);
  // Toggle writes through this pointer, so the caller's variable must live as long as the page
  // takes events.
  control.check = &value;
  control.on_change = std::move(on_change);
  control.rule = std::move(rule);
}

// The position in `ids` gives the option's number: with ids 10, 11 and 12, choosing 11 writes 2
// into `choice`.
void Page::AttachOptionGroup(const std::vector<int>& ids, int& choice, EnableRule rule) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    Control& control = Attach(ids[i], ControlKind::kOption);
    control.choice = &choice;
    control.option_number = static_cast<int>(i) + 1;
    // Copied, not moved, because each option of the group needs the rule.
    control.rule = rule;
  }
  // Overwrites what the caller had in `choice`; a page that starts with another option must set it
  // after attaching.
  choice = 1;
}

void Page::AttachTextField(int id, std::string& value, std::size_t width, EnableRule rule) {
  Control& control = Attach(id, ControlKind::kTextField);
  control.bound = &value;
  control.declared = width;
  control.rule = std::move(rule);
  // Comes after the binding and the declared width are set, since it reads both.
  ReloadField(id);
}

void Page::AttachListBox(int id, List<std::string> items, Action on_change, EnableRule rule) {
  Attach(id, ControlKind::kListBox);
  // Marks of an earlier attachment are dropped here, and the change callback does not run.
  SetItems(id, std::move(items));
  Control& control = *Get(id);
  control.on_change = std::move(on_change);
  control.rule = std::move(rule);
}

void Page::AttachComboBox(int id, List<std::string> entries, int& position, Action on_change,
                          EnableRule rule) {
  Control& control = Attach(id, ControlKind::kComboBox);
  control.items = std::move(entries);
  control.position = &position;
  control.on_change = std::move(on_change);
  control.rule = std::move(rule);
}

void Page::SetInit(Action init) {
  init_ = std::move(init);
}

// --- what callbacks do ----------------------------------------------------------------------

void Page::SetText(int id, std::string text) {
  Control* control = Get(id);
  if (control == nullptr) Fault(*template_, id, "is not on the page");
  control->text = std::move(text);
}

void Page::SetTitle(std::string title) {
  title_ = std::move(title);
}

void Page::EvaluateRules() {
  // A control that is not attached goes back to its template's state; an attached one without a
  // rule is enabled even if the template disables it. Rules run in place, not from a copy as
  // callbacks do, so a rule must not re-attach its own control.
  for (Control& control : controls_) {
    if (!control.attached) {
      control.enabled = !control.tmpl->disabled;
    } else {
      control.enabled = control.rule ? control.rule() : true;
    }
  }
}

void Page::ReloadField(int id) {
  Control& control = Expect(id, ControlKind::kTextField);
  if (control.bound == nullptr) Fault(*template_, id, "is not bound to a value");
  // A value trimmed since the page was last built takes its declared width again, so that the
  // user can type as much as on the first visit; a longer value is shown whole.
  control.width = std::max(control.declared, control.bound->size());
  // With a declared width of 40, a value of 12 bytes gives a width of 40 and one of 55 gives 55.
  control.field = Pad(*control.bound, control.width);
}

void Page::SetItems(int id, List<std::string> items) {
  Control& box = Expect(id, ControlKind::kListBox);
  // The box shows the list itself, as every holder of a list sees it; only the selection
  // marks start anew here.
  box.items = std::move(items);
  box.selected.assign(box.items.Len(), false);
  box.selected_count = 0;
}

void Page::SelectItem(int id, std::size_t pos, bool on) {
  Control& box = Expect(id, ControlKind::kListBox);
  if (pos == 0 || pos > box.items.Len()) Fault(*template_, id, "has no item at that position");
  Mark(box, pos, on);
}

List<std::string> Page::SelectedTexts(int id) const {
  const Control& box = Expect(id, ControlKind::kListBox);
  List<std::string> texts;
  // Walks the list, so the texts come in list order, not in the order they were selected.
  for (std::size_t pos = 1; pos <= box.items.Len(); ++pos) {
    if (IsSelected(box, pos)) texts.Append(box.items.At(pos));
  }
  return texts;
}

std::size_t Page::SelectedCount(int id) const {
  const Control& box = Expect(id, ControlKind::kListBox);
  // The count kept holds while the list has not lost items behind the box's back.
  if (box.selected.size() <= box.items.Len()) return box.selected_count;
  std::size_t count = 0;
  for (std::size_t pos = 1; pos <= box.items.Len(); ++pos) count += IsSelected(box, pos) ? 1 : 0;
  return count;
}

const List<std::string>& Page::Items(int id) const {
  return Expect(id, ControlKind::kListBox).items;
}

std::size_t Page::ItemCount(int id) const {
  return Expect(id, ControlKind::kListBox).items.Len();
}

void Page::RunChange(int id) {
  const Control& box = Expect(id, ControlKind::kListBox);
  // With no items there is nothing to select, so the callback is skipped.
  if (box.items.Empty()) return;
  RunCallback(box.on_change);
}

std::string Page::ChooseFolder(const std::string& title) {
  return CurrentDisplay().ChooseFolder(*this, title);
}

void Page::End() {
  const bool was_open = !ended_;
  ended_ = true;
  // No display shows an ended page again: its lists are let go at once, so that the work of
  // the button that ended it (a make file of a long listing) does not hold them as well. Where
  // that work runs on several threads, which take new room in heaps of their own, the room of
  // long lists goes back to the system.
  constexpr std::size_t kLongLists = 10000;
  std::size_t let_go = 0;
  for (Control& control : controls_) {
    let_go += control.items.Len();
    control.items = List<std::string>();
    control.selected.clear();
    control.selected_count = 0;
  }
  if (let_go >= kLongLists && ParallelThreads() > 1) ReturnFreeHeap();
  if (was_open) RunCallback(end_listener_);
}

void Page::SetEndListener(Action listener) {
  end_listener_ = std::move(listener);
}

void Page::Activate() {
  CurrentDisplay().Run(*this);
}

void Page::RunInit() {
  if (init_done_) return;
  // Set before the callback runs, so that a nested call returns at once and the init callback runs
  // at most once.
  init_done_ = true;
  // Gives the controls their enabled state before the init callback starts, and for pages that
  // have none.
  EvaluateRules();
  if (init_) {
    RunCallback(init_);
    // The init callback may change values that rules depend on (a reloaded field).
    EvaluateRules();
  }
}

// --- lookup ---------------------------------------------------------------------------------

const Control* Page::Find(int id) const {
  // Searches in template order, so if an id occurs twice the first control is the one found.
  for (const Control& control : controls_) {
    if (control.tmpl->id == id) return &control;
  }
  return nullptr;
}

Control* Page::Get(int id) {
  // The cast only takes off the const that as_const added, so one search serves both forms.
  return const_cast<Control*>(std::as_const(*this).Find(id));
}

Control& Page::Attach(int id, ControlKind kind) {
  Control& control = Expect(id, kind);
  control.attached = true;
  // Holds until the next EvaluateRules, which asks the control's rule.
  control.enabled = true;
  return control;
}

Control& Page::Expect(int id, ControlKind kind) {
  return const_cast<Control&>(std::as_const(*this).Expect(id, kind));
}

const Control& Page::Expect(int id, ControlKind kind) const {
  // Throws instead of returning an error, because the ids that come here are the page's own, not
  // the user's.
  const Control* control = Find(id);
  if (control == nullptr) Fault(*template_, id, "is not on the page");
  if (control->tmpl->kind != kind) {
    Fault(*template_, id, std::string("is not ") + KindName(kind));
  }
  return *control;
}

}  // namespace quillet
