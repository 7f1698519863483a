/*
 * Resolves a directory to its real path and compares that, as text, with the mount points the
 * kernel lists, answering false when either cannot be had.
 */
#include "host/posix_mounts.h"

#include <cstdlib>
#include <memory>

#include "host/posix_file_facts.h"

namespace quillet {
namespace {

// The mount point of one line: its fifth field, with the octal escapes of blanks, tabs,
// newlines and backslashes ("\040") made the characters again.
std::string MountPointOf(std::string_view line) {
  for (int field = 0; field < 4; ++field) {
    const std::size_t blank = line.find(' ');
    // A line with too few fields gives an empty point, which is shorter than any prefix and so
    // never matches.
    if (blank == std::string_view::npos) return {};
    line.remove_prefix(blank + 1);
  }
  line = line.substr(0, line.find(' '));
  const auto octal = [&](std::size_t at) { return line[at] >= '0' && line[at] <= '7'; };
  std::string point;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 3 < line.size() && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
      // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a blank.
      point += static_cast<char>((line[i + 1] - '0') * 64 + (line[i + 2] - '0') * 8 +
                                 (line[i + 3] - '0'));
      i += 3;
    } else {
      point += line[i];
    }
  }
  return point;
}

}  // namespace

bool MountedBelow(std::string_view mountinfo, const std::string& dir) {
  // The closing "/" keeps "/a/bc" from counting as below "/a/b".
  const std::string prefix = dir == "/" ? dir : dir + "/";
  while (!mountinfo.empty()) {
    const std::size_t end = mountinfo.find('\n');
    const std::string point = MountPointOf(mountinfo.substr(0, end));
    // Strictly longer, so that for "/" the root's own mount does not count.
    if (point.size() > prefix.size() && point.compare(0, prefix.size(), prefix) == 0) return true;
    // After a last line without a newline, end + 1 would wrap to 0 and the loop would never end.
    if (end == std::string_view::npos) break;
    mountinfo.remove_prefix(end + 1);
  }
  return false;
}

bool NothingMountedBelow(const std::string& path) {
  // realpath allocates its result with malloc, hence free.
  const std::unique_ptr<char, decltype(&std::free)> whole(realpath(path.c_str(), nullptr),
                                                          &std::free);
  if (!whole) return false;
  const FileBytes mountinfo = PosixReadWholeFile("/proc/self/mountinfo");
  return mountinfo.status == FileBytes::Status::kRead && !mountinfo.bytes.empty() &&
         !MountedBelow(mountinfo.bytes, whole.get());
}

}  // namespace quillet
