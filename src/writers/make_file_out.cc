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

namespace {

HandEditTest g_hand_edit_test = nullptr;

}  // namespace

void SetHandEditTest(HandEditTest test) {
  g_hand_edit_test = test;
}

FileResult CloseMakeFile(TQuillet& project) {
  std::unique_ptr<OutFile> file = std::move(project.nLinkHandle);
  if (g_hand_edit_test != nullptr) {
    const FileBytes old = CurrentHost().ReadWholeFile(project.cMakefile);
    if (old.status == FileBytes::Status::kRead && g_hand_edit_test(old.bytes)) {
      file->KeepReplacedCopy();
    }
  }
  return file->Close();
}

}  // namespace quillet
