#include "scan/listing_entry.h"

#include <charconv>

#include "host/text.h"

namespace quillet {
namespace {

constexpr std::size_t kFlatPathWidth = 18;
constexpr std::size_t kSizeWidth = 8;  // sizes up to 9,999,999 leave a blank in front

// True when the path field must be quoted: a blank or a double quote would cut it short.
bool NeedsQuotes(std::string_view path) {
  return path.find_first_of(" \"") != std::string_view::npos;
}

// Appends the path field: the path as it is, or quoted with every inner quote doubled.
void AppendPathField(std::string& out, std::string_view path) {
  if (!NeedsQuotes(path)) {
    out.append(path);
    return;
  }
  out += '"';
  for (char c : path) {
    out += c;
    if (c == '"') out += '"';
  }
  out += '"';
}

// Appends n as two digits with a leading zero (what TwoDigit gives).
void AppendTwoDigit(std::string& out, int n) {
  if (n < 0 || n > 99) {
    out += TwoDigit(n);
    return;
  }
  out += static_cast<char>('0' + n / 10);
  out += static_cast<char>('0' + n % 10);
}

}  // namespace

std::string FormatEntry(const std::string& path, const DirEntry& file, bool flat) {
  char digits[24];
  const std::size_t digit_count = static_cast<std::size_t>(
      std::to_chars(digits, digits + sizeof digits, file.size).ptr - digits);
  // Right-aligned in 8 characters; a size of 8 digits or more gets one blank in front.
  const std::size_t size_blanks = digit_count < kSizeWidth ? kSizeWidth - digit_count : 1;

  std::string entry;
  entry.reserve(path.size() + 2 + kFlatPathWidth + size_blanks + digit_count + 12 +
                file.time.size());
  AppendPathField(entry, path);
  if (flat && entry.size() < kFlatPathWidth) entry.resize(kFlatPathWidth, ' ');
  entry.append(size_blanks, ' ').append(digits, digit_count).append("  ");
  AppendTwoDigit(entry, file.date.month);
  entry += '/';
  AppendTwoDigit(entry, file.date.day);
  entry += '/';
  AppendTwoDigit(entry, ((file.date.year % 100) + 100) % 100);
  entry.append("  ").append(file.time);
  return entry;
}

std::string_view EntryPathView(std::string_view entry, std::string& unquoted) {
  if (!entry.empty() && entry.front() == '"') {
    unquoted.clear();
    for (std::size_t i = 1; i < entry.size(); ++i) {
      if (entry[i] != '"') {
        unquoted += entry[i];
      } else if (i + 1 < entry.size() && entry[i + 1] == '"') {
        unquoted += '"';
        ++i;
      } else {
        return unquoted;
      }
    }
    // No closing quote: not an entry of ours; read it like any other text.
  }
  return TrimmedView(entry.substr(0, entry.find(' ')));
}

std::string EntryPath(std::string_view entry) {
  std::string unquoted;
  return std::string(EntryPathView(entry, unquoted));
}

}  // namespace quillet
