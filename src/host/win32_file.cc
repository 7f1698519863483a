// Atomic replacement of a file on Windows: write a temporary file beside it, flush it, move it
// over the target in one step.
#include "host/win32_file.h"

#include "host/win32_api.h"
#include "host/win32_temp_files.h"
#include "host/win32_text.h"

namespace quillet {
namespace {

std::wstring Absolute(const std::wstring& name) {
  const DWORD length = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  if (length == 0) return name;
  std::wstring full(length, L'\0');
  const DWORD written = GetFullPathNameW(name.c_str(), length, full.data(), nullptr);
  full.resize(written);
  return full;
}

// Creates a new, uniquely named file beside target; returns its handle or INVALID_HANDLE_VALUE
// (the error in GetLastError).
HANDLE CreateBeside(const std::wstring& target, std::wstring& temp) {
  static unsigned counter = 0;
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::wstring dir = slash == std::wstring::npos ? L"" : target.substr(0, slash + 1);
  const std::wstring base = target.substr(dir.size(), 64);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = dir + L"." + base + L".tmp" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(++counter);
    // Shared for deletion only, so that an ending process can remove it while it is open.
    HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// Writes all of bytes; 0, or the system's error number.
unsigned long WriteAll(HANDLE file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) return GetLastError();
    done += written;
  }
  return 0;
}

}  // namespace

Win32OutFile::Win32OutFile(std::string name)
    : name_(std::move(name)), target_(Absolute(WideFromAnsi(name_))) {}

Win32OutFile::~Win32OutFile() {
  RemoveTemp();
}

void Win32OutFile::Write(std::string_view text) {
  bytes_.append(text);
}

FileResult Win32OutFile::Prepare() {
  RemoveTemp();  // a second Prepare starts afresh
  // An existing file that may not be written stays as it is, as a plain open would leave it.
  const DWORD existing = GetFileAttributesW(target_.c_str());
  if (existing != INVALID_FILE_ATTRIBUTES) {
    if ((existing & FILE_ATTRIBUTE_DIRECTORY) != 0) return Failure(ERROR_ACCESS_DENIED);
    if ((existing & FILE_ATTRIBUTE_READONLY) != 0) return Failure(ERROR_ACCESS_DENIED);
  }
  HANDLE file = CreateBeside(target_, temp_);
  if (file == INVALID_HANDLE_VALUE) {
    const unsigned long error = GetLastError();
    temp_.clear();
    return Failure(error);
  }
  hold_ = HoldTempFile(temp_);
  unsigned long error = WriteAll(file, bytes_);
  if (error == 0 && !FlushFileBuffers(file)) error = GetLastError();
  if (!CloseHandle(file) && error == 0) error = GetLastError();
  return error != 0 ? Failure(error) : FileResult{};
}

FileResult Win32OutFile::Commit() {
  if (committed_) return {};
  if (temp_.empty()) {
    FileResult prepared = Prepare();
    if (!prepared.ok) return prepared;
  }
  if (!MoveFileExW(temp_.c_str(), target_.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return Failure(GetLastError());
  }
  temp_.clear();
  ReleaseTempFile(hold_);
  hold_ = -1;
  committed_ = true;
  return {};
}

void Win32OutFile::Discard() {
  RemoveTemp();
  bytes_.clear();
}

void Win32OutFile::RemoveTemp() {
  if (!temp_.empty()) DeleteFileW(temp_.c_str());
  temp_.clear();
  ReleaseTempFile(hold_);
  hold_ = -1;
}

FileResult Win32OutFile::Failure(unsigned long error) {
  RemoveTemp();
  return {false, name_, SystemMessage(error)};
}

}  // namespace quillet
