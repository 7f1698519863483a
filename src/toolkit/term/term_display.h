// The terminal display: every page drawn in cells on the terminal, the user's keys and mouse
// presses fed to the page model through an EventFeed, one modal loop per page. A page over
// another (the About box over the start page) is drawn over it; a page that has ended is
// drawn no more, even while its button's action still works.
#pragma once

#include <string>
#include <vector>

#include "toolkit/display.h"
#include "toolkit/event_feed.h"
#include "toolkit/page_stack.h"
#include "toolkit/term/screen.h"

namespace quillet {

class PageView;

class TermDisplay : public Display {
 public:
  /// A display on `screen` (started) feeding the user's input through `feed`.
  TermDisplay(TerminalScreen& screen, EventFeed& feed) : screen_(screen), feed_(feed) {}

  /// Draws the page and takes keys until the page has ended.
  void Run(Page& page) override;
  /// The terminal's own folder chooser over the page.
  std::string ChooseFolder(Page& page, const std::string& title) override;
  /// A message box naming the file and the system's reason.
  void ReportWriteFailure(const FileResult& failure) override;
  /// A message box with the notice.
  void ShowNotice(const std::string& text) override;
  /// A box with the text over the pages, drawn at once; the step goes on meanwhile.
  void ShowProgress(const std::string& text) override;
  /// The pages drawn again without the progress box.
  void EndProgress() override;
  /// True once Esc or Ctrl-C is among the keys typed meanwhile (they are dropped then; other
  /// keys stay for the page that takes input next).
  bool StopWanted() override;
  /// A message box with the fault and the chain of calls; returns once the user has read it.
  void ReportFault(const std::string& description, const std::string& calls) override;

  /// The chain of pages and the events being handled when the last fault left a page,
  /// innermost first; empty when no fault has happened.
  const std::string& FaultChain() const { return stack_.FaultChain(); }

 private:
  void ShowView(Page& page, std::size_t depth);
  void DrawPages(bool relayout);

  TerminalScreen& screen_;
  EventFeed& feed_;
  PageStack stack_;
  std::vector<PageView*> views_;  // each page's view by its depth; null until it is made
  bool progress_shown_ = false;
};

}  // namespace quillet
