// Driving the wizard's windows step by step.
#include "page_driver.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include <cstdio>
#include <cstdlib>

#include "toolkit/wx/list_box_view.h"

namespace quillet {
namespace {

// Replays a list of steps on the wizard's real windows. The display's shown hook records each
// window as it appears, and a 10 ms timer checks whether the page that the next step names is
// open, enabled and settled, then runs the step's action. The helpers for buttons, check boxes,
// options and list rows queue events instead of calling handlers, so an action built on them
// returns before the page reacts.
void Send(wxWindow* widget, wxEventType type, int value) {
  if (widget == nullptr) return;
  wxCommandEvent event(type, widget->GetId());
  event.SetEventObject(widget);
  event.SetInt(value);
  widget->GetEventHandler()->AddPendingEvent(event);
}

}  // namespace

PageDriver::PageDriver(WxDisplay& display, std::vector<Step> steps,
                       std::function<void(Page&, PageWindow&)> on_shown, Clock::duration settle)
    : steps_(std::move(steps)), settle_(settle) {
  // The hook captures this, so the driver must live as long as the display can still show pages.
  display.SetShownHook([this, on_shown](Page& page, PageWindow& window) {
    std::erase_if(shown_, [](const Shown& s) { return !s.window; });
    shown_.push_back({page.Template().key, &window, Clock::now()});
    if (on_shown) on_shown(page, window);
  });
  timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
  timer_.Start(10);
}

std::string PageDriver::Waiting() const {
  if (Done()) return "nothing";
  return "step " + std::to_string(next_ + 1) + " on page " + steps_[next_].page;
}

void PageDriver::Tick() {
  if (Done()) return;
  // The page taking input: the newest one still on the screen and not covered by another.
  for (auto s = shown_.rbegin(); s != shown_.rend(); ++s) {
    // Closed and hidden windows are passed over, but the first visible one decides: if it is not
    // ready for the step, this tick gives up and the next one looks again.
    if (!s->window || !s->window->IsShown()) continue;
    // A step on page "*" waits for no page: it acts on whatever is open (a chooser).
    const bool any = steps_[next_].page == "*";
    if (!any && (!s->window->IsEnabled() || s->page != steps_[next_].page)) return;
    if (Clock::now() - s->since < settle_) return;
    if (steps_[next_].ready && !steps_[next_].ready()) return;
    // Moved on before the action runs, since an action may handle events itself and a nested Tick
    // must not repeat this step.
    const std::size_t step = next_++;
    // Gives a further step on the same page its own settle time. It has to come before act, during
    // which a newly shown page can change shown_ and invalidate s.
    s->since = Clock::now();
    steps_[step].act(*s->window);
    return;
  }
}

void Press(PageWindow& window, int id) {
  Send(window.Widget(id), wxEVT_BUTTON, 0);
}

void ClickCheckBox(PageWindow& window, int id) {
  auto* box = static_cast<wxCheckBox*>(window.Widget(id));
  // The event carries the opposite of the present state: a ticked box sends 0.
  Send(box, wxEVT_CHECKBOX, box->GetValue() ? 0 : 1);
}

void ClickListItem(PageWindow& window, int id, long row) {
  auto* box = static_cast<ListBoxView*>(window.Widget(id));
  wxRect rect;
  if (box == nullptr || !box->GetItemRect(row, rect)) return;
  wxMouseEvent click(wxEVT_LEFT_DOWN);
  // Aims at the middle of the row's height: a row at y 40 that is 20 high is clicked at y 50.
  click.SetPosition(wxPoint(rect.x + 4, rect.y + rect.height / 2));
  click.SetEventObject(box->InputWindow());
  box->InputWindow()->GetEventHandler()->AddPendingEvent(click);
}

void Choose(PageWindow& window, int id) {
  Send(window.Widget(id), wxEVT_RADIOBUTTON, 1);
}

void CloseWindow(PageWindow& window) {
  window.Close();
}

void Screenshot(PageWindow& window, const std::string& file) {
  window.Update();
  const wxRect rect = window.GetScreenRect();
  // The crop takes size, then position: a 640 by 480 window at 100, 50 gives 640x480+100+50.
  const std::string command = "import -window root -crop " + std::to_string(rect.width) + "x" +
                              std::to_string(rect.height) + "+" + std::to_string(rect.x) + "+" +
                              std::to_string(rect.y) + " '" + file + "'";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "could not write %s\n", file.c_str());
}

}  // namespace quillet
