// The progress window.
#include "toolkit/win32/progress_window.h"

#include <algorithm>
#include <cstddef>

namespace quillet {
namespace {

constexpr wchar_t kClassName[] = L"QuilletProgress";
constexpr int kBorder = 16;
constexpr std::size_t kCountDigits = 7;

// `text` with each number in it at least kCountDigits digits long: the room the text needs
// while its counts go up, so that the window does not jump about.
std::wstring WithRoomForCounts(const std::wstring& text) {
  // Zeros are added behind a short number, so "12 of 340" is measured as "1200000 of 3400000". A
  // number of seven digits or more stays as it is.
  std::wstring room;
  std::size_t digits = 0;
  // The loop runs one step past the last character, so that a number at the very end is filled up
  // too.
  for (std::size_t i = 0;; ++i) {
    const bool digit = i < text.size() && text[i] >= L'0' && text[i] <= L'9';
    if (!digit && digits > 0 && digits < kCountDigits) room.append(kCountDigits - digits, L'0');
    if (i == text.size()) break;
    digits = digit ? digits + 1 : 0;
    room += text[i];
  }
  return room;
}

void RegisterOnce() {
  // The static is initialised once per process, however many progress windows are made;
  // registering the same class name again would fail.
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_WAIT);
    window_class.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
    window_class.lpszClassName = kClassName;
    return RegisterClassExW(&window_class) != 0;
  }();
  (void)registered;
}

}  // namespace

ProgressWindow::ProgressWindow() {
  RegisterOnce();
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    font_ = CreateFontIndirectW(&metrics.lfMessageFont);
  }
  // Created hidden and without a size; ShowText measures the first text, then sizes and shows the
  // window.
  window_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_DLGMODALFRAME, kClassName, L"Quillet",
                            WS_POPUP | WS_CAPTION, 0, 0, 0, 0, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) return;
  // SS_NOPREFIX keeps an ampersand in the text as a character instead of an underline mark.
  line_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, kBorder,
                          kBorder, 0, 0, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (line_ != nullptr && font_ != nullptr) {
    SendMessageW(line_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  }
}

ProgressWindow::~ProgressWindow() {
  // The window goes before the font, which its text line uses until then.
  if (window_ != nullptr) DestroyWindow(window_);
  if (font_ != nullptr) DeleteObject(font_);
}

void ProgressWindow::ShowText(const std::wstring& text) {
  if (window_ == nullptr || line_ == nullptr) return;
  const bool shown = IsWindowVisible(window_) != FALSE;
  if (text == shown_ && shown) return;
  // The window fits its first text, with room for its counts to grow, and then only grows.
  const std::wstring room = WithRoomForCounts(text);
  HDC dc = GetDC(line_);
  // A context from GetDC starts with the system font, so the line's own font is selected for the
  // measuring and taken out again before the release.
  HGDIOBJ old = font_ != nullptr ? SelectObject(dc, font_) : nullptr;
  SIZE wanted{};
  GetTextExtentPoint32W(dc, room.c_str(), static_cast<int>(room.size()), &wanted);
  if (old != nullptr) SelectObject(dc, old);
  ReleaseDC(line_, dc);
  SetWindowTextW(line_, text.c_str());
  shown_ = text;
  // Widths of 180, 200 and 190 in turn leave the room at 200: the third text changes nothing in
  // size or place.
  if (!shown || wanted.cx > room_.cx || wanted.cy > room_.cy) {
    room_ = {std::max(wanted.cx, room_.cx), std::max(wanted.cy, room_.cy)};
    SetWindowPos(line_, nullptr, 0, 0, room_.cx, room_.cy, SWP_NOMOVE | SWP_NOZORDER);
    // A text of 200 by 16 needs a client area of 232 by 48, a border on each side. The caption and
    // frame are added next, for the same styles the window was created with.
    RECT frame{0, 0, room_.cx + 2 * kBorder, room_.cy + 2 * kBorder};
    AdjustWindowRectEx(&frame, WS_POPUP | WS_CAPTION, FALSE, WS_EX_TOPMOST | WS_EX_DLGMODALFRAME);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowPos(window_, HWND_TOPMOST, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  // Paints the window and its line before returning, without waiting for a message loop to run.
  RedrawWindow(window_, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

}  // namespace quillet
