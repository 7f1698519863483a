#include "host/posix_local_time.h"

namespace quillet {
namespace {

constexpr std::int64_t kDaySeconds = 86400;
// Days as far as 2^31 seconds times 64 from 1970 either way: far beyond any file's date, near
// enough that no arithmetic below overflows.
constexpr std::int64_t kFarthestDay = (std::int64_t{1} << 37) / kDaySeconds;
// Days kept: a tree's files written over 20 years fit without two days in one place.
constexpr std::size_t kKeptDays = 8192;

// Floor division, for the days before 1970.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar (month 1 to 12).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = FloorDiv(year, 400);
  const std::int64_t year_of_era = year - era * 400;
  const int march_month = month > 2 ? month - 3 : month + 9;
  const std::int64_t day_of_year = (153 * march_month + 2) / 5 + day - 1;
  const std::int64_t day_of_era =
      year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

// The date of a number of days since 1970-01-01.
Date CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = FloorDiv(days, 146097);
  const std::int64_t day_of_era = days - era * 146097;
  const std::int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const std::int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::int64_t march_month = (5 * day_of_year + 2) / 153;
  const int day = static_cast<int>(day_of_year - (153 * march_month + 2) / 5 + 1);
  const int month = static_cast<int>(march_month < 10 ? march_month + 3 : march_month - 9);
  const std::int64_t year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
  return {day, month, static_cast<int>(year)};
}

// The numbers 0 to 99 as two digits each, with a leading zero.
constexpr char kTwoDigits[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Puts n (0 to 99; the fields of a broken-down time are 0 to 60) as two digits at `at`.
void PutTwoDigits(char* at, int n) {
  at[0] = kTwoDigits[2 * n];
  at[1] = kTwoDigits[2 * n + 1];
}

void SetTime(std::string& time, int hour, int minute, int second) {
  char text[8];
  PutTwoDigits(text, hour);
  text[2] = ':';
  PutTwoDigits(text + 3, minute);
  text[5] = ':';
  PutTwoDigits(text + 6, second);
  time.assign(text, sizeof text);
}

}  // namespace

std::int32_t LocalTimes::AheadAt(std::int64_t day) {
  if (starts_.empty()) starts_.resize(kKeptDays);
  DayStart& start = starts_[static_cast<std::size_t>(day) % kKeptDays];
  if (start.day == day) return start.ahead;
  start.day = static_cast<std::int32_t>(day);
  start.ahead = kUnknown;
  const std::time_t when = static_cast<std::time_t>(day * kDaySeconds);
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) return start.ahead;
  // The local time as the fields tell it (a leap second as the second after it), less UTC.
  const std::int64_t local_seconds =
      DaysFromCivil(std::int64_t{local.tm_year} + 1900, local.tm_mon + 1, local.tm_mday) *
          kDaySeconds +
      local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  const std::int64_t ahead = local_seconds - day * kDaySeconds;
  if (ahead > -kDaySeconds * 2 && ahead < kDaySeconds * 2) {
    start.ahead = static_cast<std::int32_t>(ahead);
  }
  return start.ahead;
}

void LocalTimes::Convert(std::time_t when, Date& date, std::string& time) {
  const std::int64_t seconds = when;
  const std::int64_t day = FloorDiv(seconds, kDaySeconds);
  if (day > -kFarthestDay && day < kFarthestDay) {
    const std::int32_t ahead = AheadAt(day);
    if (ahead != kUnknown && AheadAt(day + 1) == ahead) {
      const std::int64_t local = seconds + ahead;
      const std::int64_t local_day = FloorDiv(local, kDaySeconds);
      const int of_day = static_cast<int>(local - local_day * kDaySeconds);
      date = CivilFromDays(local_day);
      SetTime(time, of_day / 3600, of_day / 60 % 60, of_day % 60);
      return;
    }
  }
  std::tm local{};
  localtime_r(&when, &local);
  date = {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
  SetTime(time, local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace quillet
