// The system is asked which names are devices (the test by which it makes a path of such a name
// a device path, "\\.\CON"), and the names of devices that any Windows version keeps are known
// besides: Windows 11 gives back "con.prg" as a file's path, where earlier versions, and every
// make tool run on them, open the console.
#include "host/win32_reserved_name.h"

#include <array>

#include "host/win32_api.h"

namespace quillet {
namespace {

// The system's own test; null where ntdll does not export it.
using DeviceTest = ULONG(WINAPI*)(PCWSTR);

DeviceTest SystemDeviceTest() {
  static const DeviceTest test = [] {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll == nullptr ? nullptr
                            : reinterpret_cast<DeviceTest>(reinterpret_cast<void*>(
                                  GetProcAddress(ntdll, "RtlIsDosDeviceName_U")));
  }();
  return test;
}

wchar_t UpperAscii(wchar_t c) {
  return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

// True when `stem` (the name up to its first point, blanks after it dropped) names a device:
// CON, PRN, AUX, NUL, or COM or LPT and a digit 1 to 9 or a superscript one, two or three.
bool IsDeviceStem(std::wstring_view stem) {
  constexpr std::array<std::wstring_view, 4> kPlain{L"CON", L"PRN", L"AUX", L"NUL"};
  constexpr std::array<std::wstring_view, 2> kNumbered{L"COM", L"LPT"};
  const auto starts = [&](std::wstring_view word) {
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (UpperAscii(stem[i]) != word[i]) return false;
    }
    return true;
  };
  if (stem.size() == 3) {
    for (std::wstring_view word : kPlain) {
      if (starts(word)) return true;
    }
    return false;
  }
  if (stem.size() != 4) return false;
  const wchar_t number = stem[3];
  const bool numbered = (number >= L'1' && number <= L'9') || number == L'\x00b9' ||
                        number == L'\x00b2' || number == L'\x00b3';
  if (!numbered) return false;
  for (std::wstring_view word : kNumbered) {
    if (starts(word)) return true;
  }
  return false;
}

}  // namespace

bool IsWin32ReservedName(std::wstring_view name) {
  if (name.empty()) return false;
  if (name.back() == L'.' || name.back() == L' ') return true;
  std::wstring_view stem = name.substr(0, name.find(L'.'));
  while (!stem.empty() && stem.back() == L' ') stem.remove_suffix(1);
  if (IsDeviceStem(stem)) return true;
  // The system knows the devices of the version it is; it takes the name ended by a null.
  const DeviceTest test = SystemDeviceTest();
  wchar_t whole[MAX_PATH + 1];
  if (test == nullptr || name.size() > MAX_PATH) return false;
  name.copy(whole, name.size());
  whole[name.size()] = L'\0';
  return test(whole) != 0;
}

}  // namespace quillet
