// The stack of open pages of a display: a page opened inside another's button action (the
// About box over the start page) lies over it until it returns. Each page takes its input
// through its own dispatcher; the stack gives the chain of calls that the fault report shows,
// the pages innermost first, each with what it was doing.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

#include "toolkit/event_feed.h"
#include "toolkit/input_dispatch.h"

namespace quillet {

class PageStack {
 public:
  /// What a display does with a page at a depth of the stack.
  using AtDepth = std::function<void(std::size_t depth)>;
  /// Runs `page` as every display does: puts it on top (input through `feed`) and builds it;
  /// unless that or a noted stop ends it, `show` takes the user's input at its depth until it
  /// ends. Then `close` takes away what the display made for it and the page leaves the stack,
  /// also when a fault ends it (the chain of calls kept first).
  void Run(Page& page, EventFeed& feed, const AtDepth& show, const AtDepth& close);
  /// Puts `page` on top, its input fed through `feed`; returns its depth (0: the outermost).
  std::size_t Open(Page& page, EventFeed& feed);
  /// Takes the page at `depth` and every page over it off the stack.
  void CloseFrom(std::size_t depth);
  /// The number of pages on the stack, ended pages whose function has not returned included.
  std::size_t Size() const { return frames_.size(); }
  /// The dispatcher of the page at `depth` (stays in place while pages open over it).
  InputDispatch& At(std::size_t depth) { return frames_[depth]; }
  /// The dispatcher of the page at `depth`, to read.
  const InputDispatch& At(std::size_t depth) const { return frames_[depth]; }
  /// The depth of the innermost page that has not ended; Size() when every page has ended.
  std::size_t TopOpen() const;
  /// How many pages were opened so far. A display compares it before and after an event: when
  /// it grew, a page was opened over the page (and has closed, since the event returned).
  std::size_t Opened() const { return opened_; }
  /// The pages on the stack, innermost first, a line each: `page KEY "TITLE": WHAT IT DOES`.
  std::string CallChain() const;
  /// Keeps the chain of calls as it is now, unless one is kept already: a display calls it
  /// where a fault leaves one of its pages, before the pages are taken off the stack.
  void KeepFaultChain();
  /// The chain kept for the fault report; empty while no fault has left a page.
  const std::string& FaultChain() const { return fault_chain_; }

  /// Notes that the user stopped a long step (Esc, Ctrl-C, a window's close): the next page
  /// that opens ends at once, as on Esc.
  void NoteStop() { stop_noted_ = true; }
  /// Whether a stop is noted and no page has ended on it yet.
  bool StopNoted() const { return stop_noted_; }
  /// When a stop is noted: `page` takes input and ends as on Esc, through `feed` (so that a
  /// recording holds the Esc), and the stop is spent; returns whether it did.
  bool EndIfStopped(Page& page, EventFeed& feed);

 private:
  std::deque<InputDispatch> frames_;  // a deque: a frame stays where it is as pages open over it
  std::size_t opened_ = 0;
  std::string fault_chain_;
  bool stop_noted_ = false;
};

}  // namespace quillet
