// The child program on Windows: CreateProcess with inherited file handles as its standard
// output and error, its own environment block, then wait for its exit code.
#include <stdexcept>

#include "e2e/child_run.h"
#include "host/win32_api.h"
#include "host/win32_text.h"

namespace quillet {
namespace {

// One argument quoted the way the C runtime splits a command line again.
std::wstring Quoted(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

HANDLE OpenForChild(const std::string& path) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  // Shared every way: a child that has just exited may hold the file for a moment longer.
  return CreateFileW(WideFromAnsi(path).c_str(), GENERIC_WRITE,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The environment of this process with VL_ARCHITECTURE replaced or removed.
std::wstring ChildEnvironment(const std::string& vl_architecture) {
  std::wstring block;
  wchar_t* own = GetEnvironmentStringsW();
  for (const wchar_t* entry = own; entry != nullptr && *entry != L'\0';) {
    const std::wstring text = entry;
    entry += text.size() + 1;
    if (_wcsnicmp(text.c_str(), L"VL_ARCHITECTURE=", 16) == 0) continue;
    block += text;
    block += L'\0';
  }
  if (own != nullptr) FreeEnvironmentStringsW(own);
  if (!vl_architecture.empty()) {
    block += L"VL_ARCHITECTURE=" + WideFromAnsi(vl_architecture);
    block += L'\0';
  }
  block += L'\0';
  return block;
}

}  // namespace

int RunChild(const std::string& binary, const std::string& dir, const std::string& out_path,
             const std::string& err_path, const std::vector<std::string>& args,
             const std::string& vl_architecture, const std::function<void()>& before_start) {
  if (before_start)
    throw std::logic_error("a Windows child cannot run a function before it starts");
  std::wstring command;
  for (const std::string& arg : args) {
    if (!command.empty()) command += L' ';
    command += Quoted(WideFromAnsi(arg));
  }
  HANDLE out = OpenForChild(out_path);
  HANDLE err = OpenForChild(err_path);
  std::wstring environment = ChildEnvironment(vl_architecture);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  const bool started =
      out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE &&
      CreateProcessW(WideFromAnsi(binary).c_str(), command.data(), nullptr, nullptr, TRUE,
                     CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, environment.data(),
                     WideFromAnsi(dir).c_str(), &startup, &process);
  if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
  if (err != INVALID_HANDLE_VALUE) CloseHandle(err);
  if (!started) return -1;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  const bool exited = GetExitCodeProcess(process.hProcess, &code) != 0;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return exited ? static_cast<int>(code) : -1;
}

}  // namespace quillet
