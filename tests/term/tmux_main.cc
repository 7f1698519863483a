// The terminal tests' main: they count as skipped (status 77) where tmux is missing.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  if (std::system("command -v tmux >/dev/null 2>&1") != 0) {
    std::puts("tmux is not installed; the terminal tests are skipped");
    return 77;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
