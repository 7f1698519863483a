// A file on a disk read with ReadFile, a chunk at a time.
#include "host/win32_file_chunks.h"

#include "host/win32_api.h"
#include "host/win32_text.h"

namespace quillet {

// Throws nothing when the open fails: the outcome stays in `status_` and `reason_`, which Next
// checks before it touches the buffer. An early return leaves `chunk_` unallocated.
Win32FileChunks::Win32FileChunks(const std::wstring& name, std::size_t chunk_bytes)
    : handle_(CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)),
      chunk_bytes_(chunk_bytes) {
  if (handle_ == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    status_ = missing ? FileBytes::Status::kMissing : FileBytes::Status::kUnreadable;
    reason_ = SystemMessage(error);
    return;
  }
  // Only a file on a disk is read: a device (CON) or a pipe may never end or give its bytes.
  if (GetFileType(handle_) != FILE_TYPE_DISK) {
    // The handle stays open here, and the destructor closes it.
    status_ = FileBytes::Status::kUnreadable;
    reason_ = "not a regular file";
    return;
  }
  FILETIME written{};
  if (GetFileTime(handle_, nullptr, nullptr, &written)) {
    // 100-nanosecond steps since 1601.
    const unsigned long long steps =
        (static_cast<unsigned long long>(written.dwHighDateTime) << 32) | written.dwLowDateTime;
    constexpr unsigned long long kStepsTo1970 = 116444736000000000ULL;
    // Unsigned subtraction would wrap for a time before 1970, so such a time becomes 0. With
    // 15000000 steps since 1970, the results are 1 second and 500000000 nanoseconds.
    const unsigned long long since = steps >= kStepsTo1970 ? steps - kStepsTo1970 : 0;
    mtime_seconds_ = static_cast<long long>(since / 10000000ULL);
    mtime_nanoseconds_ = static_cast<long>(since % 10000000ULL) * 100;
  }
  LARGE_INTEGER size{};
  if (GetFileSizeEx(handle_, &size) && size.QuadPart > 0) {
    size_ = static_cast<std::uint64_t>(size.QuadPart);
  }
  // The buffer starts uninitialised, which is harmless because Next hands out just the `got` bytes
  // that ReadFile filled.
  chunk_ = std::make_unique_for_overwrite<char[]>(chunk_bytes_);
}

Win32FileChunks::~Win32FileChunks() {
  if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

// The view points into `chunk_`, so the next call overwrites it. An empty view means the end of
// the file or a failure, and `status_` tells which.
std::string_view Win32FileChunks::Next() {
  if (status_ != FileBytes::Status::kRead) return {};
  DWORD got = 0;
  if (!ReadFile(handle_, chunk_.get(), static_cast<DWORD>(chunk_bytes_), &got, nullptr)) {
    status_ = FileBytes::Status::kUnreadable;
    reason_ = SystemMessage(GetLastError());
    return {};
  }
  return {chunk_.get(), got};
}

}  // namespace quillet
