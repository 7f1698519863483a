// Last-write times as the directory listings give them: the local date and the local time of
// day as HH:MM:SS, exactly as localtime_r gives them. The system is asked only at the starts
// of UTC days: where a day's start and the next day's start are the same distance from local
// time, every second of that day is too, and its local time is plain arithmetic. This holds
// because a zone's offset never changes and changes back within one day (in the zone data the
// closest two changes lie four days apart); a day whose two ends differ (a change of offset, a
// leap second) is converted by the system second by second.
//
// What the system told is kept as runs of day starts that lie the same distance from local
// time: a few runs cover the years between a zone's changes, so a conversion reads a few words
// and no table that the file system's work in between has pushed out of the processor's caches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <vector>

#include "host/text.h"

namespace quillet {

class LocalTimes {
 public:
  /// Sets `date` and `time` (HH:MM:SS, no NUL) to the local date and time of `when`.
  void Convert(std::time_t when, Date& date, char (&time)[8]);

 private:
  // The starts of the days `first` to `last` (days since 1970-01-01), each asked of the system,
  // where local time is `ahead` seconds ahead of UTC (INT32_MIN: the system could not tell).
  struct Run {
    std::int64_t first;
    std::int64_t last;
    std::int32_t ahead;
  };

  // How far local time is ahead of UTC throughout `day`; INT32_MIN where that changes within
  // the day or cannot be told.
  std::int32_t AheadThroughout(std::int64_t day);
  // The index of the run holding day start `day`; runs_.size() when none does.
  std::size_t RunAt(std::int64_t day) const;
  // Asks the system for the day starts from `from` to `to`, none of them held by a run yet, and
  // keeps what it tells in the runs.
  void Ask(std::int64_t from, std::int64_t to);

  std::vector<Run> runs_;   // in order of days; two runs that meet differ in `ahead`
  std::size_t recent_ = 0;  // the run that answered last
};

}  // namespace quillet
