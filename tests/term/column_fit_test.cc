// Columns fitted to what the controls show.
#include "toolkit/term/column_fit.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(FitColumns, Placeholder) {}

}  // namespace
}  // namespace quillet
