#include "host/posix_local_time.h"

#include <algorithm>
#include <iterator>

namespace quillet {
namespace {

constexpr std::int64_t kDaySeconds = 86400;
constexpr std::int32_t kUnknownAhead = INT32_MIN;  // a distance the system could not tell
// Days as far as 2^31 seconds times 64 from 1970 either way: far beyond any file's date, near
// enough that no arithmetic below overflows.
constexpr std::int64_t kFarthestDay = (std::int64_t{1} << 37) / kDaySeconds;
// A day start this few days after the last one asked is reached by asking each one in between,
// so that the runs close up instead of splitting into one for each file's day.
constexpr std::int64_t kFillDays = 64;
// The most runs kept: a conversion outside them asks the system itself.
constexpr std::size_t kMostRuns = 4096;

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

void SetTime(char (&time)[8], int hour, int minute, int second) {
  PutTwoDigits(time, hour);
  time[2] = ':';
  PutTwoDigits(time + 3, minute);
  time[5] = ':';
  PutTwoDigits(time + 6, second);
}

// How far local time is ahead of UTC at the start of `day`, as the system tells; kUnknownAhead
// when it cannot tell.
std::int32_t AheadAtStart(std::int64_t day) {
  const std::time_t when = static_cast<std::time_t>(day * kDaySeconds);
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) return kUnknownAhead;
  // The local time as the fields tell it (a leap second as the second after it), less UTC.
  const std::int64_t local_seconds =
      DaysFromCivil(std::int64_t{local.tm_year} + 1900, local.tm_mon + 1, local.tm_mday) *
          kDaySeconds +
      local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  const std::int64_t ahead = local_seconds - day * kDaySeconds;
  return ahead > -2 * kDaySeconds && ahead < 2 * kDaySeconds ? static_cast<std::int32_t>(ahead)
                                                             : kUnknownAhead;
}

}  // namespace

std::size_t LocalTimes::RunAt(std::int64_t day) const {
  // The last run that begins on or before `day`.
  const auto after = std::upper_bound(runs_.begin(), runs_.end(), day,
                                      [](std::int64_t d, const Run& run) { return d < run.first; });
  if (after == runs_.begin() || std::prev(after)->last < day) return runs_.size();
  return static_cast<std::size_t>(std::prev(after) - runs_.begin());
}

void LocalTimes::Ask(std::int64_t from, std::int64_t to) {
  // The first run from `from` on; every run before it ends before `from`.
  auto next = static_cast<std::size_t>(
      std::lower_bound(runs_.begin(), runs_.end(), from,
                       [](const Run& run, std::int64_t d) { return run.first < d; }) -
      runs_.begin());
  std::int64_t day = from;
  for (; day <= to && (next == runs_.size() || runs_[next].first != day); ++day) {
    const std::int32_t ahead = AheadAtStart(day);
    if (next > 0 && runs_[next - 1].last == day - 1 && runs_[next - 1].ahead == ahead) {
      runs_[next - 1].last = day;
    } else {
      if (runs_.size() >= kMostRuns) return;
      runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(next), Run{day, day, ahead});
      ++next;
    }
  }
  // Two runs that meet at the same distance are one.
  if (next > 0 && next < runs_.size() && runs_[next].first == day &&
      runs_[next - 1].last == day - 1 && runs_[next].ahead == runs_[next - 1].ahead) {
    runs_[next - 1].last = runs_[next].last;
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(next));
  }
}

std::int32_t LocalTimes::AheadThroughout(std::int64_t day) {
  if (recent_ < runs_.size() && runs_[recent_].first <= day && day < runs_[recent_].last) {
    return runs_[recent_].ahead;
  }
  std::size_t at = RunAt(day);
  if (at == runs_.size()) {
    // Not asked yet: from the end of the run before when that is near, up to the next day.
    const auto after =
        std::upper_bound(runs_.begin(), runs_.end(), day,
                         [](std::int64_t d, const Run& run) { return d < run.first; });
    const bool near = after != runs_.begin() && day - std::prev(after)->last <= kFillDays;
    Ask(near ? std::prev(after)->last + 1 : day, day + 1);
    at = RunAt(day);
    if (at == runs_.size()) return kUnknownAhead;  // no room kept for it
  } else if (runs_[at].last == day) {
    Ask(day + 1, day + 1);
  }
  // A day whose run ends with it holds a change: the next day's start lies in another run.
  if (runs_[at].last == day) return kUnknownAhead;
  recent_ = at;
  return runs_[at].ahead;
}

void LocalTimes::Convert(std::time_t when, Date& date, char (&time)[8]) {
  const std::int64_t seconds = when;
  const std::int64_t day = FloorDiv(seconds, kDaySeconds);
  if (day > -kFarthestDay && day < kFarthestDay) {
    const std::int32_t ahead = AheadThroughout(day);
    if (ahead != kUnknownAhead) {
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
