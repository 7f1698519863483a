// Which files a finishing button may write: never over a source file or resource script,
// and never two of its files over one another. A write is judged by the file its name
// reaches (links followed, the name as the host takes it), not by the name alone.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/list.h"

namespace quillet {

/// One file a finishing button writes.
struct WriteTarget {
  std::string name;      // as the writer names it
  bool xp_file = false;  // one of the XP files (tmpwinxp.rc, WindowsXP.Manifest)
};

/// The guard of one finishing button's writes, asked for each file just before it is written.
class WriteGuard {
 public:
  /// Guards the files `chosen` (the chosen sources and resource scripts; the XP script among
  /// them is the file it is written to), which must outlive the guard.
  explicit WriteGuard(const List<std::string>& chosen);
  ~WriteGuard();
  WriteGuard(const WriteGuard&) = delete;
  WriteGuard& operator=(const WriteGuard&) = delete;

  /// True when `target` may be written. It is refused when the file it reaches is a chosen
  /// one, when it reaches a file an earlier target of this guard went to, and, for the make
  /// file, when its name or the file it reaches is a source file or resource script the
  /// listings offer. A refusal is reported like a file that could not be written (and noted
  /// for the exit status).
  bool Free(const WriteTarget& target);

 private:
  class ChosenIdentities;
  std::unique_ptr<ChosenIdentities> chosen_;
  std::vector<std::pair<std::string, std::string>> earlier_;  // reached name key, identity
};

}  // namespace quillet
