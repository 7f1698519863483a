// What every interactive display does around the wizard: the feed its events go through (the
// pages directly, or a recorder writing the session file), the wizard run with its faults
// caught, and the exit status of the run.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "toolkit/event_feed.h"
#include "toolkit/script/session_recorder.h"

namespace quillet {

/// The feed of one interactive run, and the status it ends with.
class DisplayRun {
 public:
  /// Opens the session file when `record_file` names one; false, with the line to print in
  /// `message`, when it cannot be created.
  bool Open(const std::string* record_file, std::string& message);
  /// The feed that the display sends its events to.
  EventFeed& Feed();
  /// The exit status: 3 after a fault, 1 after a failed write, 0 otherwise; says on standard
  /// error when the session file misses actions.
  int Status(bool faulted) const;

 private:
  DirectFeed direct_;
  SessionRecorder recorder_{direct_};
  const std::string* record_file_ = nullptr;
};

/// Runs the wizard; a fault that escapes it is returned as its description.
std::optional<std::string> RunCatchingFaults(const std::function<void()>& wizard);

}  // namespace quillet
