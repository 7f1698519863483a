// The desktop display: every page in a real window, the user's input fed to the page
// model through an EventFeed, one modal loop per page. A page that ends is hidden at once
// and its window released, so that a long chain of pages opened inside each other's
// button actions stays as quick as its first page.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/display.h"
#include "toolkit/event_feed.h"
#include "toolkit/page_stack.h"
#include "toolkit/wx/page_window.h"
#include "toolkit/wx/progress_window.h"

class wxWindow;

namespace quillet {

class WxDisplay : public Display {
 public:
  /// A display feeding the user's input through `feed`.
  explicit WxDisplay(EventFeed& feed) : feed_(feed) {}

  /// Shows the page in its own window and runs its loop until the page has ended.
  void Run(Page& page) override;
  /// The system's folder dialog over the page, starting in the current directory.
  std::string ChooseFolder(Page& page, const std::string& title) override;
  /// A message dialog naming the file and the system's reason.
  void ReportWriteFailure(const FileResult& failure) override;
  /// A message dialog with the notice over the page that takes input.
  void ShowNotice(const std::string& text) override;
  /// A small window with the text over the pages, and the busy cursor, until EndProgress.
  void ShowProgress(const std::string& text) override;
  /// Closes the progress window and gives the cursor back.
  void EndProgress() override;
  /// Lets the windows draw and takes the input that came meanwhile, handing none of it on:
  /// true once it held Esc, Ctrl-C or a window's close.
  bool StopWanted() override;
  /// The fault report dialog; returns once the user has chosen to end the program.
  void ReportFault(const std::string& description, const std::string& calls) override;

  /// The chain of pages and the events being handled when the last fault left a page,
  /// innermost first; empty when no fault has happened.
  const std::string& FaultChain() const { return stack_.FaultChain(); }
  /// Called with each page's window once it is shown and has taken its first look at the
  /// model (tests use it to inspect or drive the window).
  void SetShownHook(std::function<void(Page&, PageWindow&)> hook) { shown_hook_ = std::move(hook); }

 private:
  void ShowWindow(Page& page, std::size_t depth);
  void HideEnded(const Page& page);
  void ReleaseEndedWindows();
  void CloseFrame(std::size_t depth);
  wxWindow* TopWindow() const;

  EventFeed& feed_;
  ProgressWindow* progress_ = nullptr;  // shown while a long step works
  PageStack stack_;
  std::vector<PageWindow*> windows_;  // each page's window by its depth; null once released
  std::function<void(Page&, PageWindow&)> shown_hook_;
};

}  // namespace quillet
