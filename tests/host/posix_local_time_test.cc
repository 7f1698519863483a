// Local times of the listings against the system's own conversion, in zones with changes of
// offset (daylight saving, half and quarter hours, a skipped day, leap seconds).
#include "host/posix_local_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <optional>
#include <string>

namespace quillet {
namespace {

// Sets TZ (and the zone of the conversions) for its lifetime.
class ScopedZone {
 public:
  explicit ScopedZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

// One conversion, as MM/DD/YYYY HH:MM:SS.
std::string Text(const Date& date, const std::string& time) {
  char text[64];
  std::snprintf(text, sizeof text, "%02d/%02d/%d %s", date.month, date.day, date.year,
                time.c_str());
  return text;
}

// The date and time localtime_r gives, as Convert gives them.
void SystemTime(std::time_t when, Date& date, std::string& time) {
  std::tm local{};
  localtime_r(&when, &local);
  date = {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  time = text;
}

// How far local time is ahead of UTC at `when`, as the fields of the system's conversion tell.
std::int64_t Ahead(std::int64_t when) {
  const auto at = static_cast<std::time_t>(when);
  std::tm local{};
  localtime_r(&at, &local);
  return static_cast<std::int64_t>(timegm(&local)) - when;
}

// Counts the seconds from `from` to `to`, every `step`, whose conversion differs.
int Mismatches(LocalTimes& times, std::int64_t from, std::int64_t to, std::int64_t step) {
  int wrong = 0;
  Date date, expected_date;
  std::string time, expected_time;
  for (std::int64_t t = from; t <= to; t += step) {
    const auto when = static_cast<std::time_t>(t);
    char text[8] = {'s', 't', 'a', 'l', 'e', '!', '!', '!'};
    times.Convert(when, date, text);
    time.assign(text, sizeof text);
    SystemTime(when, expected_date, expected_time);
    if (date.day != expected_date.day || date.month != expected_date.month ||
        date.year != expected_date.year || time != expected_time) {
      if (wrong++ < 3) {
        ADD_FAILURE() << "at " << t << ": " << Text(date, time) << " for "
                      << Text(expected_date, expected_time);
      }
    }
  }
  return wrong;
}

TEST(LocalTimesTest, EqualsTheSystemInEveryZoneAcrossItsChanges) {
  const char* const zones[] = {
      "UTC0",
      "EST5EDT,M3.2.0,M11.1.0",  // a rule of its own, no zone file
      "America/New_York",
      "Europe/Berlin",
      "Australia/Lord_Howe",  // half an hour of daylight saving
      "Asia/Kathmandu",       // a quarter hour off the hour
      "America/St_Johns",
      "Pacific/Apia",         // skipped 30 December 2011
      "right/Europe/London",  // leap seconds
      "<+0530>-5:30",
  };
  constexpr std::int64_t kDay = 86400;
  const std::int64_t from = -315619200;  // 1960
  const std::int64_t to = 2240524800;    // 2041
  for (const char* zone : zones) {
    SCOPED_TRACE(zone);
    const ScopedZone scoped(zone);
    LocalTimes times;
    int wrong = 0;
    // Every few hours, at drifting seconds; where the offset changes between two of them, the
    // change is found and the seconds around it and the days on both sides are checked closely.
    constexpr std::int64_t kStep = 3 * 3600 + 7;
    std::int64_t ahead = Ahead(from);
    for (std::int64_t t = from; t < to && wrong == 0; t += kStep) {
      wrong += Mismatches(times, t, t, 1);
      const std::int64_t next = Ahead(t + kStep);
      if (next == ahead) continue;
      std::int64_t low = t;
      std::int64_t high = t + kStep;
      while (high - low > 1) {
        const std::int64_t mid = low + (high - low) / 2;
        (Ahead(mid) == ahead ? low : high) = mid;
      }
      ahead = next;
      wrong += Mismatches(times, high - 2 * kDay, high + 2 * kDay, 599);
      wrong += Mismatches(times, high - 120, high + 120, 1);
    }
    EXPECT_EQ(wrong, 0);
  }
}

// Steps of a fixed pseudo-random sequence, as the files of a tree come: in no order of time.
std::uint64_t NextRandom(std::uint64_t& state) {
  state = state * 6364136223846793005u + 1442695040888963407u;
  return state >> 17;
}

TEST(LocalTimesTest, EqualsTheSystemForTimesInNoOrder) {
  struct Span {
    std::int64_t from;
    std::int64_t length;
    int count;
  };
  const Span spans[] = {
      {-315619200, 2556144000, 40000},    // 1960 to 2041
      {1710000000, 40 * 86400, 20000},    // a few weeks around a change of offset
      {-30610224000, 63113904000, 8000},  // the years 1000 to 3000: more days than are kept
  };
  for (const char* zone : {"America/New_York", "Australia/Lord_Howe", "right/Europe/London"}) {
    SCOPED_TRACE(zone);
    const ScopedZone scoped(zone);
    std::uint64_t state = 1;
    int wrong = 0;
    for (const Span& span : spans) {
      LocalTimes times;
      for (int n = 0; n < span.count; ++n) {
        const auto t = span.from + static_cast<std::int64_t>(
                                       NextRandom(state) % static_cast<std::uint64_t>(span.length));
        wrong += Mismatches(times, t, t, 1);
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(LocalTimesTest, FarTimesAsTheSystemGivesThem) {
  const ScopedZone scoped("Europe/Berlin");
  LocalTimes times;
  // Before 1900, far in the future, and beyond what the system can convert at all.
  for (const std::int64_t t :
       {std::int64_t{-5000000000}, std::int64_t{-1}, std::int64_t{0}, std::int64_t{253402300799},
        std::int64_t{1} << 40, std::int64_t{1} << 60, -(std::int64_t{1} << 60)}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(Mismatches(times, t, t, 1), 0);
  }
}

}  // namespace
}  // namespace quillet
