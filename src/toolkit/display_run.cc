/*
 * Ties one interactive run together: Open decides whether events pass through the session
 * recorder, Feed hands out the resulting chain, and Status closes the session file and works out
 * the exit status. The choice rests on record_file_, which stays null unless the session file was
 * created, so Open has to come before the other two.
 */
#include "toolkit/display_run.h"

#include <cstdio>
#include <exception>

#include "host/text.h"
#include "toolkit/messages.h"
#include "toolkit/run_outcome.h"

namespace quillet {

bool DisplayRun::Open(const std::string* record_file, std::string& message) {
  if (record_file == nullptr) return true;
  std::string error;
  if (!recorder_.Open(*record_file, error)) {
    message = "quillet: cannot create " + *record_file + ": " + error;
    return false;
  }
  // Only the pointer is kept, so the caller's string must still exist when Status runs.
  record_file_ = record_file;
  return true;
}

EventFeed& DisplayRun::Feed() {
  EventFeed& inner = record_file_ != nullptr ? static_cast<EventFeed&>(recorder_) : direct_;
  SessionPrelude* prelude = CurrentPrelude();
  if (prelude == nullptr) return inner;
  prelude_.emplace(inner, *prelude);
  return *prelude_;
}

int DisplayRun::Status(bool faulted) {
  if (record_file_ != nullptr && recorder_.Incomplete()) {
    std::fprintf(stderr, "quillet: %s misses actions whose texts hold line breaks\n",
                 EscapedControls(*record_file_).c_str());
  }
  if (record_file_ != nullptr) {
    // Closing can itself fail, so it comes before the AnyWriteFailure check below.
    if (const std::string failure = recorder_.Close(); !failure.empty()) {
      const std::string text =
          WriteFailureText(WriteFailure(EscapedControls(*record_file_), failure));
      std::fprintf(stderr, "%s\n", text.c_str());
      NoteWriteFailure();
    }
  }
  if (faulted) return 3;
  return AnyWriteFailure() ? 1 : 0;
}

std::optional<std::string> RunCatchingFaults(const std::function<void()>& wizard) {
  try {
    wizard();
  } catch (const std::exception& fault) {
    return fault.what();
  } catch (...) {
    return "an unknown fault";
  }
  return std::nullopt;
}

}  // namespace quillet
