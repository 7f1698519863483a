// The Windows display.
#include "toolkit/win32/win32_display.h"

#include <stdexcept>

#include "toolkit/messages.h"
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
  dialogs_.resize(stack_.Size() + 1, nullptr);
  stack_.Run(
      page, feed_, [&](std::size_t depth) { ShowDialog(page, depth); },
      [this](std::size_t depth) { dialogs_.resize(depth); });
}

void Win32Display::ShowDialog(Page& page, std::size_t depth) {
  HWND owner = TopWindow();
  PageDialog dialog(page, owner, [this, depth](const ControlInput& input) {
    // Faults must not unwind through the system's window procedures: they wait for Run. The
    // chain of calls is kept here, while the operation still names itself.
    try {
      Dispatch(input, depth);
    } catch (...) {
      stack_.KeepFaultChain();
      if (!fault_) fault_ = std::current_exception();
    }
  });
  if (dialog.Handle() == nullptr)
    throw std::runtime_error("the page " + page.Template().key + " cannot be shown");
  page.SetEndListener([&dialog] { dialog.Hide(); });
  dialogs_[depth] = &dialog;
  if (owner != nullptr) EnableWindow(owner, FALSE);
  dialog.Show();
  feed_.PageTakesInput(page);
  // The feed may have given the page actions of its own (a prelude).
  if (!page.Ended()) dialog.Sync();

  // The page's own message loop: it runs until the page has ended, whichever loop (this one, a
  // message box's or the folder chooser's) handled the message that ended it.
  MSG message{};
  while (!page.Ended() && !fault_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      // The session is ending (WM_QUIT): the page ends as with Esc.
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      stack_.At(depth).Perform(Operation::kEscape, 0);
      break;
    }
    if (!IsDialogMessageW(dialog.Handle(), &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  dialogs_[depth] = nullptr;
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

void Win32Display::Dispatch(const ControlInput& input, std::size_t depth) {
  // Input for a page that has returned, or has ended while its action still works, is dropped.
  if (depth >= stack_.Size() || dialogs_[depth] == nullptr) return;
  InputDispatch& dispatch = stack_.At(depth);
  Page& page = dispatch.page();
  if (page.Ended()) return;
  const std::size_t opened_before = stack_.Opened();
  // A refused input (a control the model has disabled meanwhile) is dropped, as a click on a
  // disabled control would be.
  dispatch.Take(input);
  if (page.Ended() || depth >= stack_.Size() || dialogs_[depth] == nullptr) return;
  // A page opened over this one has closed: this one takes input again.
  if (stack_.Opened() != opened_before) feed_.PageTakesInput(page);
  dialogs_[depth]->Sync();
}

HWND Win32Display::TopWindow() const {
  for (std::size_t depth = dialogs_.size(); depth-- > 0;) {
    if (dialogs_[depth] != nullptr && !stack_.At(depth).page().Ended()) {
      return dialogs_[depth]->Handle();
    }
  }
  return nullptr;
}

std::string Win32Display::ChooseFolder(Page& page, const std::string& title) {
  HWND owner = nullptr;
  for (std::size_t depth = 0; depth < dialogs_.size(); ++depth) {
    if (&stack_.At(depth).page() == &page && dialogs_[depth] != nullptr) {
      owner = dialogs_[depth]->Handle();
    }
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
  const std::wstring text = ShownWide(WriteFailureText(failure));
  const std::wstring title = ShownWide(kMessageTitle);
  MessageBoxW(TopWindow(), text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

void Win32Display::ShowNotice(const std::string& text) {
  const std::wstring shown = ShownWide(text);
  const std::wstring title = ShownWide(kMessageTitle);
  MessageBoxW(TopWindow(), shown.c_str(), title.c_str(), MB_OK | MB_ICONINFORMATION);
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
  if (stack_.StopNoted()) return true;
  bool stop = false;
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
        stop = true;
      continue;
    }
    const bool mouse = (kind >= WM_MOUSEFIRST && kind <= WM_MOUSELAST) ||
                       (kind >= WM_NCMOUSEMOVE && kind <= WM_NCXBUTTONDBLCLK);
    if (mouse) continue;
    DispatchMessageW(&message);
  }
  if (stop) stack_.NoteStop();
  return stop;
}

void Win32Display::ReportFault(const std::string& description, const std::string& calls) {
  const std::wstring text = ShownWide(FaultReportText(description, calls));
  const std::wstring title = ShownWide(kFaultTitle);
  MessageBoxW(TopWindow(), text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace quillet
