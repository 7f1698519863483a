// The terminal display.
#include "toolkit/term/term_display.h"

#include "toolkit/messages.h"
#include "toolkit/page.h"
#include "toolkit/term/folder_chooser.h"
#include "toolkit/term/message_box.h"
#include "toolkit/term/page_view.h"

namespace quillet {

// Runs each page in a modal loop of its own: draw the pages, wait for a key, hand it to the page's
// view, until the page ends. A page opened while a key is handled nests another loop, and views_
// holds the view of each depth so that all loops and boxes redraw through DrawPages. The slot must
// exist before ShowView fills it.
void TermDisplay::Run(Page& page) {
  views_.resize(stack_.Size() + 1, nullptr);
  stack_.Run(
      page, feed_, [&](std::size_t depth) { ShowView(page, depth); },
      [this](std::size_t depth) { views_.resize(depth); });
}

void TermDisplay::ShowView(Page& page, std::size_t depth) {
  PageView view(stack_.At(depth));
  // The view lives on this call's stack, so the slot must be trimmed once the loop is left.
  views_[depth] = &view;
  feed_.PageTakesInput(page);
  while (!page.Ended()) {
    erase();
    DrawPages(false);
    refresh();
    const Key key = screen_.Read();
    if (key.kind == Key::Kind::kResize) {
      DrawPages(true);
      continue;
    }
    // A count, not the depth: a page opened and closed within Take leaves the depth as it was.
    const std::size_t opened_before = stack_.Opened();
    view.Take(key);
    // A page opened over this one has closed: this one takes input again.
    if (!page.Ended() && stack_.Opened() != opened_before) feed_.PageTakesInput(page);
  }
}

void TermDisplay::DrawPages(bool relayout) {
  // Pages bottom to top; the top one that has not ended takes the keys.
  const std::size_t top = stack_.TopOpen();
  for (std::size_t depth = 0; depth < views_.size(); ++depth) {
    PageView* view = views_[depth];
    if (view == nullptr) continue;
    // Done before the ended check, so an ended page's view is laid out too.
    if (relayout) view->Layout();
    if (stack_.At(depth).page().Ended()) continue;
    view->Draw(depth == top);
  }
}

std::string TermDisplay::ChooseFolder(Page&, const std::string& title) {
  const std::string chosen =
      ChooseFolderOnTerminal(screen_, title, [this](bool relayout) { DrawPages(relayout); });
  feed_.FolderChosen(chosen);
  return chosen;
}

void TermDisplay::ReportWriteFailure(const FileResult& failure) {
  ShowMessageBox(screen_, kMessageTitle, WriteFailureText(failure),
                 [this](bool relayout) { DrawPages(relayout); });
}

void TermDisplay::ShowNotice(const std::string& text) {
  ShowMessageBox(screen_, kMessageTitle, text, [this](bool relayout) { DrawPages(relayout); });
}

void TermDisplay::ShowProgress(const std::string& text) {
  progress_shown_ = true;
  ShowProgressBox(kMessageTitle, text, [this](bool relayout) { DrawPages(relayout); });
}

void TermDisplay::EndProgress() {
  if (!progress_shown_) return;
  progress_shown_ = false;
  erase();
  DrawPages(false);
  refresh();
}

bool TermDisplay::StopWanted() {
  // A true BreakTyped drops the keys, so the stop is noted here; later calls answer from the note
  // without reading.
  if (!stack_.StopNoted() && screen_.BreakTyped()) stack_.NoteStop();
  return stack_.StopNoted();
}

void TermDisplay::ReportFault(const std::string& description, const std::string& calls) {
  ShowMessageBox(screen_, kFaultTitle, FaultReportText(description, calls), {});
}

}  // namespace quillet
