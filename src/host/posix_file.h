// Writing one file on a POSIX host so that a failure never destroys the file it replaces.
#pragma once

#include <string>

#include "host/host.h"

namespace quillet {

/// A file written to a temporary file beside its target and renamed over the target on Commit.
/// When the target is a symbolic link, the link's final target is replaced and the link stays.
class PosixOutFile : public OutFile {
 public:
  /// Starts writing `name`, taken relative to the current directory of this moment.
  explicit PosixOutFile(std::string name);
  /// Removes the temporary file unless it was committed.
  ~PosixOutFile() override;
  PosixOutFile(const PosixOutFile&) = delete;
  PosixOutFile& operator=(const PosixOutFile&) = delete;

  /// Keeps the bytes for Prepare.
  void Write(std::string_view text) override;
  /// Creates the temporary file (O_EXCL, mode 0666 & ~umask), writes every byte and fsyncs it.
  FileResult Prepare() override;
  /// Renames the prepared file over the target (preparing first when that was not done).
  FileResult Commit() override;
  /// Removes the temporary file and forgets the bytes.
  void Discard() override;

 private:
  void RemoveTemp();
  // Removes the temporary file and reports error as the reason the file was not written.
  FileResult Failure(int error);

  std::string name_;  // as the caller gave it, for reports
  std::string path_;  // absolute path of the target
  std::string bytes_;
  std::string target_;  // the real file that is replaced (the final target of a link)
  std::string temp_;    // the prepared temporary file; empty when there is none
  bool committed_ = false;
};

}  // namespace quillet
