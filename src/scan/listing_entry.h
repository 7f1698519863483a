// Listing entries: the one line of text per file that the listings show and from which the
// selection operations take the file's path back.
//
// An entry is the path field, the size right-aligned in 8 characters (wider, after one blank,
// from 10,000,000 bytes on), two blanks, the date MM/DD/YY, two blanks and the time HH:MM:SS.
// A path holding a blank or a double quote is written in double quotes, a double quote inside
// it twice; every other path is written as it is, so the path ends at the entry's first blank.
#pragma once

#include <string>
#include <string_view>

#include "host/host.h"

namespace quillet {

/// The entry of `file` under `path`: the path itself (recursive form), or filled with blanks
/// to 18 characters when it is shorter (flat form).
std::string FormatEntry(std::string_view path, const DirEntry& file, bool flat);
/// FormatEntry of the path `dir` followed by `name`, without making that path first.
std::string FormatEntry(std::string_view dir, std::string_view name, const DirEntry& file,
                        bool flat);
/// The directory part of the paths of many entries, looked at once for all of them.
struct EntryDir {
  explicit EntryDir(std::string_view dir);
  std::string_view text;
  bool quoted;  // the directory alone puts every path under it in quotes
};
/// FormatEntry of the path `dir` followed by `name`.
std::string FormatEntry(const EntryDir& dir, std::string_view name, const DirEntry& file,
                        bool flat);

/// The path of the file that a listing entry names: the quoted path when the entry begins with
/// a double quote, else the text before the first blank. A bare path gives itself.
std::string EntryPath(std::string_view entry);
/// EntryPath as a view: into `entry`, or into `unquoted` (overwritten) for a quoted path.
std::string_view EntryPathView(std::string_view entry, std::string& unquoted);

}  // namespace quillet
