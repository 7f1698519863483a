// Atomic replacement of a file on Windows: write a temporary file beside it, flush it, move it
// over the target in one step.
#include "host/win32_file.h"

#include "host/file_chunks.h"
#include "host/win32_api.h"
#include "host/win32_file_chunks.h"
#include "host/win32_file_facts.h"
#include "host/win32_temp_files.h"
#include "host/win32_text.h"

namespace quillet {
namespace {

// Creates a new, uniquely named file beside target, held against an ending process from
// before it exists; returns its handle or INVALID_HANDLE_VALUE (the error in GetLastError,
// nothing held).
HANDLE CreateBeside(const std::wstring& target, std::wstring& temp, int& hold) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = TempFileBeside(target, ++counter);
    hold = HoldTempFile(temp);
    // Shared for deletion only, so that an ending process can remove it while it is open.
    HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    const DWORD error = GetLastError();
    ReleaseTempFile(hold);
    hold = -1;
    SetLastError(error);
    if (error != ERROR_FILE_EXISTS) return INVALID_HANDLE_VALUE;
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

// Makes a second name for the file at target beside it (a hard link, or a copy where the file
// system has none), held against an ending process; that name, or empty (error in GetLastError).
std::wstring LinkBeside(const std::wstring& target, int& hold) {
  std::wstring link_name;
  HANDLE file = CreateBeside(target, link_name, hold);
  if (file == INVALID_HANDLE_VALUE) return {};
  CloseHandle(file);
  DeleteFileW(link_name.c_str());
  if (CreateHardLinkW(link_name.c_str(), target.c_str(), nullptr)) return link_name;
  if (CopyFileW(target.c_str(), link_name.c_str(), TRUE)) return link_name;
  const DWORD error = GetLastError();
  ReleaseTempFile(hold);
  hold = -1;
  SetLastError(error);
  return {};
}

}  // namespace

Win32OutFile::Win32OutFile(std::string name)
    : name_(std::move(name)), target_(Win32ReachedPath(WideFromAnsi(name_))) {}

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
  HANDLE file = CreateBeside(target_, temp_, hold_);
  if (file == INVALID_HANDLE_VALUE) {
    const unsigned long error = GetLastError();
    temp_.clear();
    return Failure(error);
  }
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
  FileResult result;
  result.path = name_;
  // A file that holds these bytes already stays as it is: same file, same time. The bytes are
  // compared now, a chunk at a time, with the file that is there now: however it changed while
  // the new file was written or waited for its commit, that change counts. It is closed again
  // before the move.
  bool same = false;
  {
    Win32FileChunks theirs(target_);
    BytesInChunks ours(bytes_);
    same = SameChunks(ours, theirs);
  }
  if (same) {
    RemoveTemp();
    result.unchanged = true;
  } else {
    // Only a file replaced by other bytes is kept, so its test reads it only then.
    const bool keep = keep_test_ != nullptr && WorthKeeping(Win32ReadWholeFile(target_));
    int old_hold = -1;
    const std::wstring kept = keep ? LinkBeside(target_, old_hold) : std::wstring();
    if (keep && kept.empty()) return Failure(GetLastError());
    if (!MoveFileExW(temp_.c_str(), target_.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      const DWORD error = GetLastError();
      if (keep) DeleteFileW(kept.c_str());
      ReleaseTempFile(old_hold);
      return Failure(error);
    }
    temp_.clear();
    ReleaseTempFile(hold_);
    hold_ = -1;
    if (keep) {
      // The old file goes under its backup name, or back in place when it cannot.
      const std::wstring backup = target_ + L".bak";
      const bool kept_as_backup = MoveFileExW(kept.c_str(), backup.c_str(),
                                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
      const DWORD error = GetLastError();
      if (!kept_as_backup) {
        MoveFileExW(kept.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING);
        DeleteFileW(kept.c_str());
      }
      ReleaseTempFile(old_hold);
      if (!kept_as_backup) return Failure(error);
      // Reported by the name the user gave, unless a link led elsewhere.
      const std::size_t slash = target_.find_last_of(L"\\/");
      const bool same_name =
          _wcsicmp(target_.c_str() + slash + 1,
                   WideFromAnsi(name_.substr(name_.find_last_of("\\/:") + 1)).c_str()) == 0;
      result.backup = same_name ? name_ + ".bak" : AnsiFromWideLossy(backup);
    }
  }
  committed_ = true;
  RemoveLeftTempFiles(target_);
  return result;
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
  return WriteFailure(name_, SystemMessage(error));
}

}  // namespace quillet
