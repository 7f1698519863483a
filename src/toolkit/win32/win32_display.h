// The Windows display: every page a real dialog, the user's input fed to the page model
// through an EventFeed, one message loop per page. A page that ends is hidden at once.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/display.h"
#include "toolkit/event_feed.h"
#include "toolkit/page_stack.h"
#include "toolkit/win32/page_dialog.h"
#include "toolkit/win32/progress_window.h"

namespace quillet {

class Win32Display : public Display {
 public:
  /// A display feeding the user's input through `feed`.
  explicit Win32Display(EventFeed& feed) : feed_(feed) {}

  /// Shows the page as a dialog and runs its message loop until the page has ended.
  void Run(Page& page) override;
  /// The shell's folder chooser over the page.
  std::string ChooseFolder(Page& page, const std::string& title) override;
  /// A message box naming the file and the system's reason.
  void ReportWriteFailure(const FileResult& failure) override;
  /// A message box with the notice over the page that takes input.
  void ShowNotice(const std::string& text) override;
  /// A small window with the text over the pages, and the busy cursor, until EndProgress.
  void ShowProgress(const std::string& text) override;
  /// Takes the progress window and the busy cursor away.
  void EndProgress() override;
  /// Handles the messages that came meanwhile, handing the user's input to no window: true
  /// once it held Esc or Ctrl-C.
  bool StopWanted() override;
  /// The fault report: a message box with the fault and the chain of calls.
  void ReportFault(const std::string& description, const std::string& calls) override;

  /// The chain of pages and the events being handled when the last fault left a page,
  /// innermost first; empty when no fault has happened.
  const std::string& FaultChain() const { return stack_.FaultChain(); }

 private:
  void ShowDialog(Page& page, std::size_t depth);
  void Dispatch(const ControlInput& input, std::size_t depth);
  HWND TopWindow() const;

  EventFeed& feed_;
  PageStack stack_;
  std::vector<PageDialog*> dialogs_;  // each page's dialog by its depth; null until it is made
  std::exception_ptr fault_;          // a fault raised inside a window procedure, rethrown by Run
  std::unique_ptr<ProgressWindow> progress_;  // shown while a long step works
};

}  // namespace quillet
