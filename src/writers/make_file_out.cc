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

// The make file being written, beside the bytes of the one on disk that it is to replace. As
// long as what is written agrees with those bytes, the new file is the old one again: it stays
// as it is and keeps no copy, so the hand-edit test, which reads the whole file back, is needed
// only once the two differ.
class WatchedMakeFile : public OutFile {
 public:
  WatchedMakeFile(std::unique_ptr<OutFile> inner, FileBytes old)
      : inner_(std::move(inner)), old_(std::move(old)) {}

  void Write(std::string_view text) override {
    same_ = same_ && old_.bytes.compare(written_, text.size(), text) == 0;
    written_ += text.size();
    inner_->Write(text);
  }
  FileResult Prepare() override { return inner_->Prepare(); }
  FileResult Commit() override { return inner_->Commit(); }
  void Discard() override {
    inner_->Discard();
    same_ = true;
    written_ = 0;
  }
  FileResult Close() override {
    const bool replaces = old_.status == FileBytes::Status::kRead;
    const bool again = same_ && written_ == old_.bytes.size();
    if (replaces && !again && g_hand_edit_test(old_.bytes)) inner_->KeepReplacedCopy();
    return inner_->Close();
  }
  void KeepReplacedCopy() override { inner_->KeepReplacedCopy(); }

 private:
  std::unique_ptr<OutFile> inner_;
  FileBytes old_;
  bool same_ = true;         // what is written so far agrees with the old bytes
  std::size_t written_ = 0;  // bytes written
};

}  // namespace

void SetHandEditTest(HandEditTest test) {
  g_hand_edit_test = test;
}

std::unique_ptr<OutFile> CreateMakeFile(const std::string& name) {
  std::unique_ptr<OutFile> file = CurrentHost().CreateFile(name);
  if (g_hand_edit_test == nullptr) return file;
  return std::make_unique<WatchedMakeFile>(std::move(file), CurrentHost().ReadWholeFile(name));
}

FileResult CloseMakeFile(TQuillet& project) {
  std::unique_ptr<OutFile> file = std::move(project.nLinkHandle);
  return file->Close();
}

}  // namespace quillet
