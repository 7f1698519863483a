// Text services: the comparisons, searches, edits and formats the wizard relies on.
#include "host/text.h"

#include <algorithm>
#include <cstdio>

namespace quillet {

namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/' || c == ':';
}

// The extension of a file name: from its last dot on, none when the name starts with its only
// dot (".profile").
std::string_view ExtOfName(std::string_view name) {
  // With no extension the result is an empty view at the end of the name, not a default one, so it
  // still points into the caller's text. "a.tar.gz" gives ".gz", "x." gives ".", and ".profile"
  // gives nothing because its last dot is at 0.
  const std::size_t dot = name.rfind('.');
  return dot != std::string_view::npos && dot > 0 ? name.substr(dot) : name.substr(name.size());
}

// Right-aligns the decimal form of n in width characters, or fills them with '*' when it
// does not fit; zero_fill puts leading zeros in place of the blanks.
std::string FixedWidth(long long n, int width, bool zero_fill) {
  // A long long needs at most 20 characters with its sign, so 32 hold it and the terminating NUL
  // for the small widths used here.
  char digits[32];
  std::snprintf(digits, sizeof digits, zero_fill ? "%0*lld" : "%*lld", width, n);
  std::string text = digits;
  // The width given to snprintf is only a minimum: a longer number comes out whole and is replaced
  // by stars here. A minus sign takes a place too, so -5 fits in two characters and -10 does not.
  if (text.size() > static_cast<std::size_t>(width)) return std::string(width, '*');
  return text;
}

}  // namespace

// The order of the arguments matters: "abc" with "ab" is true, "ab" with "abc" is false. An empty
// right matches every left.
bool PrefixEquals(std::string_view left, std::string_view right) {
  return right.size() <= left.size() && left.compare(0, right.size(), right) == 0;
}

bool ExactEquals(std::string_view a, std::string_view b) {
  return a == b;
}

bool TextBefore(std::string_view a, std::string_view b) {
  // The character traits compare bytes as unsigned (memcmp), a shorter prefix first.
  return a.compare(b) < 0;
}

std::size_t FindFirst(std::string_view needle, std::string_view text) {
  // Without this test an empty needle would be found at index 0 and reported as position 1.
  if (needle.empty() || needle.size() > text.size()) return 0;
  const std::size_t at = text.find(needle);
  return at == std::string_view::npos ? 0 : at + 1;
}

std::size_t FindLast(std::string_view needle, std::string_view text) {
  if (needle.empty() || needle.size() > text.size()) return 0;
  const std::size_t at = text.rfind(needle);
  return at == std::string_view::npos ? 0 : at + 1;
}

std::string LeftPart(std::string_view text, long n) {
  if (n <= 0) return {};
  return std::string(text.substr(0, static_cast<std::size_t>(n)));
}

std::string PartFrom(std::string_view text, long start, std::optional<long> count) {
  // For "abcdef" (len 6), start 3 gives first 2, start -2 gives first 4 and so "ef", and start -9
  // is raised to 0.
  const long len = static_cast<long>(text.size());
  // A negative start counts from the end; one reaching before the first character starts there.
  long first = start > 0 ? start - 1 : start == 0 ? 0 : std::max(0L, len + start);
  if (first >= len) return {};
  long take = len - first;
  if (count) {
    if (*count < 1) return {};
    // Limiting the count to what is left lets a caller pass one that is too large.
    take = std::min(take, *count);
  }
  return std::string(text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(take)));
}

std::string ReplaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement) {
  if (search.empty() || search.size() > text.size()) return std::string(text);
  std::string result;
  std::size_t from = 0;
  for (std::size_t at = text.find(search); at != std::string_view::npos;
       at = text.find(search, from)) {
    result.append(text.substr(from, at - from));
    result.append(replacement);
    // The search goes on after the match in the original text, so a replacement that contains the
    // search text is not replaced again and the loop ends. "aaa" with "aa" replaced by "b" gives
    // "ba".
    from = at + search.size();
  }
  // The rest after the last match, or the whole text when nothing matched.
  result.append(text.substr(from));
  return result;
}

