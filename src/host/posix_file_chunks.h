// Reading a file on a POSIX host a chunk at a time.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "host/file_chunks.h"

namespace quillet {

/// A regular file read from its start a chunk at a time. The file is opened without blocking
/// and only a regular file is read: a FIFO (whose open would wait for a writer), a device
/// (which may never end) and a directory come unreadable at once.
class PosixFileChunks : public FileChunks {
 public:
  /// Opens the file `name` reaches (links followed).
  explicit PosixFileChunks(const std::string& name, std::size_t chunk_bytes = kFileChunkBytes);
  /// Reads the open file `fd` from its start, whatever its offset, which stays as it was; the
  /// descriptor stays open.
  explicit PosixFileChunks(int fd, std::size_t chunk_bytes = kFileChunkBytes);
  /// Closes the file it opened.
  ~PosixFileChunks() override;
  PosixFileChunks(const PosixFileChunks&) = delete;
  PosixFileChunks& operator=(const PosixFileChunks&) = delete;

  std::string_view Next() override;

 private:
  // Takes the facts of the open file, and refuses any but a regular one.
  void Look();
  // Notes that the file cannot be read, for the system's reason `error`.
  void Fail(int error);

  int fd_ = -1;
  bool owned_ = false;  // fd_ was opened here
  off_t offset_ = 0;    // where the next chunk is read
  std::size_t chunk_bytes_;
  std::unique_ptr<char[]> chunk_;
};

}  // namespace quillet
