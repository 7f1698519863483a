// How soon a walk stops once the user asks: the source listing of a tree is started with a
// listener whose user asks for a stop after a given time, and the time from that moment to the
// listing's end is measured, best and worst of several runs. Run it on a large tree and on a
// tree of one large directory, each on one processor and on several (taskset).
//   quillet_stop_bench [--after MS] [--runs N] TREE...
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "scan/listings.h"
#include "scan/scan_notices.h"

namespace {

using Clock = std::chrono::steady_clock;

// A user who asks for a stop once `after` has passed since the listener was made.
class StoppingUser : public quillet::ScanListener {
 public:
  explicit StoppingUser(std::chrono::milliseconds after) : stop_at_(Clock::now() + after) {}
  void LeftOut(const std::vector<quillet::LeftOutPath>&) override {}
  bool StopWanted() override {
    const Clock::time_point now = Clock::now();
    if (now < stop_at_) return false;
    if (!asked_) asked_at_ = now;
    asked_ = true;
    return true;
  }
  bool asked() const { return asked_; }
  // When the user was first told the stop was taken: the first question after stop_at_.
  Clock::time_point asked_at() const { return asked_ ? asked_at_ : stop_at_; }
  Clock::time_point stop_at() const { return stop_at_; }

 private:
  Clock::time_point stop_at_;
  Clock::time_point asked_at_;
  bool asked_ = false;
};

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
  int after_ms = 300;
  int runs = 5;
  int arg = 1;
  for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
    if (std::strcmp(argv[arg], "--after") == 0) after_ms = std::atoi(argv[arg + 1]);
    if (std::strcmp(argv[arg], "--runs") == 0) runs = std::atoi(argv[arg + 1]);
  }
  if (arg >= argc) {
    std::fprintf(stderr, "usage: %s [--after MS] [--runs N] TREE...\n", argv[0]);
    return 2;
  }
  for (; arg < argc; ++arg) {
    if (chdir(argv[arg]) != 0) {
      std::perror(argv[arg]);
      return 1;
    }
    double best = 1e9;
    double worst = 0;
    std::size_t listed = 0;
    bool all_stopped = true;
    for (int run = 0; run < runs; ++run) {
      StoppingUser user{std::chrono::milliseconds(after_ms)};
      const quillet::ScopedScanListener scoped(user);
      listed = quillet::GETSOURCEFILES().Len();
      const Clock::time_point end = Clock::now();
      all_stopped = all_stopped && user.asked();
      // From the moment the user asked to the walk's end, the wait for the next question
      // included.
      const double ms = Ms(end - user.stop_at());
      best = std::min(best, ms);
      worst = std::max(worst, ms);
    }
    std::printf("%s: stop asked %d ms in: ended %.1f ms later (worst %.1f), %zu listed%s\n",
                argv[arg], after_ms, best, worst, listed,
                all_stopped ? "" : " (a walk ended before the stop)");
  }
  return 0;
}
