// The time stamp of a unified diff's header line, as `diff -u` prints it.
#pragma once

#include <string>

namespace quillet {

/// "YYYY-MM-DD HH:MM:SS.NNNNNNNNN +HHMM": the moment `seconds` (since 1970, UTC) and
/// `nanoseconds` in local time, with the local offset from UTC.
std::string DiffStamp(long long seconds, long nanoseconds);

/// The present moment as seconds since 1970 and the part of a second.
void Now(long long& seconds, long& nanoseconds);

}  // namespace quillet
