// Writing one file on a POSIX host so that a failure never destroys the file it replaces.
#pragma once

#include <sys/types.h>

#include <string>

#include "host/host.h"

namespace quillet {

/// A file written to a temporary file beside its target and renamed over the target on Commit.
/// The bytes go to the temporary file as they are written (through a small buffer), so a big
/// file is never held whole. When the target is a symbolic link, the link's final target is
/// replaced and the link stays; a final target that exists and is no regular file (a device,
/// a FIFO, a socket, a directory) is never replaced.
class PosixOutFile : public OutFile {
 public:
  /// Starts writing `name`, taken relative to the current directory of this moment.
  explicit PosixOutFile(std::string name);
  /// Removes the temporary file unless it was committed.
  ~PosixOutFile() override;
  PosixOutFile(const PosixOutFile&) = delete;
  PosixOutFile& operator=(const PosixOutFile&) = delete;

  /// Passes the bytes on to the temporary file, which the first write creates; a failure is
  /// kept for Prepare to report.
  void Write(std::string_view text) override;
  /// Writes out what is buffered, gives an existing target's mode to the temporary file and
  /// fsyncs it (creating it, for a file with no bytes, with mode 0666 & ~umask); a file whose
  /// target holds the same bytes already is fsynced only if Commit finds the target changed.
  FileResult Prepare() override;
  /// Renames the prepared file over the target (preparing first when that was not done); a
  /// target that holds the same bytes already is left as it is (reported unchanged). The two
  /// are compared a chunk at a time, and the target is read whole only when it is replaced and
  /// a copy's test is to be asked. Then removes the temporary files that killed runs left
  /// beside the target.
  FileResult Commit() override;
  /// Removes the temporary file and forgets the bytes.
  void Discard() override;

 private:
  // Finds the target and creates the temporary file beside it; false (failure noted) when
  // the file cannot be written.
  bool Open();
  // Renames the closed temporary file over the target, keeping the replaced file as NAME.bak
  // when `keep`; the backup's name, or empty (failure noted when it failed, the target and
  // NAME.bak then as they were).
  std::string PutInPlace(bool keep);
  // Passes bytes on to the temporary file; false (failure noted) when that fails.
  bool WriteOut(std::string_view bytes);
  // True when the temporary file holds the bytes of the target as it is now.
  bool HoldsTargetBytes() const;
  // Makes the temporary file durable; false (failure noted) when that fails.
  bool Sync();
  // Notes the first reason the file cannot be written and drops the temporary file and the
  // buffered bytes: nothing more is written.
  void Fail(std::string reason);
  // Closes and removes the temporary file, if any.
  void RemoveTemp();
  // The noted failure, as the result of Prepare or Commit.
  FileResult Failure() const;

  std::string name_;     // as the caller gave it, for reports
  std::string path_;     // absolute path of the target
  std::string target_;   // the real file that is replaced (the final target of a link)
  std::string temp_;     // the temporary file; empty when there is none
  std::string buffer_;   // bytes not yet passed to the temporary file
  std::string failure_;  // why the file cannot be written; empty while all is well
  int fd_ = -1;          // the open temporary file
  int hold_ = -1;        // the temporary file's hold against fatal signals
  bool target_exists_ = false;
  mode_t target_mode_ = 0;
  off_t passed_ = 0;  // bytes passed on to the temporary file
  off_t queued_ = 0;  // of those, the bytes whose write to the disk was started
  bool prepared_ = false;
  bool synced_ = false;  // the temporary file was made durable
  bool committed_ = false;
};

}  // namespace quillet
