// Last-write times as the directory listings give them: the local date and the local time of
// day as HH:MM:SS, exactly as localtime_r gives them. The system is asked only at the starts
// of UTC days: where a day's start and the next day's start are the same distance from local
// time, every second of that day is too, and its local time is plain arithmetic. This holds
// because a zone's offset never changes and changes back within one day (in the zone data the
// closest two changes lie four days apart); a day whose two ends differ (a change of offset, a
// leap second) is converted by the system second by second.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "host/text.h"

namespace quillet {

class LocalTimes {
 public:
  /// Sets `date` and `time` (HH:MM:SS) to the local date and time of `when`.
  void Convert(std::time_t when, Date& date, std::string& time);

 private:
  // What the system told of the start of one UTC day: how far local time is ahead there.
  struct DayStart {
    std::int32_t day = kNoDay;  // days since 1970-01-01; kNoDay: not asked yet
    std::int32_t ahead = 0;     // local time minus UTC, in seconds; kUnknown: not to be used
  };
  static constexpr std::int32_t kNoDay = INT32_MIN;
  static constexpr std::int32_t kUnknown = INT32_MIN;

  // How far local time is ahead of UTC at the start of `day`, from the system or kept.
  std::int32_t AheadAt(std::int64_t day);

  std::vector<DayStart> starts_;  // kept by day, one place per day modulo its size
};

}  // namespace quillet
