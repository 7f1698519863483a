// Diff time stamps on Windows: the system's local time and its offset from UTC.
#include <cstdio>
#include <cstdlib>

#include "host/diff_stamp.h"
#include "host/win32_api.h"

namespace quillet {
namespace {

constexpr unsigned long long kStepsTo1970 = 116444736000000000ULL;  // 100 ns steps from 1601

}  // namespace

std::string DiffStamp(long long seconds, long nanoseconds) {
  // The arithmetic is unsigned and wraps, so seconds before 1970 come out right as well: -1 gives
  // kStepsTo1970 less 10000000. The nanoseconds stay out of the steps and go straight into the
  // text.
  const unsigned long long steps =
      static_cast<unsigned long long>(seconds) * 10000000ULL + kStepsTo1970;
  FILETIME utc{static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
  SYSTEMTIME utc_time{};
  SYSTEMTIME local{};
  FileTimeToSystemTime(&utc, &utc_time);
  SystemTimeToTzSpecificLocalTime(nullptr, &utc_time, &local);
  // The offset is what lies between the two clock readings.
  FILETIME local_file{};
  // The local reading is converted as though it were UTC, which makes its distance from steps the
  // offset itself.
  SystemTimeToFileTime(&local, &local_file);
  const long long local_steps =
      (static_cast<long long>(local_file.dwHighDateTime) << 32) | local_file.dwLowDateTime;
  // A minute is 600000000 steps of 100 ns.
  const long long minutes = (local_steps - static_cast<long long>(steps)) / 600000000LL;
  char stamp[96];
  // The sign is printed apart from the absolute value, so hours and minutes are both positive:
  // -330 minutes gives "-0530".
  std::snprintf(stamp, sizeof stamp, "%04u-%02u-%02u %02u:%02u:%02u.%09ld %c%02lld%02lld",
                local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond,
                nanoseconds, minutes < 0 ? '-' : '+', std::llabs(minutes) / 60,
                std::llabs(minutes) % 60);
  return stamp;
}

void Now(long long& seconds, long& nanoseconds) {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  const unsigned long long steps =
      ((static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime) -
      kStepsTo1970;
  seconds = static_cast<long long>(steps / 10000000ULL);
  // The remainder is below 10000000, so the product stays under a billion and fits the 32-bit long
  // of Windows.
  nanoseconds = static_cast<long>(steps % 10000000ULL) * 100;
}

}  // namespace quillet
