// A message box on the terminal.
#include "toolkit/term/message_box.h"

#include <algorithm>

#include "toolkit/term/cell_text.h"
#include "toolkit/term/geometry.h"

namespace quillet {
namespace {

constexpr char kOk[] = "[  OK  ]";

// Draws the box with `lines` centred on the screen; gives where OK is.
CellRect DrawBox(const std::string& title, const std::vector<std::string>& lines) {
  int width = std::max(CellWidth(title) + 4, static_cast<int>(sizeof kOk) + 3);
  for (const std::string& line : lines) width = std::max(width, CellWidth(line) + 4);
  width = std::min(width, COLS);
  const int height = std::min(static_cast<int>(lines.size()) + 5, LINES);
  CellRect box{(LINES - height) / 2, (COLS - width) / 2, height, width};
  attrset(A_NORMAL);
  for (int row = 0; row < box.rows; ++row) mvhline(box.row + row, box.col, ' ', box.cols);
  mvhline(box.row, box.col + 1, ACS_HLINE, box.cols - 2);
  mvhline(box.row + box.rows - 1, box.col + 1, ACS_HLINE, box.cols - 2);
  mvvline(box.row + 1, box.col, ACS_VLINE, box.rows - 2);
  mvvline(box.row + 1, box.col + box.cols - 1, ACS_VLINE, box.rows - 2);
  mvaddch(box.row, box.col, ACS_ULCORNER);
  mvaddch(box.row, box.col + box.cols - 1, ACS_URCORNER);
  mvaddch(box.row + box.rows - 1, box.col, ACS_LLCORNER);
  mvaddch(box.row + box.rows - 1, box.col + box.cols - 1, ACS_LRCORNER);
  const std::string shown_title = " " + ClipToCells(title, box.cols - 4) + " ";
  attrset(A_BOLD);
  mvaddstr(box.row, box.col + (box.cols - CellWidth(shown_title)) / 2, shown_title.c_str());
  attrset(A_NORMAL);
  const int text_rows = box.rows - 5;
  for (int i = 0; i < text_rows && i < static_cast<int>(lines.size()); ++i) {
    mvaddstr(box.row + 2 + i, box.col + 2,
             ClipToCells(lines[static_cast<std::size_t>(i)], box.cols - 4).c_str());
  }
  const int ok_cells = static_cast<int>(sizeof kOk) - 1;
  const CellRect ok{box.row + box.rows - 2, box.col + (box.cols - ok_cells) / 2, 1, ok_cells};
  attrset(A_REVERSE);
  mvaddstr(ok.row, ok.col, kOk);
  attrset(A_NORMAL);
  return ok;
}

}  // namespace

void ShowMessageBox(TerminalScreen& screen, const std::string& title, const std::string& text,
                    const DrawBelow& below) {
  bool relayout = false;
  curs_set(0);
  for (;;) {
    erase();
    if (below) below(relayout);
    relayout = false;
    const std::vector<std::string> lines = WrapToCells(text, std::max(10, COLS - 8));
    const CellRect ok = DrawBox(title, lines);
    refresh();
    const Key key = screen.Read();
    switch (key.kind) {
      case Key::Kind::kEnter:
      case Key::Kind::kEscape:
      case Key::Kind::kBreak:
        return;
      case Key::Kind::kChar:
        if (key.text == " ") return;
        break;
      case Key::Kind::kMouse:
        if (key.wheel == 0 && ok.Contains(key.row, key.col)) return;
        break;
      case Key::Kind::kResize:
        relayout = true;
        break;
      default:
        break;
    }
  }
}

}  // namespace quillet
