// A probe for the windowed tests under Wine: finds the program's page dialogs and their
// controls by id through the Windows API and prints where they are on the screen, so that a
// test on the X side can click them (xdotool) and photograph them (import). Prints nothing and
// ends with status 1 when what it waits for does not come within ten seconds.
//
//   window_probe page ID         the visible dialog that holds control ID: "X Y W H TITLE"
//   window_probe at ID           the centre of control ID on that dialog: "X Y"
//   window_probe item ID N       the centre of item N (1-based) of list box ID: "X Y"
//   window_probe closed ID       waits until no visible dialog holds control ID
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/win32_api.h"
#include "host/win32_text.h"

namespace {

struct Search {
  int id;
  HWND found;
};

BOOL CALLBACK Visit(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  if (IsWindowVisible(window) && GetDlgItem(window, search->id) != nullptr) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

// The visible top-level window holding control `id`, waiting up to ten seconds; when
// `present` is false, waits until there is none and returns nullptr either way.
HWND Await(int id, bool present) {
  for (int tries = 0; tries < 200; ++tries) {
    Search search{id, nullptr};
    EnumWindows(&Visit, reinterpret_cast<LPARAM>(&search));
    if ((search.found != nullptr) == present) return search.found;
    Sleep(50);
  }
  if (!present) std::exit(1);
  return nullptr;
}

void PrintCentre(const RECT& rect) {
  std::printf("%ld %ld\n", (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string command = argv[1];
  const int id = std::atoi(argv[2]);
  if (command == "closed") {
    Await(id, false);
    return 0;
  }
  HWND dialog = Await(id, true);
  if (dialog == nullptr) return 1;
  // Let the page finish drawing before anyone looks at it.
  Sleep(300);
  if (command == "page") {
    RECT rect{};
    GetWindowRect(dialog, &rect);
    wchar_t title[256] = {};
    GetWindowTextW(dialog, title, 256);
    std::printf("%ld %ld %ld %ld %s\n", rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top, quillet::Utf8FromWide(title).c_str());
    return 0;
  }
  HWND control = GetDlgItem(dialog, id);
  RECT rect{};
  if (command == "at") {
    GetWindowRect(control, &rect);
    PrintCentre(rect);
    return 0;
  }
  if (command == "item" && argc == 4) {
    const int item = std::atoi(argv[3]) - 1;
    if (SendMessageW(control, LB_GETITEMRECT, static_cast<WPARAM>(item),
                     reinterpret_cast<LPARAM>(&rect)) == LB_ERR) {
      return 1;
    }
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    PrintCentre(rect);
    return 0;
  }
  return 2;
}
