// The loop that runs the chain of pages.
#include "toolkit/page_chain.h"

#include <stdexcept>
#include <utility>

namespace quillet {
namespace {

// The page function named by the page now running; null when none was named. Points into the
// innermost running chain, null outside every chain.
PageFunction* g_next = nullptr;

}  // namespace

void RunPageChain(PageFunction first) {
  PageFunction* outer = g_next;
  PageFunction next;
  g_next = &next;
  try {
    for (PageFunction current = std::move(first); current; current = std::exchange(next, {})) {
      current();
    }
  } catch (...) {
    g_next = outer;
    throw;
  }
  g_next = outer;
}

void OpenNext(PageFunction next) {
  if (g_next == nullptr) throw std::logic_error("a page named its successor outside a page chain");
  *g_next = std::move(next);
}

}  // namespace quillet
