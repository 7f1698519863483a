// The Windows host's held temporary files; the console control handler removes them. The files
// are opened with FILE_SHARE_DELETE, so the removal succeeds while one is open.
#include "host/win32_temp_files.h"

#include "host/fatal_signals.h"
#include "host/temp_file_slots.h"
#include "host/win32_api.h"

namespace quillet {
namespace {

TempFileSlots<wchar_t> slots;

void RemoveTempFilesInFlight() {
  slots.RemoveAll([](const wchar_t* path) { DeleteFileW(path); });
}

}  // namespace

int HoldTempFile(const std::wstring& path) {
  static const bool registered = OnFatalSignal(RemoveTempFilesInFlight);
  if (!registered) return -1;
  return slots.Hold(path);
}

void ReleaseTempFile(int hold) {
  slots.Release(hold);
}

}  // namespace quillet
