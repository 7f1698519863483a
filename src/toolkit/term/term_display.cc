// The terminal display.
#include "toolkit/term/term_display.h"

#include "toolkit/page.h"
#include "toolkit/term/folder_chooser.h"
#include "toolkit/term/message_box.h"
#include "toolkit/term/page_view.h"

namespace quillet {

void TermDisplay::Run(Page& page) {
  page.RunInit();
  if (page.Ended()) return;
  if (stop_taken_) {
    stop_taken_ = false;
    feed_.PageTakesInput(page);
    feed_.Escape(page);
    return;
  }
  PageView view(page, feed_);
  const std::size_t depth = frames_.size();
  frames_.push_back({&page, &view});
  ++pages_run_;
  feed_.PageTakesInput(page);
  try {
    while (!page.Ended()) {
      erase();
      DrawPages(false);
      refresh();
      const Key key = screen_.Read();
      if (key.kind == Key::Kind::kResize) {
        DrawPages(true);
        continue;
      }
      const std::size_t pages_before = pages_run_;
      view.Take(key);
      // A page opened over this one has closed: this one takes input again.
      if (!page.Ended() && pages_run_ != pages_before) feed_.PageTakesInput(page);
    }
  } catch (...) {
    if (fault_chain_.empty()) fault_chain_ = CallChain();
    frames_.resize(depth);
    throw;
  }
  frames_.resize(depth);
}

void TermDisplay::DrawPages(bool relayout) {
  // Pages bottom to top; the top one that has not ended takes the keys.
  std::size_t top = frames_.size();
  for (std::size_t i = frames_.size(); i-- > 0;) {
    if (!frames_[i].page->Ended()) {
      top = i;
      break;
    }
  }
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    if (relayout) frames_[i].view->Layout();
    if (frames_[i].page->Ended()) continue;
    frames_[i].view->Draw(i == top);
  }
}

std::string TermDisplay::CallChain() const {
  std::string chain;
  for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame) {
    chain += "page " + frame->page->Template().key;
    if (!frame->page->Title().empty()) chain += " \"" + frame->page->Title() + "\"";
    chain += "\n";
  }
  return chain;
}

std::string TermDisplay::ChooseFolder(Page&, const std::string& title) {
  const std::string chosen =
      ChooseFolderOnTerminal(screen_, title, [this](bool relayout) { DrawPages(relayout); });
  feed_.FolderChosen(chosen);
  return chosen;
}

void TermDisplay::ReportWriteFailure(const FileResult& failure) {
  ShowMessageBox(screen_, "Quillet", "Could not write " + failure.path + ": " + failure.reason,
                 [this](bool relayout) { DrawPages(relayout); });
}

void TermDisplay::ShowNotice(const std::string& text) {
  ShowMessageBox(screen_, "Quillet", text, [this](bool relayout) { DrawPages(relayout); });
}

void TermDisplay::ShowProgress(const std::string& text) {
  progress_shown_ = true;
  ShowProgressBox("Quillet", text, [this](bool relayout) { DrawPages(relayout); });
}

void TermDisplay::EndProgress() {
  if (!progress_shown_) return;
  progress_shown_ = false;
  erase();
  DrawPages(false);
  refresh();
}

bool TermDisplay::StopWanted() {
  if (!stop_taken_) stop_taken_ = screen_.BreakTyped();
  return stop_taken_;
}

void TermDisplay::ReportFault(const std::string& description, const std::string& calls) {
  std::string text = "An unexpected fault ended the wizard: " + description;
  if (!calls.empty()) text += "\n\nChain of pages, innermost first:\n" + calls;
  ShowMessageBox(screen_, "Quillet: fault", text, {});
}

}  // namespace quillet
