// File-list sections of the make files.
#include "writers/file_lists.h"

#include "host/text.h"
#include "writers/make_file_out.h"

namespace quillet {

void WriteFileList(TQuillet& project, const FileListSection& section) {
  OutFile* file = project.nLinkHandle.get();
  const List<std::string>& entries = project.*section.list;
  Put(file, std::string(section.macro) + " =");
  if (entries.Empty()) {
    PutLine(file, section.empty_rest);
    return;
  }
  for (std::size_t count = 1; count <= entries.Len(); ++count) {
    Put(file, " " + Trim(entries.At(count)));
    if (count == entries.Len()) {
      PutLine(file, section.tail);
    } else if (count % 10 == 0) {
      PutLine(file, " //");
    }
  }
}

}  // namespace quillet
