// Reading a file a chunk at a time, and comparing two such reads, so that a big file is never
// held whole to be compared or copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/host.h"

namespace quillet {

/// Bytes a reader of a file on disk asks the system for at once.
inline constexpr std::size_t kFileChunkBytes = 64 * 1024;

/// A file read from its start, a chunk at a time. What the file was when it was opened (its
/// status, size and last write) is known at once; the bytes come as they are read, so a file
/// that grows or shrinks meanwhile gives the bytes it holds as each chunk is read.
class FileChunks {
 public:
  virtual ~FileChunks() = default;
  /// The next bytes of the file, at most a chunk, valid until the next call; empty at the end
  /// of the file, when it could not be opened, and from a failed read on (status() then
  /// kUnreadable, with the reason).
  virtual std::string_view Next() = 0;

  /// kRead while the file reads well (also at its end); kMissing when there is no such file;
  /// kUnreadable when it cannot be read (not a regular file, no permission, a failed read).
  FileBytes::Status status() const { return status_; }
  /// Why the file could not be opened or read; empty while it reads well.
  const std::string& reason() const { return reason_; }
  /// The size of the file when it was opened.
  std::uint64_t size() const { return size_; }
  /// Its last write when it was opened, seconds since 1970 (UTC), and the part of a second.
  long long mtime_seconds() const { return mtime_seconds_; }
  long mtime_nanoseconds() const { return mtime_nanoseconds_; }

 protected:
  FileBytes::Status status_ = FileBytes::Status::kRead;
  std::string reason_;
  std::uint64_t size_ = 0;
  long long mtime_seconds_ = 0;
  long mtime_nanoseconds_ = 0;
};

/// Bytes held in memory (which must outlive the reader), given as a file of chunks of
/// `chunk_bytes` at most (never 0).
class BytesInChunks : public FileChunks {
 public:
  explicit BytesInChunks(std::string_view bytes, std::size_t chunk_bytes = kFileChunkBytes);
  std::string_view Next() override;

 private:
  std::string_view rest_;
  std::size_t chunk_bytes_;
};

/// True when `a` and `b` both read well and give the same bytes to their ends, however their
/// chunks fall. Files whose sizes differ when opened differ without a byte being read; else
/// the reads stop at the first difference.
bool SameChunks(FileChunks& a, FileChunks& b);

/// The bytes of `chunks` from where they stand to the end, with its status, size and last
/// write, as a whole-file read gives them: room for the size when opened is made at once.
FileBytes ReadAllChunks(FileChunks& chunks);

}  // namespace quillet
