// A wizard of one page whose Next button faults: the terminal display's fault report, and the
// terminal given back after it, seen from a tmux pane. Exits with the display's status.
#include <stdexcept>

#include "toolkit/page.h"
#include "toolkit/page_chain.h"
#include "toolkit/term/term_app.h"

int main() {
  using namespace quillet;
  const auto status = RunInTerminal(
      [] {
        RunPageChain([] {
          Page page("500");
          page.AttachButton(515, [] { throw std::runtime_error("probe fault"); });
          page.Activate();
        });
      },
      nullptr);
  return status.value_or(2);
}
