#include "scan/listing_entry.h"

#include <algorithm>
#include <charconv>

#include "host/text.h"

namespace quillet {
namespace {

constexpr std::size_t kFlatPathWidth = 18;
constexpr std::size_t kSizeWidth = 8;  // sizes up to 9,999,999 leave a blank in front

// True when the path field must be quoted: a blank or a double quote would cut it short.
bool NeedsQuotes(std::string_view text) {
  // Two searches of the whole text run faster than one look at each character.
  return text.find(' ') != std::string_view::npos || text.find('"') != std::string_view::npos;
}

// Appends text with every double quote doubled.
void AppendDoublingQuotes(std::string& out, std::string_view text) {
  for (const char c : text) {
    out += c;
    if (c == '"') out += '"';
  }
}

// Appends two digits with a leading zero; a number outside 0 to 99 as TwoDigit gives it.
void AppendTwoDigit(std::string& out, int n) {
  if (n < 0 || n > 99) {
    out += TwoDigit(n);
    return;
  }
  char digits[2];
  PutTwoDigits(digits, n);
  out.append(digits, 2);
}

char* PutText(char* at, std::string_view text) {
  return std::copy(text.begin(), text.end(), at);
}

}  // namespace

std::string FormatEntry(std::string_view path, const DirEntry& file, bool flat) {
  return FormatEntry(std::string_view(), path, file, flat);
}

std::string FormatEntry(std::string_view dir, std::string_view name, const DirEntry& file,
                        bool flat) {
  return FormatEntry(EntryDir(dir), name, file, flat);
}

EntryDir::EntryDir(std::string_view dir) : text(dir), quoted(NeedsQuotes(dir)) {}

std::string FormatEntry(const EntryDir& entry_dir, std::string_view name, const DirEntry& file,
                        bool flat) {
  const std::string_view dir = entry_dir.text;
  char digits[24];
  const std::size_t digit_count = static_cast<std::size_t>(
      std::to_chars(digits, digits + sizeof digits, file.size).ptr - digits);
  // Right-aligned in 8 characters; a size of 8 digits or more gets one blank in front.
  const std::size_t size_blanks = digit_count < kSizeWidth ? kSizeWidth - digit_count : 1;
  const bool quoted = entry_dir.quoted || NeedsQuotes(name);
  const int year = ((file.date.year % 100) + 100) % 100;
  const bool two_digits =
      file.date.month >= 0 && file.date.month <= 99 && file.date.day >= 0 && file.date.day <= 99;

  if (!quoted && two_digits) {
    // The usual entry: its length is known, so it is made at its size and written in place.
    const std::size_t path_size = dir.size() + name.size();
    const std::size_t field = flat ? std::max(path_size, kFlatPathWidth) : path_size;
    std::string entry(field + size_blanks + digit_count + 12 + file.time.size(), ' ');
    char* at = PutText(PutText(entry.data(), dir), name);
    at = PutText(entry.data() + field + size_blanks, std::string_view(digits, digit_count)) + 2;
    at = PutTwoDigits(at, file.date.month);
    *at++ = '/';
    at = PutTwoDigits(at, file.date.day);
    *at++ = '/';
    at = PutTwoDigits(at, year) + 2;
    PutText(at, file.time);
    return entry;
  }

  // One allocation, the entry's own: the path field's length is known but for doubled quotes.
  std::string entry;
  entry.reserve(std::max(dir.size() + name.size() + (quoted ? 2 : 0), flat ? kFlatPathWidth : 0) +
                size_blanks + digit_count + 12 + file.time.size());
  if (quoted) {
    entry += '"';
    AppendDoublingQuotes(entry, dir);
    AppendDoublingQuotes(entry, name);
    entry += '"';
  } else {
    entry.append(dir).append(name);
  }
  if (flat && entry.size() < kFlatPathWidth) entry.resize(kFlatPathWidth, ' ');
  entry.append(size_blanks, ' ').append(digits, digit_count).append("  ");
  AppendTwoDigit(entry, file.date.month);
  entry += '/';
  AppendTwoDigit(entry, file.date.day);
  entry += '/';
  AppendTwoDigit(entry, year);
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
