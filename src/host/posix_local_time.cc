#include "host/posix_local_time.h"

namespace quillet {
namespace {

// Two digits with a leading zero; the fields of a broken-down time are 0 to 60.
void PutTwoDigits(char* at, int n) {
  at[0] = static_cast<char>('0' + n / 10 % 10);
  at[1] = static_cast<char>('0' + n % 10);
}

}  // namespace

void LocalTimes::Convert(std::time_t when, Date& date, std::string& time) {
  Slot& slot = slots_[static_cast<std::size_t>(when) % slots_.size()];
  if (!slot.used || slot.when != when) {
    std::tm local{};
    localtime_r(&when, &local);
    slot.when = when;
    slot.used = true;
    slot.date = {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
    PutTwoDigits(slot.time, local.tm_hour);
    slot.time[2] = ':';
    PutTwoDigits(slot.time + 3, local.tm_min);
    slot.time[5] = ':';
    PutTwoDigits(slot.time + 6, local.tm_sec);
  }
  date = slot.date;
  time.assign(slot.time, sizeof slot.time);
}

}  // namespace quillet
