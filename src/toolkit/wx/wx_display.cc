// The desktop display.
#include "toolkit/wx/wx_display.h"

#include <wx/dirdlg.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <deque>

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
  page.RunInit();
  if (page.Ended()) return;
  if (stop_taken_) {
    stop_taken_ = false;
    feed_.PageTakesInput(page);
    feed_.Escape(page);
    return;
  }

  wxWindow* parent = TopWindow();
  if (parent != nullptr) parent->Disable();
  wxGUIEventLoop* waiting = nullptr;
  auto* window = new PageWindow(parent, page, [&waiting] {
    if (waiting != nullptr && waiting->IsRunning()) waiting->Exit();
  });
  // A page that ends goes out of sight at once, even while its action still works.
  page.SetEndListener([this, &page] { HideEnded(page); });
  const std::size_t frame = frames_.size();
  Frame opened;
  opened.page = &page;
  opened.window = window;
  frames_.push_back(std::move(opened));
  ++pages_run_;
  window->CentreOnScreen();
  window->Show();
  window->Raise();
  if (shown_hook_) shown_hook_(page, *window);
  feed_.PageTakesInput(page);

  try {
    while (!page.Ended()) {
      std::deque<ControlInput> input = frames_[frame].window->TakeInput();
      if (input.empty()) {
        // The page's modal loop: wait until the window has taken some input.
        wxGUIEventLoop loop;
        waiting = &loop;
        loop.Run();
        waiting = nullptr;
        continue;
      }
      for (const ControlInput& event : input) {
        const std::size_t pages_before = pages_run_;
        Dispatch(page, event, frame);
        if (page.Ended()) break;
        PageWindow* own = frames_[frame].window;
        if (pages_run_ != pages_before) {
          // A page opened over this one has closed: this one takes input again.
          own->Resume();
          feed_.PageTakesInput(page);
        }
        own->Sync();
      }
    }
  } catch (...) {
    waiting = nullptr;
    if (fault_chain_.empty()) fault_chain_ = CallChain();
    CloseFrame(frame);
    throw;
  }
  CloseFrame(frame);
}

void WxDisplay::CloseFrame(std::size_t frame) {
  if (PageWindow* window = frames_[frame].window) window->Release();
  frames_.resize(frame);
  if (!frames_.empty() && frames_.back().window != nullptr && !frames_.back().page->Ended()) {
    frames_.back().window->Enable();
  }
}

void WxDisplay::HideEnded(const Page& page) {
  for (Frame& frame : frames_) {
    if (frame.page == &page && frame.window != nullptr) frame.window->Hide();
  }
  LetWindowsDraw();
}

void WxDisplay::ReleaseEndedWindows() {
  for (Frame& frame : frames_) {
    if (frame.window != nullptr && frame.page->Ended()) {
      frame.window->Release();
      frame.window = nullptr;
    }
  }
}

void WxDisplay::Dispatch(Page& page, const ControlInput& event, std::size_t frame) {
  using Kind = ControlInput::Kind;
  frames_[frame].event = DescribeInput(event);
  // A field typed into writes its value back before anything else happens on the page, so
  // that a button's action always sees what the user typed.
  const int dirty = frames_[frame].dirty_field;
  if (dirty >= 0 && event.kind != Kind::kEdit &&
      !(event.kind == Kind::kLeave && event.id == dirty)) {
    frames_[frame].dirty_field = -1;
    feed_.LeaveControl(page, dirty);
    if (page.Ended()) return;
  }
  // A refused event (the control was disabled by an earlier event of the same batch) is
  // dropped, as a click on a disabled control would be.
  switch (event.kind) {
    case Kind::kClick:
      feed_.Click(page, event.id);
      break;
    case Kind::kToggle:
      feed_.Toggle(page, event.id);
      break;
    case Kind::kOption:
      feed_.ChooseOption(page, event.id);
      break;
    case Kind::kEdit:
      if (feed_.EditField(page, event.id, event.text).empty()) {
        frames_[frame].dirty_field = event.id;
      }
      break;
    case Kind::kLeave:
      if (event.id == frames_[frame].dirty_field) frames_[frame].dirty_field = -1;
      feed_.LeaveControl(page, event.id);
      break;
    case Kind::kItem:
      feed_.ClickItem(page, event.id, event.pos);
      break;
    case Kind::kPick:
      feed_.PickEntry(page, event.id, event.pos);
      break;
    case Kind::kEscape:
      feed_.Escape(page);
      break;
  }
  if (frame < frames_.size()) frames_[frame].event.clear();
}

wxWindow* WxDisplay::TopWindow() const {
  for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame) {
    if (frame->window != nullptr && !frame->page->Ended()) return frame->window;
  }
  return nullptr;
}

std::string WxDisplay::CallChain() const {
  std::string chain;
  for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame) {
    chain += "page " + frame->page->Template().key;
    if (!frame->page->Title().empty()) chain += " \"" + frame->page->Title() + "\"";
    if (!frame->event.empty()) chain += ": " + frame->event;
    chain += "\n";
  }
  return chain;
}

std::string WxDisplay::ChooseFolder(Page& page, const std::string& title) {
  wxWindow* owner = nullptr;
  for (const Frame& frame : frames_) {
    if (frame.page == &page) owner = frame.window;
  }
  wxDirDialog chooser(owner, ShownText(title), wxString(),
                      wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  const std::string chosen = chooser.ShowModal() == wxID_OK ? PathBytes(chooser.GetPath()) : "";
  feed_.FolderChosen(chosen);
  return chosen;
}

void WxDisplay::ReportWriteFailure(const FileResult& failure) {
  ReleaseEndedWindows();
  wxMessageDialog report(TopWindow(),
                         ShownText("Could not write " + failure.path + ": " + failure.reason),
                         "Quillet", wxOK | wxICON_ERROR);
  report.ShowModal();
}

void WxDisplay::ShowNotice(const std::string& text) {
  ReleaseEndedWindows();
  wxMessageDialog notice(TopWindow(), ShownText(text), "Quillet", wxOK | wxICON_INFORMATION);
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
  if (stop_taken_) return true;
  StopInputFilter filter;
  LetWindowsDraw(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
  stop_taken_ = filter.stop;
  return stop_taken_;
}

void WxDisplay::ReportFault(const std::string& description, const std::string& calls) {
  ReleaseEndedWindows();
  ShowFaultReport(TopWindow(), description, calls);
}

}  // namespace quillet