std::string Trim(std::string_view text) {
  return std::string(TrimmedView(text));
}

std::string_view TrimmedView(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  // Only blanks are dropped at this end, so "\t a\t " keeps its second tab. A character other than
  // a blank exists once first is found, so last is never npos and never before first.
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string Lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    // Comparing with the letter range directly keeps the result independent of the locale and
    // leaves bytes from 128 on alone.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

std::string Upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

bool StartsUpper(std::string_view text) {
  return !text.empty() && text[0] >= 'A' && text[0] <= 'Z';
}

std::string Pad(std::string_view text, std::size_t n) {
  // Cutting comes first, so the resize only ever adds blanks.
  std::string result(text.substr(0, n));
  result.resize(n, ' ');
  return result;
}

std::string NumberText8(long long n) {
  return FixedWidth(n, 8, false);
}

std::string TwoDigit(long long n) {
  return FixedWidth(n, 2, true);
}

std::string Blanks(std::size_t n) {
  return std::string(n, ' ');
}

std::string EscapedControls(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  shown.reserve(text.size());
  // The bytes are read as unsigned: where char is signed, those from 128 on would be negative and
  // pass the test for below 32.
  for (const unsigned char c : text) {
    if (c < 32 || c == 127) {
      // The high four bits pick the first digit and the low four the second: byte 27 gives 1 and
      // 11, shown as \x1B. A backslash in the text is not doubled, so the result cannot be turned
      // back reliably.
      shown.append("\\x").push_back(kHex[c >> 4]);
      shown.push_back(kHex[c & 15]);
    } else {
      shown.push_back(static_cast<char>(c));
    }
  }
  return shown;
}

bool IsEmpty(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string DateText(const Date& date) {
  // The remainder of a negative year is negative in C++; adding 100 brings it into 0 to 99, so
  // 1980 gives 80 and -1 gives 99.
  const int year = ((date.year % 100) + 100) % 100;
  return TwoDigit(date.month) + "/" + TwoDigit(date.day) + "/" + TwoDigit(year);
}

std::string_view DirPartView(std::string_view path) {
  // i is one past the character looked at, so the unsigned counter stops at 0 without wrapping and
  // substr(0, i) includes the separator.
  for (std::size_t i = path.size(); i > 0; --i) {
    if (IsSeparator(path[i - 1])) return path.substr(0, i);
  }
  return path.substr(0, 0);
}

std::string_view ExtView(std::string_view path) {
  return ExtOfName(path.substr(DirPartView(path).size()));
}

// "C:\dir\a.tar.gz" gives the directory "C:\dir\", the name "a.tar", the extension ".gz" and the
// drive "C:". Directory, name and extension joined give the path again; the drive repeats the
// start of the directory. The views last only as long as the text behind path.
PathViews SplitPathViews(std::string_view path) {
  PathViews parts;
  parts.dir = DirPartView(path);
  const std::string_view rest = path.substr(parts.dir.size());
  parts.ext = ExtOfName(rest);
  parts.name = rest.substr(0, rest.size() - parts.ext.size());
  const std::size_t colon = parts.dir.find(':');
  if (colon != std::string_view::npos) parts.drive = parts.dir.substr(0, colon + 1);
  return parts;
}

PathParts SplitPath(std::string_view path) {
  const PathViews views = SplitPathViews(path);
  return {std::string(views.dir), std::string(views.name), std::string(views.ext),
          std::string(views.drive)};
}

std::size_t ScanByValue(const List<std::string>& list, std::string_view value) {
  for (std::size_t pos = 1; pos <= list.Len(); ++pos) {
    // An empty value is a prefix of every text, so it finds position 1 in any list that is not
    // empty.
    if (PrefixEquals(list.At(pos), value)) return pos;
  }
  return 0;
}

}  // namespace quillet
