#include "scan/listing_entry.h"

#include "host/text.h"

namespace quillet {
namespace {

constexpr std::size_t kFlatPathWidth = 18;
constexpr std::uint64_t kWidestSize = 9'999'999;  // the largest size that leaves a blank in 8

// The path field: quoted when a blank or a double quote would cut it short.
std::string PathField(const std::string& path) {
  if (path.find_first_of(" \"") == std::string::npos) return path;
  std::string quoted = "\"";
  for (char c : path) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + '"';
}

// The size field: 8 characters with at least one blank in front of the digits; a size of 8
// digits or more gets a wider field, still beginning with a blank.
std::string SizeField(std::uint64_t size) {
  if (size <= kWidestSize) return NumberText8(static_cast<long long>(size));
  return " " + std::to_string(size);
}

}  // namespace

std::string FormatEntry(const std::string& path, const DirEntry& file, bool flat) {
  std::string field = PathField(path);
  if (flat && field.size() < kFlatPathWidth) field = Pad(field, kFlatPathWidth);
  return field + SizeField(file.size) + "  " + DateText(file.date) + "  " + file.time;
}

std::string EntryPath(std::string_view entry) {
  if (!entry.empty() && entry.front() == '"') {
    std::string path;
    for (std::size_t i = 1; i < entry.size(); ++i) {
      if (entry[i] != '"') {
        path += entry[i];
      } else if (i + 1 < entry.size() && entry[i + 1] == '"') {
        path += '"';
        ++i;
      } else {
        return path;
      }
    }
    // No closing quote: not an entry of ours; read it like any other text.
  }
  return Trim(entry.substr(0, entry.find(' ')));
}

}  // namespace quillet
