// Last-write times as the directory listings give them: the local date and the local time of
// day as HH:MM:SS. Files often share their second (a checkout, an unpacked archive), so each
// distinct second is converted once and its result kept while this converter lives.
#pragma once

#include <array>
#include <ctime>
#include <string>

#include "host/text.h"

namespace quillet {

class LocalTimes {
 public:
  /// Sets `date` and `time` (HH:MM:SS) to the local date and time of `when`.
  void Convert(std::time_t when, Date& date, std::string& time);

 private:
  struct Slot {
    std::time_t when = 0;
    bool used = false;
    Date date;
    char time[8] = {};
  };
  std::array<Slot, 64> slots_{};
};

}  // namespace quillet
