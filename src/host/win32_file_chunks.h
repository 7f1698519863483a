// Reading a file on Windows a chunk at a time.
#pragma once

#include <memory>
#include <string>

#include "host/file_chunks.h"

namespace quillet {

/// A file on a disk read from its start a chunk at a time; a device (CON, NUL) or a pipe comes
/// unreadable at once, as it may never end or never give its bytes. The file is shared for
/// reading and writing while it is open.
class Win32FileChunks : public FileChunks {
 public:
  /// Opens the file `name` reaches.
  explicit Win32FileChunks(const std::wstring& name, std::size_t chunk_bytes = kFileChunkBytes);
  /// Closes the file.
  ~Win32FileChunks() override;
  Win32FileChunks(const Win32FileChunks&) = delete;
  Win32FileChunks& operator=(const Win32FileChunks&) = delete;

  std::string_view Next() override;

 private:
  void* handle_;  // the open file's HANDLE; INVALID_HANDLE_VALUE when none is open
  std::size_t chunk_bytes_;
  std::unique_ptr<char[]> chunk_;
};

}  // namespace quillet
