// The Page model: a modal page built from a dialog template, with controls attached
// by id and bound to values by reference, actions, change callbacks and enabling
// rules. Everything a page relies on lives here once; displays only render a page,
// turn real input into the events below and run the modal loop.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/list.h"
#include "resources/templates.h"

namespace quillet {

using Action = std::function<void()>;
using EnableRule = std::function<bool()>;

/// The state of one control of a page, as a display reads it.
struct Control {
  const ControlTemplate* tmpl = nullptr;  // kind, position, size, template text
  bool attached = false;
  std::string text;       // caption shown (template text unless the page set another)
  bool enabled = true;    // result of the enabling rule (template state when there is none)
  EnableRule rule;        // enabling rule; empty: template state (attached controls: enabled)
  Action action;          // push and picture buttons
  Action on_change;       // check boxes, list boxes, combo boxes
  bool* check = nullptr;  // check box binding
  int* choice = nullptr;  // option binding: the group's choice
  int option_number = 0;  // this option's number within its group (1-based)
  std::string* bound = nullptr;  // text field binding
  std::string field;             // text field: the text being edited (always `width` long)
  std::size_t width = 0;         // text field: characters it holds
  std::size_t declared = 0;      // text field: the width its bound text is declared with
  List<std::string> items;       // list box items / combo box entries (the list itself, shared)
  std::vector<bool> selected;    // list box: selection flag per item
  std::size_t selected_count = 0;  // list box: the flags set, while `selected` fits the list
  int* position = nullptr;       // combo box: 1-based position of the entry shown (0: none)
  std::string picture;           // picture button: bitmap name; picture control: file name
};

/// Why an event was refused; empty when it was taken.
using EventError = std::string;

/// The kind of a control with its article, as messages name it ("a check box").
const char* KindName(ControlKind kind);

class Page {
 public:
  /// Builds a page from template `key` (number or name); `title` replaces the template caption.
  /// An unknown key is a programming fault and throws std::logic_error.
  explicit Page(std::string_view key, std::optional<std::string> title = std::nullopt);

  // --- attaching controls (while building) -----------------------------------------------
  /// Static text, with a text replacing the template's.
  void AttachStatic(int id, std::optional<std::string> text = std::nullopt);
  /// Group box, with a text replacing the template's.
  void AttachGroupBox(int id, std::optional<std::string> text = std::nullopt);
  /// Push button with its action, label and enabling rule.
  void AttachButton(int id, Action action, std::optional<std::string> label = std::nullopt,
                    EnableRule rule = {});
  /// Picture button showing a bitmap resource.
  void AttachPictureButton(int id, std::string bitmap, Action action);
  /// Picture control showing a bitmap file stretched to the control.
  void AttachPicture(int id, std::string file);
  /// Check box bound to `value`, with a change callback and an enabling rule.
  void AttachCheckBox(int id, bool& value, Action on_change = {}, EnableRule rule = {});
  /// Option group of `ids` bound to `choice` (1-based position in ids); sets choice to 1.
  void AttachOptionGroup(const std::vector<int>& ids, int& choice, EnableRule rule = {});
  /// Text field bound to `value`, a text declared `width` wide: the field holds that many
  /// characters (more when the value is longer), however much a consumer trimmed the value.
  void AttachTextField(int id, std::string& value, std::size_t width, EnableRule rule = {});
  /// Multiple-selection list box showing `items` (no item selected).
  void AttachListBox(int id, List<std::string> items, Action on_change = {}, EnableRule rule = {});
  /// Drop-down-list combo box of `entries` (the list itself), showing the entry at `position`.
  void AttachComboBox(int id, List<std::string> entries, int& position, Action on_change = {},
                      EnableRule rule = {});
  /// Callback run once after the page is built and before it is shown.
  void SetInit(Action init);

