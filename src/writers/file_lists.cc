// File-list sections of the make files.
#include "writers/file_lists.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "host/parallel.h"
#include "host/text.h"
#include "writers/make_file_out.h"

namespace quillet {
namespace {

// Entries per line of a section.
constexpr std::size_t kPerLine = 10;
// A long section is built in parts of this many entries on several threads.
constexpr std::size_t kPartEntries = 4000;

// The lines of one section being built, entry after entry.
struct SectionText {
  const FileListSection& section;
  std::size_t len;  // entries of the section
  std::string_view newline;

  // Appends the entry that is `count`th of the section (counted from 1) to text.
  void Append(std::string& text, std::size_t count, const std::string& entry) const {
    text.append(" ").append(TrimmedView(entry));
    if (count == len) {
      text += section.tail;
    } else if (count % kPerLine == 0) {
      text.append(" //").append(newline);
    }
  }
};

// Writes the entries after the head of the section, `text`, a line at a time.
void WriteInLines(OutFile* file, const SectionText& lines, const List<std::string>& entries,
                  std::size_t list, DirIndex* index, std::string& text) {
  std::size_t count = 0;
  const auto write = [&](const std::string& entry) {
    lines.Append(text, ++count, entry);
    if (count % kPerLine == 0 && count != lines.len) {
      Put(file, text);
      text.clear();
    }
  };
  if (list != DirIndex::kLists) {
    index->ApplyEach(list, write);  // each entry written while it is at hand
  } else {
    for (const std::string& entry : entries) write(entry);
  }
}

// As WriteInLines, with the section cut in parts of kPartEntries entries, built on several
// threads a round of parts at a time, each part into a text of its own that the next round
// reuses, and written in order.
void WriteInParts(OutFile* file, const SectionText& lines, const List<std::string>& entries,
                  std::size_t list, DirIndex* index, std::string& text) {
  const std::size_t threads = ParallelThreads();
  std::vector<std::string> parts(threads);
  parts[0] = std::move(text);  // the head leads the first part
  for (std::size_t round = 0; round * threads * kPartEntries < lines.len; ++round) {
    ParallelFor(threads, [&](std::size_t p) {
      const std::size_t begin = std::min(lines.len, (round * threads + p) * kPartEntries);
      const std::size_t end = std::min(lines.len, begin + kPartEntries);
      std::string& part = parts[p];
      if (round > 0 || p > 0) part.clear();
      // Room for the part as its entries stand: what the directory macros take off makes room
      // for the line ends.
      std::size_t room = part.size() + std::string_view(lines.section.tail).size();
      for (std::size_t i = begin; i < end; ++i) room += 1 + entries[i].size();
      part.reserve(room);
      std::size_t counted = begin;
      const auto append = [&](const std::string& entry) { lines.Append(part, ++counted, entry); };
      if (list != DirIndex::kLists) {
        index->ApplyRange(list, begin, end, append);
      } else {
        for (std::size_t i = begin; i < end; ++i) append(entries[i]);
      }
    });
    for (const std::string& part : parts) Put(file, part);
  }
  if (list != DirIndex::kLists) index->MarkApplied(list);
  text.clear();
}

}  // namespace

void WriteFileList(TQuillet& project, const FileListSection& section, DirIndex* index) {
  OutFile* file = project.nLinkHandle.get();
  const List<std::string>& entries = project.*section.list;
  std::string text = std::string(section.macro) + " =";
  const std::size_t list = index != nullptr ? index->Pending(entries) : DirIndex::kLists;
  if (index != nullptr && list == DirIndex::kLists) index->Apply();
  if (entries.Empty()) {
    text += section.empty_rest;
    PutLine(file, text);
    return;
  }
  const std::string newline = CurrentHost().Newline();
  const SectionText lines{section, entries.Len(), newline};
  if (PartsFor(lines.len, kPartEntries) > 1) {
    WriteInParts(file, lines, entries, list, index, text);
  } else {
    WriteInLines(file, lines, entries, list, index, text);
  }
  PutLine(file, text);
}

}  // namespace quillet
