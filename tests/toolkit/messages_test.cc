// The fault report's text: the heading, the description and, where the fault left a page, the
// chain of calls under its own heading.
#include "toolkit/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

TEST(Messages, TheFaultReportShowsAChainOfCallsOnlyWhereThereIsOne) {
  const std::string heading = std::string(kFaultHeading) + "\nout of memory";
  EXPECT_EQ(FaultReportText("out of memory", "page 500: click 515\n"),
            heading + "\n\n" + kCallChainHeading + "\npage 500: click 515\n");
  EXPECT_EQ(FaultReportText("out of memory", ""), heading);
}

}  // namespace
}  // namespace quillet
