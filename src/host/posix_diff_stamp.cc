// Diff time stamps on a POSIX host: the C library's local time.
#include <time.h>

#include <cstdio>
#include <ctime>

#include "host/diff_stamp.h"

namespace quillet {

std::string DiffStamp(long long seconds, long nanoseconds) {
  const time_t when = static_cast<time_t>(seconds);
  tm local{};
  localtime_r(&when, &local);
  char date[64];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
  char zone[16];
  std::strftime(zone, sizeof zone, "%z", &local);
  char stamp[96];
  std::snprintf(stamp, sizeof stamp, "%s.%09ld %s", date, nanoseconds, zone);
  return stamp;
}

void Now(long long& seconds, long& nanoseconds) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  seconds = now.tv_sec;
  nanoseconds = now.tv_nsec;
}

}  // namespace quillet
