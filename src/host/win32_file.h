// Writing one file on Windows so that a failure never destroys the file it replaces.
#pragma once

#include <string>

#include "host/host.h"

namespace quillet {

/// A file written to a temporary file beside its target and moved over the target on Commit.
class Win32OutFile : public OutFile {
 public:
  /// Starts writing `name`, taken relative to the current directory of this moment.
  explicit Win32OutFile(std::string name);
  /// Removes the temporary file unless it was committed.
  ~Win32OutFile() override;
  Win32OutFile(const Win32OutFile&) = delete;
  Win32OutFile& operator=(const Win32OutFile&) = delete;

  /// Keeps the bytes for Prepare.
  void Write(std::string_view text) override;
  /// Creates the temporary file, writes every byte and flushes it to the disk.
  FileResult Prepare() override;
  /// Moves the prepared file over the target (preparing first when that was not done); a
  /// target that holds the same bytes already is left as it is (reported unchanged). The
  /// target is compared a chunk at a time, and read whole only when it is replaced and a
  /// copy's test is to be asked. Then removes the temporary files that killed runs left beside
  /// the target.
  FileResult Commit() override;
  /// Removes the temporary file and forgets the bytes.
  void Discard() override;

 private:
  void RemoveTemp();
  // Removes the temporary file and reports error as the reason the file was not written.
  FileResult Failure(unsigned long error);

  std::string name_;     // as the caller gave it, for reports
  std::wstring target_;  // whole path of the file replaced (links followed)
  std::string bytes_;
  std::wstring temp_;  // the prepared temporary file; empty when there is none
  int hold_ = -1;      // the temporary file's hold against an ending process
  bool committed_ = false;
};

}  // namespace quillet
