// File-list sections of the make files.
#include "writers/file_lists.h"

#include "host/text.h"
#include "writers/make_file_out.h"

namespace quillet {

void WriteFileList(TQuillet& project, const FileListSection& section) {
  OutFile* file = project.nLinkHandle.get();
  const List<std::string>& entries = project.*section.list;
  std::string text = std::string(section.macro) + " =";
  if (entries.Empty()) {
    text += section.empty_rest;
    PutLine(file, text);
    return;
  }
  // The whole section is built in one text and written at once.
  const std::string newline = CurrentHost().Newline();
  std::size_t size = text.size() + std::char_traits<char>::length(section.tail);
  for (const std::string& entry : entries) size += 1 + entry.size();
  text.reserve(size + (entries.Len() / 10) * (3 + newline.size()));
  for (std::size_t count = 1; count <= entries.Len(); ++count) {
    text.append(" ").append(TrimmedView(entries.At(count)));
    if (count == entries.Len()) {
      text += section.tail;
    } else if (count % 10 == 0) {
      text.append(" //").append(newline);
    }
  }
  PutLine(file, text);
}

}  // namespace quillet
