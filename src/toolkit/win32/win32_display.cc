// The Windows display.
#include "toolkit/win32/win32_display.h"

#include <stdexcept>

#include "toolkit/win32/shown_text.h"
// After windows.h, which it needs.
#include <shlobj.h>

namespace quillet {
namespace {

// The folder chooser's window takes the page's title as its caption.
int CALLBACK FolderChooserEvent(HWND window, UINT message, LPARAM, LPARAM data) {
  if (message == BFFM_INITIALIZED) SetWindowTextW(window, reinterpret_cast<const wchar_t*>(data));
  return 0;
}

}  // namespace

void Win32Display::Run(Page& page) {
  page.RunInit();
  if (page.Ended()) return;
  if (stop_taken_) {
    stop_taken_ = false;
    feed_.PageTakesInput(page);
    feed_.Escape(page);
    return;
  }

  HWND owner = TopWindow();
  const std::size_t frame = frames_.size();
  PageDialog dialog(page, owner, [this, &page, frame](const ControlInput& input) {
    // Faults must not unwind through the system's window procedures: they wait for Run.
    try {
      Dispatch(page, input, frame);
    } catch (...) {
      if (fault_chain_.empty()) fault_chain_ = CallChain();
      if (!fault_) fault_ = std::current_exception();
    }
  });
  if (dialog.Handle() == nullptr)
    throw std::runtime_error("the page " + page.Template().key + " cannot be shown");
  page.SetEndListener([&dialog] { dialog.Hide(); });
  Frame opened;
  opened.page = &page;
  opened.dialog = &dialog;
  frames_.push_back(std::move(opened));
  ++pages_run_;
  if (owner != nullptr) EnableWindow(owner, FALSE);
  dialog.Show();
  feed_.PageTakesInput(page);

  MSG message{};
  while (!page.Ended() && !fault_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      // The session is ending (WM_QUIT): the page ends as with Esc.
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      feed_.Escape(page);
      break;
    }
    if (!IsDialogMessageW(dialog.Handle(), &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  frames_.resize(frame);
  if (owner != nullptr) {
    EnableWindow(owner, TRUE);
    SetForegroundWindow(owner);
  }
  if (fault_) {
    // Raised again here; a page under this one stores it again from its own procedure.
    std::exception_ptr fault = fault_;
    fault_ = nullptr;
    std::rethrow_exception(fault);
  }
}

void Win32Display::Dispatch(Page& page, const ControlInput& input, std::size_t frame) {
  using Kind = ControlInput::Kind;
  if (frame >= frames_.size() || page.Ended()) return;
  // A field typed into writes its value back before anything else happens on the page, so
  // that a button's action always sees what the user typed.
  const int dirty = frames_[frame].dirty_field;
  if (dirty >= 0 && input.kind != Kind::kEdit &&
      !(input.kind == Kind::kLeave && input.id == dirty)) {
    frames_[frame].dirty_field = -1;
    feed_.LeaveControl(page, dirty);
    if (page.Ended()) return;
  }
  const std::size_t pages_before = pages_run_;
  Feed(page, input, frame);
  if (page.Ended() || frame >= frames_.size()) return;
  if (pages_run_ != pages_before) {
    // A page opened over this one has closed: this one takes input again.
    feed_.PageTakesInput(page);
  }
  frames_[frame].dialog->Sync();
}

void Win32Display::Feed(Page& page, const ControlInput& input, std::size_t frame) {
  using Kind = ControlInput::Kind;
  frames_[frame].event = DescribeInput(input);
  // A refused event (a control the model has disabled meanwhile) is dropped, as a click on a
  // disabled control would be.
  switch (input.kind) {
    case Kind::kClick:
      feed_.Click(page, input.id);
      break;
    case Kind::kToggle:
      feed_.Toggle(page, input.id);
      break;
    case Kind::kOption:
      feed_.ChooseOption(page, input.id);
      break;
    case Kind::kEdit:
      if (feed_.EditField(page, input.id, input.text).empty())
        frames_[frame].dirty_field = input.id;
      break;
    case Kind::kLeave:
      if (input.id == frames_[frame].dirty_field) frames_[frame].dirty_field = -1;
      feed_.LeaveControl(page, input.id);
      break;
    case Kind::kItem:
      feed_.ClickItem(page, input.id, input.pos);
      break;
    case Kind::kPick:
      feed_.PickEntry(page, input.id, input.pos);
      break;
    case Kind::kEscape:
      feed_.Escape(page);
      break;
  }
  if (frame < frames_.size()) frames_[frame].event.clear();
}

HWND Win32Display::TopWindow() const {
  for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame) {
    if (frame->dialog != nullptr && !frame->page->Ended()) return frame->dialog->Handle();
  }
  return nullptr;
}

std::string Win32Display::CallChain() const {
  std::string chain;
  for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame) {
    chain += "page " + frame->page->Template().key;
    if (!frame->page->Title().empty()) chain += " \"" + frame->page->Title() + "\"";
    if (!frame->event.empty()) chain += ": " + frame->event;
    chain += "\n";
  }
  return chain;
}

std::string Win32Display::ChooseFolder(Page& page, const std::string& title) {
  HWND owner = nullptr;
  for (const Frame& frame : frames_) {
    if (frame.page == &page) owner = frame.dialog->Handle();
  }
  const std::wstring caption = ShownWide(title);
  BROWSEINFOW browse{};
  browse.hwndOwner = owner;
  browse.lpszTitle = caption.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  browse.lpfn = &FolderChooserEvent;
  browse.lParam = reinterpret_cast<LPARAM>(caption.c_str());
  std::string chosen;
  if (PIDLIST_ABSOLUTE list = SHBrowseForFolderW(&browse)) {
    wchar_t path[MAX_PATH] = {};
    if (SHGetPathFromIDListW(list, path)) chosen = HostBytes(path);
    CoTaskMemFree(list);
  }
  feed_.FolderChosen(chosen);
  return chosen;
}

void Win32Display::ReportWriteFailure(const FileResult& failure) {
  const std::wstring text = ShownWide("Could not write " + failure.path + ": " + failure.reason);
  MessageBoxW(TopWindow(), text.c_str(), L"Quillet", MB_OK | MB_ICONERROR);
}

void Win32Display::ShowNotice(const std::string& text) {
  const std::wstring shown = ShownWide(text);
  MessageBoxW(TopWindow(), shown.c_str(), L"Quillet", MB_OK | MB_ICONINFORMATION);
}

void Win32Display::ShowProgress(const std::string& text) {
  if (!progress_) {
    progress_ = std::make_unique<ProgressWindow>();
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  }
  progress_->ShowText(ShownWide(text));
}

void Win32Display::EndProgress() {
  if (!progress_) return;
  progress_.reset();
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

bool Win32Display::StopWanted() {
  if (stop_taken_) return true;
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    const UINT kind = message.message;
    if (kind >= WM_KEYFIRST && kind <= WM_KEYLAST) {
      const bool control = GetKeyState(VK_CONTROL) < 0;
      if (kind == WM_KEYDOWN && (message.wParam == VK_ESCAPE || (control && message.wParam == 'C')))
        stop_taken_ = true;
      continue;
    }
    const bool mouse = (kind >= WM_MOUSEFIRST && kind <= WM_MOUSELAST) ||
                       (kind >= WM_NCMOUSEMOVE && kind <= WM_NCXBUTTONDBLCLK);
    if (mouse) continue;
    DispatchMessageW(&message);
  }
  return stop_taken_;
}

void Win32Display::ReportFault(const std::string& description, const std::string& calls) {
  const std::wstring text = ShownWide("The wizard stopped on an unexpected error:\n" + description +
                                      "\n\nChain of calls, innermost first:\n" + calls);
  MessageBoxW(TopWindow(), text.c_str(), L"Quillet - unexpected error", MB_OK | MB_ICONERROR);
}

}  // namespace quillet
