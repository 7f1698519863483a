// The page chain runs each named page function after the one before has returned.
#include "toolkit/page_chain.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quillet {
namespace {

TEST(PageChainTest, RunsEachNamedPageAfterTheOneBeforeReturned) {
  std::string order;
  int depth = 0;
  int deepest = 0;
  int trips = 0;
  std::function<void()> second;
  const std::function<void()> first = [&] {
    ++depth;
    deepest = std::max(deepest, depth);
    order += 'a';
    OpenNext([] {});
    OpenNext(second);  // the last page named counts
    --depth;
  };
  second = [&] {
    ++depth;
    deepest = std::max(deepest, depth);
    order += 'b';
    if (++trips < 3) OpenNext(first);
    --depth;
  };
  RunPageChain(first);
  EXPECT_EQ(order, "ababab");
  EXPECT_EQ(deepest, 1);
}

TEST(PageChainTest, NamingAPageOutsideAChainIsAFault) {
  EXPECT_THROW(OpenNext([] {}), std::logic_error);
}

TEST(PageChainTest, AFaultLeavesNoChainBehind) {
  EXPECT_THROW(RunPageChain([] {
                 OpenNext([] {});
                 throw std::runtime_error("fault");
               }),
               std::runtime_error);
  EXPECT_THROW(OpenNext([] {}), std::logic_error);
}

}  // namespace
}  // namespace quillet