  // --- what callbacks do ------------------------------------------------------------------
  /// Sets the caption of a control.
  void SetText(int id, std::string text);
  /// Sets the page title.
  void SetTitle(std::string title);
  /// Re-evaluates every enabling rule.
  void EvaluateRules();
  /// Reloads a text field from its bound value, blank-padded to the field's declared width.
  void ReloadField(int id);
  /// Makes `items` the items of list box `id`, none selected. The box shows the list itself:
  /// a change made through another holder shows in it too.
  void SetItems(int id, List<std::string> items);
  /// Selects or deselects the item at 1-based position `pos` of list box `id`.
  void SelectItem(int id, std::size_t pos, bool on = true);
  /// The texts of the selected items of list box `id`, top to bottom.
  List<std::string> SelectedTexts(int id) const;
  /// Number of selected items of list box `id`.
  std::size_t SelectedCount(int id) const;
  /// The list that list box `id` shows.
  const List<std::string>& Items(int id) const;
  /// Number of items of list box `id`.
  std::size_t ItemCount(int id) const;
  /// Runs the change callback of list box `id`, but only while the box holds an item.
  void RunChange(int id);
  /// Asks the display for a folder; the empty text when the user cancelled.
  std::string ChooseFolder(const std::string& title);
  /// Ends the page: it is hidden at once, lets go of its lists and its modal loop returns.
  void End();
  /// Runs `listener` when the page ends, so that a display can hide its window at once.
  void SetEndListener(Action listener);

  /// Shows the page modally through the current display; returns once it has ended.
  void Activate();

  // --- user events, fed by a display; each refuses a missing or disabled control --------
  /// Presses a push button or picture button.
  EventError Click(int id);
  /// Clicks a check box: toggles it, runs its change callback.
  EventError Toggle(int id);
  /// Clicks an option: its group's choice becomes its number.
  EventError ChooseOption(int id);
  /// Puts `text` into a text field as the user typed it (cut or blank-padded to its width).
  EventError EditField(int id, std::string_view text);
  /// The focus leaves a control: a text field writes back its value; rules are re-evaluated.
  EventError LeaveControl(int id);
  /// The user clicks item `pos` (1-based) of a list box: it toggles; the change callback runs.
  EventError ClickItem(int id, std::size_t pos);
  /// The user picks entry `pos` (1-based) of a combo box; the callback runs on an actual change.
  EventError PickEntry(int id, std::size_t pos);
  /// Esc: ends the page.
  void Escape();

  // --- what a display reads ---------------------------------------------------------------
  /// The template the page was built from.
  const DialogTemplate& Template() const { return *template_; }
  /// Title shown in the caption bar (the template caption unless a title was given).
  const std::string& Title() const { return title_; }
  /// The controls in template order.
  const std::vector<Control>& Controls() const { return controls_; }
  /// The control with id `id`, or nullptr.
  const Control* Find(int id) const;
  /// True once the page has ended.
  bool Ended() const { return ended_; }
  /// Runs the init callback (the display calls it once, right before showing the page).
  void RunInit();

 private:
  Control* Get(int id);
  Control& Attach(int id, ControlKind kind);
  // The control `id` of kind `kind`; a missing control or another kind is a fault of the page.
  Control& Expect(int id, ControlKind kind);
  const Control& Expect(int id, ControlKind kind) const;
  // Why the user cannot use control `id` now (missing, disabled, page ended); empty if usable.
  EventError Usable(int id, Control** out);
  EventError Usable(int id, ControlKind kind, Control** out);
  static EventError NotA(const Control& control, const char* kind);
  // Runs a callback from a copy, so that a callback that re-attaches its own control does not
  // destroy the function while it runs.
  static void RunCallback(const Action& callback);
  // Re-evaluates the rules after a click, unless the click ended the page.
  void AfterClick();

  const DialogTemplate* template_;
  std::string title_;
  std::vector<Control> controls_;
  Action init_;
  Action end_listener_;
  bool init_done_ = false;
  bool ended_ = false;
};

}  // namespace quillet
