// The stack of open pages: the page taking input, and the chain of calls that the fault report
// shows, each page innermost first with what it is doing.
#include "toolkit/page_stack.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quillet {
namespace {

using In = ControlInput::Kind;

// The stack's chain of calls names each page, innermost first, with what it is doing: the
// operation in progress, or the display's own words for it (a script line).
TEST(PageStack, TheChainOfCallsOfNestedPages) {
  DirectFeed feed;
  PageStack stack;
  Page start("500", "Quillet para Windows");
  Page about("6");
  start.AttachButton(513, [&] {
    const std::size_t depth = stack.Open(about, feed);
    stack.At(depth).SetSource("line 3: esc");
    EXPECT_EQ(stack.CallChain(),
              "page 6 \"About Quillet for Windows\": line 3: esc\n"
              "page 500 \"Quillet para Windows\": click 513\n");
    EXPECT_EQ(stack.TopOpen(), 1u);
    about.Escape();
    EXPECT_EQ(stack.TopOpen(), 0u) << "an ended page takes no input";
    stack.KeepFaultChain();
    stack.CloseFrom(depth);
  });
  start.RunInit();
  stack.Open(start, feed);
  EXPECT_EQ(stack.CallChain(), "page 500 \"Quillet para Windows\"\n");
  EXPECT_EQ(stack.At(0).Take({In::kPress, 513}), "");
  EXPECT_EQ(stack.Size(), 1u);
  EXPECT_EQ(stack.Opened(), 2u);
  EXPECT_EQ(stack.CallChain(), "page 500 \"Quillet para Windows\"\n") << "nothing in progress";
  stack.KeepFaultChain();  // the first chain kept stays
  EXPECT_EQ(stack.FaultChain(),
            "page 6 \"About Quillet for Windows\": line 3: esc\n"
            "page 500 \"Quillet para Windows\": click 513\n");
}

// A fault that leaves an operation keeps its name for the report.
TEST(PageStack, AFaultKeepsTheOperationItLeft) {
  DirectFeed feed;
  PageStack stack;
  Page start("500");
  start.AttachButton(515, [] { throw std::runtime_error("probe"); });
  start.RunInit();
  stack.Open(start, feed);
  EXPECT_THROW(stack.At(0).Take({In::kPress, 515}), std::runtime_error);
  stack.KeepFaultChain();
  EXPECT_EQ(stack.FaultChain(), "page 500 \"" + start.Title() + "\": click 515\n");
}

// A stop the user gave during a long step ends the next page that opens, as Esc would, and
// that page alone: the stop is spent on it.
TEST(PageStack, AStopEndsTheNextPageOnly) {
  DirectFeed feed;
  PageStack stack;
  Page first("6");
  Page second("6");
  EXPECT_FALSE(stack.EndIfStopped(first, feed)) << "no stop noted";
  EXPECT_FALSE(first.Ended());
  stack.NoteStop();
  EXPECT_TRUE(stack.StopNoted());
  EXPECT_TRUE(stack.EndIfStopped(first, feed));
  EXPECT_TRUE(first.Ended());
  EXPECT_FALSE(stack.StopNoted());
  EXPECT_FALSE(stack.EndIfStopped(second, feed));
  EXPECT_FALSE(second.Ended());
}

}  // namespace
}  // namespace quillet
