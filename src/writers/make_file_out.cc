// Line output of the written files and the end of the make file.
#include "writers/make_file_out.h"

#include <memory>

namespace quillet {

void Put(OutFile* file, std::string_view text) {
  if (file != nullptr) file->Write(text);
}

void PutLine(OutFile* file, std::string_view line) {
  Put(file, line);
  Put(file, CurrentHost().Newline());
}

void PutLines(OutFile* file, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) PutLine(file, line);
}

FileResult CloseMakeFile(TQuillet& project) {
  std::unique_ptr<OutFile> file = std::move(project.nLinkHandle);
  return file->Close();
}

}  // namespace quillet
