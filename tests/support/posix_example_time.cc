// The example file time set through a directory descriptor, for paths longer than PATH_MAX.
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

#include "support/temp_dir.h"

namespace quillet {

bool SetExampleTimeAt(int dir_fd, const std::string& name) {
  std::tm local{};
  local.tm_year = 2002 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 21;
  local.tm_hour = 10;
  local.tm_min = 11;
  local.tm_sec = 12;
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  const timespec times[2] = {{when, 0}, {when, 0}};
  return utimensat(dir_fd, name.c_str(), times, 0) == 0;
}

}  // namespace quillet
