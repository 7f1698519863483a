// Line output of the written files and the end of the make file.
#include "writers/make_file_out.h"

#include <memory>
#include <string>
#include <utility>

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

std::unique_ptr<OutFile> CreateMakeFile(const std::string& name) {
  std::unique_ptr<OutFile> file = CurrentHost().CreateFile(name);
  // The commit compares the new bytes with the file on disk, and asks the test of that file
  // only when it replaces it with other bytes.
  if (g_hand_edit_test != nullptr) file->KeepReplacedCopy(g_hand_edit_test);
  return file;
}

FileResult CloseMakeFile(TQuillet& project) {
  std::unique_ptr<OutFile> file = std::move(project.nLinkHandle);
  return file->Close();
}

}  // namespace quillet
