// Counting a walk's reads and reporting them once it lasts.
#include "scan/walk_progress.h"

namespace quillet {
namespace {

std::chrono::steady_clock::time_point SteadyNow() {
  return std::chrono::steady_clock::now();
}

WalkClock g_clock = SteadyNow;

}  // namespace

ScopedWalkClock::ScopedWalkClock(WalkClock clock) : previous_(g_clock) {
  g_clock = clock;
}

ScopedWalkClock::~ScopedWalkClock() {
  g_clock = previous_;
}

WalkProgress::WalkProgress() : listener_(CurrentScanListener()) {
  // Set only with a listener; without one DirRead does not call Look, so the unset time is not
  // compared.
  if (listener_ != nullptr) next_report_ = g_clock() + kFirstReport;
}

WalkProgress::~WalkProgress() {
  // True only after Look has run, which needs a listener, so listener_ is not null below.
  if (!reported_) return;
  counts_.finished = true;
  listener_->Progress(counts_);
}

void WalkProgress::Look() {
  const auto now = g_clock();
  if (now < next_report_) return;
  // Counted from now, so a slow stretch brings one report, not several.
  next_report_ = now + kNextReport;
  reported_ = true;
  listener_->Progress(counts_);
}

}  // namespace quillet
