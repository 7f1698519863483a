// Text services: comparisons, searching, editing and formatting of 8-bit texts.
//
// Texts are std::string holding bytes of the host's 8-bit code page; only the
// ASCII letters have a letter case. Positions are counted from 1; 0 means
// "not found". Every function here is pure: no host, no state.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/list.h"

namespace quillet {

/// True when `left` begins with `right` (bytes compared unsigned, case and blanks count).
bool PrefixEquals(std::string_view left, std::string_view right);
/// True when both texts have the same length and the same bytes.
bool ExactEquals(std::string_view a, std::string_view b);
/// True when `a` sorts before `b`: smaller unsigned byte at the first difference, or a proper
/// prefix.
bool TextBefore(std::string_view a, std::string_view b);

/// Position of the first occurrence of needle in text; 0 when none, for an empty or too long
/// needle.
std::size_t FindFirst(std::string_view needle, std::string_view text);
/// Position of the last occurrence of needle in text; 0 as for FindFirst.
std::size_t FindLast(std::string_view needle, std::string_view text);

/// The first n characters; the whole text when n exceeds it, empty when n <= 0.
std::string LeftPart(std::string_view text, long n);
/// The characters from `start` on (0 counts as 1, negative counts from the end), at most
/// `count` of them when given (a count below 1 gives the empty text).
std::string PartFrom(std::string_view text, long start, std::optional<long> count = std::nullopt);
/// Every non-overlapping occurrence of search, left to right, replaced.
std::string ReplaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement = {});
/// Removes blanks, tabs, CR and LF at the start and blanks at the end.
std::string Trim(std::string_view text);
/// The part of text that Trim keeps, as a view into text.
std::string_view TrimmedView(std::string_view text);
/// ASCII letters to lower case.
std::string Lower(std::string_view text);
/// ASCII letters to upper case.
std::string Upper(std::string_view text);
/// True when the first character is an upper-case ASCII letter.
bool StartsUpper(std::string_view text);
/// The text blank-padded on the right or cut to exactly n characters.
std::string Pad(std::string_view text, std::size_t n);
/// The number right-aligned in 8 characters; "********" when it needs more.
std::string NumberText8(long long n);
/// The number as two digits with a leading zero; "**" from 100 on.
std::string TwoDigit(long long n);
/// Writes n (0 to 99) as two digits with a leading zero at `at`; returns the place after them.
inline char* PutTwoDigits(char* at, int n) {
  at[0] = static_cast<char>('0' + n / 10);
  at[1] = static_cast<char>('0' + n % 10);
  return at + 2;
}
/// n blanks.
std::string Blanks(std::size_t n);
/// True for a text of only blanks, tabs, CR and LF, or none at all.
bool IsEmpty(std::string_view text);
/// The text safe to show on a terminal or in a message: every control character (below 32, and
/// 127) written as \xNN (a NUL as \x00), so that nothing of the text acts on the screen.
std::string EscapedControls(std::string_view text);

/// A calendar date.
struct Date {
  int day = 1;
  int month = 1;
  int year = 1980;
};
/// The date as MM/DD/YY.
std::string DateText(const Date& date);

/// The four parts of a path; separators are "\", "/" and ":" on every host.
struct PathParts {
  std::string dir;    // up to and including the last separator
  std::string name;   // the rest without the extension
  std::string ext;    // from the last "." of the rest, unless that "." starts the rest
  std::string drive;  // the directory up to and including its first ":"
};
/// Splits a path into directory, name, extension and drive.
PathParts SplitPath(std::string_view path);
/// The same parts as SplitPath, as views into `path`, for callers that split many paths.
struct PathViews {
  std::string_view dir;
  std::string_view name;
  std::string_view ext;
  std::string_view drive;
};
/// The directory part of a path (up to and with its last separator), without copying.
std::string_view DirPartView(std::string_view path);
/// The extension of a path (from the last dot of its name), as SplitPath gives it, without
/// copying.
std::string_view ExtView(std::string_view path);
/// Splits a path like SplitPath without copying its parts.
PathViews SplitPathViews(std::string_view path);

/// Sorts a text list in place in text order; returns the same list.
const List<std::string>& Sort(const List<std::string>& list);
/// Position of the first element that prefix-equals value (the element begins with it), 0 when
/// none.
std::size_t ScanByValue(const List<std::string>& list, std::string_view value);

}  // namespace quillet
