// Attaching to the parent console.
#include "toolkit/win32/console.h"

#include <cstdio>

#include "host/win32_api.h"

namespace quillet {
namespace {

bool Leads(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void ConnectParentConsole() {
  // Both handles are asked about before the attach, so the answers describe what the program was
  // started with.
  const bool out = Leads(STD_OUTPUT_HANDLE);
  const bool err = Leads(STD_ERROR_HANDLE);
  if (out && err) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  // With output sent to a file and errors going nowhere, stdout keeps the file and only stderr is
  // reopened.
  if (!out) std::freopen("CONOUT$", "w", stdout);
  if (!err) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace quillet
