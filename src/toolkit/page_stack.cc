// The stack of open pages and its chain of calls.
#include "toolkit/page_stack.h"

namespace quillet {

void PageStack::Run(Page& page, EventFeed& feed, const AtDepth& show, const AtDepth& close) {
  const std::size_t depth = Open(page, feed);
  try {
    page.RunInit();
    if (!page.Ended() && !EndIfStopped(page, feed)) show(depth);
  } catch (...) {
    KeepFaultChain();
    close(depth);
    CloseFrom(depth);
    throw;
  }
  close(depth);
  CloseFrom(depth);
}

std::size_t PageStack::Open(Page& page, EventFeed& feed) {
  frames_.emplace_back(page, feed);
  ++opened_;
  return frames_.size() - 1;
}

void PageStack::CloseFrom(std::size_t depth) {
  while (frames_.size() > depth) frames_.pop_back();
}

std::size_t PageStack::TopOpen() const {
  for (std::size_t depth = frames_.size(); depth-- > 0;) {
    if (!frames_[depth].page().Ended()) return depth;
  }
  return frames_.size();
}

std::string PageStack::CallChain() const {
  std::string chain;
  for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame) {
    const Page& page = frame->page();
    chain += "page " + page.Template().key;
    if (!page.Title().empty()) chain += " \"" + page.Title() + "\"";
    if (const std::string doing = frame->Current(); !doing.empty()) chain += ": " + doing;
    chain += '\n';
  }
  return chain;
}

bool PageStack::EndIfStopped(Page& page, EventFeed& feed) {
  if (!stop_noted_) return false;
  stop_noted_ = false;
  feed.PageTakesInput(page);
  feed.Escape(page);
  return true;
}

void PageStack::KeepFaultChain() {
  if (fault_chain_.empty()) fault_chain_ = CallChain();
}

}  // namespace quillet
