// Measures the desktop display under a real X server (run it through run.sh):
//   wx_bench lists N   the file selection page's list boxes with N entries
//   wx_bench combo N   the main file page's combo box with N candidates
//   wx_bench nav N     N Prev/Next round trips in one run of the wizard
//   wx_bench shots DIR a picture of every page, written into DIR
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "display_bench.h"
#include "nav_bench.h"
#include "page_shots.h"

int main(int argc, char** argv) {
  const std::string_view mode = argc == 3 ? argv[1] : "";
  if (mode == "lists")
    return quillet::RunBench([&] { quillet::BenchListBoxes(std::stoul(argv[2])); });
  if (mode == "combo")
    return quillet::RunBench([&] { quillet::BenchComboBox(std::stoul(argv[2])); });
  if (mode == "nav") return quillet::BenchNavigation(std::stoi(argv[2]));
  if (mode == "shots") return quillet::TakePageShots(argv[2]);
  std::fprintf(stderr, "usage: wx_bench lists N | combo N | nav N | shots DIR\n");
  return 2;
}
