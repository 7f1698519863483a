// A message box on the terminal.
#include "toolkit/term/message_box.h"

#include <algorithm>

#include "toolkit/term/cell_text.h"
#include "toolkit/term/drawing.h"
#include "toolkit/term/geometry.h"

namespace quillet {
namespace {

// Draws a framed, centred text over whatever the caller's callback paints and, for a message,
// loops until a key or a click on the button dismisses it. Each pass starts afresh: erase, the
// callback, the text wrapped to the present width, then the box. DrawBox hands back the button's
// cells, and the loop tests mouse presses against them. The progress form makes a single pass and
// reads no input.
constexpr char kOk[] = "[  OK  ]";

// Draws the box with `lines` centred on the screen, and its OK button when `ok_button`;
// gives where OK is.
CellRect DrawBox(const std::string& title, const std::vector<std::string>& lines, bool ok_button) {
  // sizeof counts the terminating NUL, so 9 + 3 gives 12: the eight-cell button with a border and
  // a blank on each side.
  int width = std::max(CellWidth(title) + 4, static_cast<int>(sizeof kOk) + 3);
  for (const std::string& line : lines) width = std::max(width, CellWidth(line) + 4);
  width = std::min(width, COLS);
  // Five rows go to the two borders, the blanks above and below the text, and the button's row; on
  // a short screen the last lines are dropped.
  const int height = std::min(static_cast<int>(lines.size()) + 5, LINES);
  CellRect box{(LINES - height) / 2, (COLS - width) / 2, height, width};
  ClearRect(box);
  DrawFrame(box);
  DrawFrameTitle(box, title, A_BOLD);
  const int text_rows = box.rows - 5;
  for (int i = 0; i < text_rows && i < static_cast<int>(lines.size()); ++i) {
    mvaddstr(box.row + 2 + i, box.col + 2,
             ClipToCells(lines[static_cast<std::size_t>(i)], box.cols - 4).c_str());
  }
  const int ok_cells = static_cast<int>(sizeof kOk) - 1;
  const CellRect ok{box.row + box.rows - 2, box.col + (box.cols - ok_cells) / 2, 1, ok_cells};
  if (ok_button) {
    attrset(A_REVERSE);
    mvaddstr(ok.row, ok.col, kOk);
    attrset(A_NORMAL);
  }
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
    const CellRect ok = DrawBox(title, lines, true);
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
        // Only the next pass tells the callback to lay out again; the flag is cleared right after
        // that call.
        relayout = true;
        break;
      default:
        break;
    }
  }
}

void ShowProgressBox(const std::string& title, const std::string& text, const DrawBelow& below) {
  curs_set(0);
  erase();
  if (below) below(false);
  DrawBox(title, WrapToCells(text, std::max(10, COLS - 8)), false);
  refresh();
}

}  // namespace quillet
