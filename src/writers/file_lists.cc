// File-list sections of the make files.
#include "writers/file_lists.h"

#include "host/text.h"
#include "writers/make_file_out.h"

namespace quillet {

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
  // The section goes out a line of ten entries at a time, built in one reused text.
  const std::string newline = CurrentHost().Newline();
  const std::size_t len = entries.Len();
  std::size_t count = 0;
  const auto write = [&](const std::string& entry) {
    text.append(" ").append(TrimmedView(entry));
    if (++count == len) {
      text += section.tail;
    } else if (count % 10 == 0) {
      text.append(" //").append(newline);
      Put(file, text);
      text.clear();
    }
  };
  if (list != DirIndex::kLists) {
    index->ApplyEach(list, write);  // each entry written while it is at hand
  } else {
    for (const std::string& entry : entries) write(entry);
  }
  PutLine(file, text);
}

}  // namespace quillet
