// The window of one page: the page's template as native widgets at the template's
// positions, converted from dialog units with the unit font (page_fonts.h). The window turns the
// user's input into queued page events and shows what the model holds after each of them; it
// decides nothing itself.
#pragma once

#include <wx/dialog.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/control_input.h"
#include "toolkit/page.h"

namespace quillet {

class PageWindow : public wxDialog {
 public:
  /// Builds the window of `page` over `parent`; `on_input` runs whenever input was queued.
  PageWindow(wxWindow* parent, const Page& page, std::function<void()> on_input);

  /// The input queued since the last call, oldest first.
  std::deque<ControlInput> TakeInput();
  /// Re-reads every control and the title from the model.
  void Sync();
  /// Takes input again after a page over it has closed: enabled, raised, and the focus back
  /// on the control that had it.
  void Resume();
  /// Cuts the window off from its page's loop and destroys it: input arriving after the
  /// page has ended is dropped.
  void Release();
  /// The widget showing control `id` (nullptr when the page has none).
  wxWindow* Widget(int id) const;

 private:
  struct Slot {
    std::size_t index = 0;  // position in the page's controls
    wxWindow* widget = nullptr;
    wxString shown;             // caption or field text last put into the widget
    long caret = -1;            // text fields: caret to restore after the model's answer
    List<std::string> entries;  // combo boxes: the entries last put into the widget
  };

  void Build();
  wxWindow* MakeWidget(Slot& slot, const wxRect& rect);
  void SyncSlot(Slot& slot);
  const Control& ControlOf(const Slot& slot) const { return page_.Controls()[slot.index]; }
  void Queue(ControlInput event);
  void QueueEdit(Slot& slot);
  void OnCharHook(wxKeyEvent& event);
  bool TakeMnemonic(char letter);
  void OnClose(wxCloseEvent& event);

  const Page& page_;
  std::function<void()> on_input_;
  std::deque<ControlInput> input_;
  std::vector<Slot> slots_;
  wxString shown_title_;
  wxWindow* last_focus_ = nullptr;  // the control that last had the focus
};

}  // namespace quillet
