// The desktop display.
#include "toolkit/wx/wx_display.h"

#include <wx/dirdlg.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <deque>

#include "toolkit/messages.h"
#include "toolkit/wx/display_text.h"
#include "toolkit/wx/fault_dialog.h"

namespace quillet {
namespace {

// No loop runs while a page's action works: let the window system take what the action changed
// on the screen now. Only drawing and window events are handled here, no input.
void LetWindowsDraw(long categories = wxEVT_CATEGORY_UI) {
  if (wxEventLoopBase* running = wxEventLoopBase::GetActive()) {
    running->YieldFor(categories);
  } else {
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    loop.YieldFor(categories);
  }
}

// While a step works, the user's input goes to no window: it is only looked at for a stop.
class StopInputFilter : public wxEventFilter {
 public:
  StopInputFilter() { wxEvtHandler::AddFilter(this); }
  ~StopInputFilter() override { wxEvtHandler::RemoveFilter(this); }
  StopInputFilter(const StopInputFilter&) = delete;
  StopInputFilter& operator=(const StopInputFilter&) = delete;

  int FilterEvent(wxEvent& event) override {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_KEY_DOWN || type == wxEVT_CHAR_HOOK || type == wxEVT_CHAR) {
      const auto& key = static_cast<const wxKeyEvent&>(event);
      const int code = key.GetKeyCode();
      if (code == WXK_ESCAPE || (key.RawControlDown() && (code == 'C' || code == 'c' || code == 3)))
        stop = true;
      return Event_Processed;
    }
    if (type == wxEVT_CLOSE_WINDOW) {
      stop = true;
      return Event_Processed;
    }
    return event.GetEventCategory() == wxEVT_CATEGORY_USER_INPUT ? Event_Processed : Event_Skip;
  }

  bool stop = false;
};

}  // namespace

void WxDisplay::Run(Page& page) {
  windows_.resize(stack_.Size() + 1, nullptr);
  stack_.Run(
      page, feed_, [&](std::size_t depth) { ShowWindow(page, depth); },
      [this](std::size_t depth) { CloseFrame(depth); });
}

void WxDisplay::ShowWindow(Page& page, std::size_t depth) {
  wxWindow* parent = TopWindow();
  if (parent != nullptr) parent->Disable();
  wxGUIEventLoop* waiting = nullptr;
  auto* window = new PageWindow(parent, page, [&waiting] {
    if (waiting != nullptr && waiting->IsRunning()) waiting->Exit();
  });
  // A page that ends goes out of sight at once, even while its action still works.
  page.SetEndListener([this, &page] { HideEnded(page); });
  windows_[depth] = window;
  window->CentreOnScreen();
  window->Show();
  window->Raise();
  if (shown_hook_) shown_hook_(page, *window);
  feed_.PageTakesInput(page);
  // The feed may have given the page actions of its own (a prelude).
  if (!page.Ended()) window->Sync();

  InputDispatch& input = stack_.At(depth);
  while (!page.Ended()) {
    std::deque<ControlInput> queued = windows_[depth]->TakeInput();
    if (queued.empty()) {
      // The page's modal loop: wait until the window has taken some input.
      wxGUIEventLoop loop;
      waiting = &loop;
      loop.Run();
      waiting = nullptr;
      continue;
    }
    for (const ControlInput& event : queued) {
      const std::size_t opened_before = stack_.Opened();
      // A refused input (the control was disabled by an earlier input of the same batch) is
      // dropped, as a click on a disabled control would be.
      input.Take(event);
      if (page.Ended()) break;
      PageWindow* own = windows_[depth];
      if (stack_.Opened() != opened_before) {
        // A page opened over this one has closed: this one takes input again.
        own->Resume();
        feed_.PageTakesInput(page);
      }
      own->Sync();
    }
  }
}

void WxDisplay::CloseFrame(std::size_t depth) {
  if (PageWindow* window = windows_[depth]) window->Release();
  windows_.resize(depth);
  if (!windows_.empty() && windows_.back() != nullptr && !stack_.At(depth - 1).page().Ended()) {
    windows_.back()->Enable();
  }
}

void WxDisplay::HideEnded(const Page& page) {
  for (std::size_t depth = 0; depth < windows_.size(); ++depth) {
    if (&stack_.At(depth).page() == &page && windows_[depth] != nullptr) windows_[depth]->Hide();
  }
  LetWindowsDraw();
}

void WxDisplay::ReleaseEndedWindows() {
  for (std::size_t depth = 0; depth < windows_.size(); ++depth) {
    if (windows_[depth] != nullptr && stack_.At(depth).page().Ended()) {
      windows_[depth]->Release();
      windows_[depth] = nullptr;
    }
  }
}

wxWindow* WxDisplay::TopWindow() const {
  for (std::size_t depth = windows_.size(); depth-- > 0;) {
    if (windows_[depth] != nullptr && !stack_.At(depth).page().Ended()) return windows_[depth];
  }
  return nullptr;
}

std::string WxDisplay::ChooseFolder(Page& page, const std::string& title) {
  wxWindow* owner = nullptr;
  for (std::size_t depth = 0; depth < windows_.size(); ++depth) {
    if (&stack_.At(depth).page() == &page) owner = windows_[depth];
  }
  wxDirDialog chooser(owner, ShownText(title), wxString(),
                      wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  const std::string chosen = chooser.ShowModal() == wxID_OK ? PathBytes(chooser.GetPath()) : "";
  feed_.FolderChosen(chosen);
  return chosen;
}

void WxDisplay::ReportWriteFailure(const FileResult& failure) {
  ReleaseEndedWindows();
  wxMessageDialog report(TopWindow(), ShownText(WriteFailureText(failure)), kMessageTitle,
                         wxOK | wxICON_ERROR);
  report.ShowModal();
}

void WxDisplay::ShowNotice(const std::string& text) {
  ReleaseEndedWindows();
  wxMessageDialog notice(TopWindow(), ShownText(text), kMessageTitle, wxOK | wxICON_INFORMATION);
  notice.ShowModal();
}

void WxDisplay::ShowProgress(const std::string& text) {
  if (progress_ == nullptr) {
    wxBeginBusyCursor();
    // A window of its own, owned by no page: the page whose action runs may be released before
    // the step ends.
    progress_ = new ProgressWindow();
  }
  progress_->ShowText(ShownText(text));
  LetWindowsDraw();
}

void WxDisplay::EndProgress() {
  if (progress_ == nullptr) return;
  progress_->Hide();
  progress_->Destroy();
  progress_ = nullptr;
  wxEndBusyCursor();
  LetWindowsDraw();
}

bool WxDisplay::StopWanted() {
  if (stack_.StopNoted()) return true;
  StopInputFilter filter;
  LetWindowsDraw(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
  if (filter.stop) stack_.NoteStop();
  return filter.stop;
}

void WxDisplay::ReportFault(const std::string& description, const std::string& calls) {
  ReleaseEndedWindows();
  ShowFaultReport(TopWindow(), description, calls);
}

}  // namespace quillet
