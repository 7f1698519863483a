// The chain of pages: a navigation button ends its page and names the page function that comes
// next; the chain runs that function once the ended page has returned. Pages therefore never
// open inside each other's actions, and stack and memory stay the same however often the user
// goes back and forth. Every display runs pages through this one loop.
#pragma once

#include <functional>

namespace quillet {

/// A function that builds a page, shows it and returns once it has ended.
using PageFunction = std::function<void()>;

/// Runs `first`, then, one after the other, each page function that the page just ended named
/// with OpenNext; returns when a page ends without naming one.
void RunPageChain(PageFunction first);

/// Names the page function that runs once the page now running has returned (the last one
/// named counts). Outside RunPageChain this is a fault of the page and throws std::logic_error.
void OpenNext(PageFunction next);

}  // namespace quillet
