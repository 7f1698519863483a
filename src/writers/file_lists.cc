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
  // The section goes out a line of ten entries at a time, built in one reused text.
  const std::string newline = CurrentHost().Newline();
  for (std::size_t count = 1; count <= entries.Len(); ++count) {
    text.append(" ").append(TrimmedView(entries.At(count)));
    if (count == entries.Len()) {
      text += section.tail;
    } else if (count % 10 == 0) {
      text.append(" //").append(newline);
      Put(file, text);
      text.clear();
    }
  }
  PutLine(file, text);
}

}  // namespace quillet
