// The folder chooser on the terminal.
#include "toolkit/term/folder_chooser.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "toolkit/term/cell_text.h"
#include "toolkit/term/drawing.h"
#include "toolkit/term/geometry.h"

namespace quillet {
namespace {

// Lets the user walk the directory tree in a box on the terminal and returns the path chosen, or
// an empty string on cancel. Entering a folder lists it and resets the caret; each round of the
// loop then redraws everything, reads one key and changes the caret or enters another folder.
// Drawing also settles which entry is at the top and returns the list's rectangle, and both serve
// to place a mouse click and to size a page jump, so a key is handled only after a draw.
std::string CurrentDirectory() {
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    // Only a path too long for the buffer is worth another try; after any other failure the
    // chooser starts at the root.
    if (errno != ERANGE) return "/";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

// Works on the text of the path alone. "/home/ann" and ".." give "/home"; "/home" and ".." give
// "/", and the root is its own parent.
std::string Join(const std::string& dir, const std::string& name) {
  if (name == ".") return dir;
  if (name == "..") {
    const std::size_t slash = dir.find_last_of('/');
    return slash == 0 || slash == std::string::npos ? "/" : dir.substr(0, slash);
  }
  return dir == "/" ? "/" + name : dir + "/" + name;
}

// "." and "..", then the directories of `dir` in name order; a folder that cannot be read
// shows only the first two.
std::vector<std::string> Subdirectories(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* listing = opendir(dir.c_str())) {
    while (const dirent* entry = readdir(listing)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      struct stat info;
      // stat follows symbolic links, so a link to a directory is listed too, while an entry that
      // cannot be examined is left out.
      if (stat(Join(dir, name).c_str(), &info) == 0 && S_ISDIR(info.st_mode)) names.push_back(name);
    }
    closedir(listing);
  }
  std::sort(names.begin(), names.end());
  // Put in after the sort, so that they hold places 0 and 1 whatever the other names are; Enter
  // and Draw count on that.
  names.insert(names.begin(), {".", ".."});
  return names;
}

struct Chooser {
  std::string dir;
  std::vector<std::string> entries;
  std::size_t caret = 0;
  std::size_t first = 0;

  void Enter(const std::string& to) {
    const std::string from = dir;
    dir = to;
    entries = Subdirectories(dir);
    caret = 0;
    first = 0;
    // Going up, the caret stays on the folder just left.
    for (std::size_t i = 2; i < entries.size(); ++i) {
      // Going from "/home/ann" to "/home", the entry "ann" joins to the old path and gets the
      // caret. After going down, no entry matches and the caret stays on ".".
      if (Join(dir, entries[i]) == from) caret = i;
    }
  }
};

// Draws the chooser; gives the rectangle of its entries.
CellRect Draw(const std::string& title, Chooser& chooser) {
  const int width = std::min(COLS, 72);
  const int height = std::min(LINES, 20);
  const CellRect box{(LINES - height) / 2, (COLS - width) / 2, height, width};
  ClearRect(box);
  DrawFrame(box);
  DrawFrameTitle(box, title, A_BOLD);
  const int bottom = box.row + box.rows - 1;
  // The end of a long path matters most.
  const int inner = box.cols - 4;
  // Shortened from the front, on a copy, so that the folder itself stays whole.
  std::string path = chooser.dir;
  while (CellWidth(path) > inner && path.size() > 1) path.erase(0, 1);
  mvaddstr(box.row + 1, box.col + 2, ClipToCells(path, inner).c_str());
  // Three rows above hold the border, the path and a gap, three below a gap, the key help and the
  // border: a box of 20 leaves 14 for entries.
  const CellRect list{box.row + 3, box.col + 2, box.rows - 6, inner};
  // On a very low terminal `list.rows` can be zero or negative, which would become a huge number
  // when made unsigned.
  const std::size_t rows = static_cast<std::size_t>(std::max(1, list.rows));
  if (chooser.caret < chooser.first) chooser.first = chooser.caret;
  // Scrolls just far enough to show the caret: with 14 rows from entry 0, a caret on 14 moves the
  // top to 1.
  if (chooser.caret >= chooser.first + rows) chooser.first = chooser.caret + 1 - rows;
  for (int row = 0; row < list.rows; ++row) {
    const std::size_t entry = chooser.first + static_cast<std::size_t>(row);
    const attr_t attr = entry == chooser.caret ? TerminalScreen::Attr(Style::kListSelected)
                                               : TerminalScreen::Attr(Style::kListGround);
    attrset(attr);
    // Blanks the full width first, so that the selection bar reaches past the end of the name.
    mvhline(list.row + row, list.col, ' ', list.cols);
    if (entry < chooser.entries.size()) {
      const std::string name = chooser.entries[entry] + (entry == 0 ? "" : "/");
      mvaddstr(list.row + row, list.col, ClipToCells(name, list.cols).c_str());
    }
    attrset(A_NORMAL);
  }
  mvaddstr(bottom - 1, box.col + 2,
           ClipToCells("Enter choose  Right open  Left up  Esc cancel", inner).c_str());
  return list;
}

}  // namespace

std::string ChooseFolderOnTerminal(TerminalScreen& screen, const std::string& title,
                                   const DrawBelow& below) {
  Chooser chooser;
  chooser.Enter(CurrentDirectory());
  bool relayout = false;
  curs_set(0);
  for (;;) {
    erase();
    // Called after the erase and before the box is drawn, so that the box lies on top; it is told
    // of a resize for one round only.
    if (below) below(relayout);
    relayout = false;
    const CellRect list = Draw(title, chooser);
    refresh();
    const Key key = screen.Read();
    // Cannot wrap below zero, since "." and ".." are there even for a folder that cannot be read.
    const std::size_t last = chooser.entries.size() - 1;
    // One less than the rows in view, so that a page jump keeps one entry as a landmark: 13 for 14
    // rows.
    const std::size_t page = static_cast<std::size_t>(std::max(1, list.rows - 1));
    using Kind = Key::Kind;
    switch (key.kind) {
      case Kind::kEscape:
      case Kind::kBreak:
        return "";
      case Kind::kEnter:
        // Right after a folder is entered from above the caret is on ".", so Enter takes the
        // folder shown in the path line.
        return Join(chooser.dir, chooser.entries[chooser.caret]);
      case Kind::kUp:
        chooser.caret = chooser.caret == 0 ? 0 : chooser.caret - 1;
        break;
      case Kind::kDown:
        chooser.caret = std::min(chooser.caret + 1, last);
        break;
      case Kind::kPageUp:
        // The caret is unsigned, so the test comes before the subtraction: from 5 with a page of
        // 13 it stops at 0.
        chooser.caret = chooser.caret > page ? chooser.caret - page : 0;
        break;
      case Kind::kPageDown:
        chooser.caret = std::min(chooser.caret + page, last);
        break;
      case Kind::kHome:
        chooser.caret = 0;
        break;
      case Kind::kEnd:
        chooser.caret = last;
        break;
      case Kind::kLeft:
      case Kind::kBackspace:
        chooser.Enter(Join(chooser.dir, ".."));
        break;
      case Kind::kRight:
        chooser.Enter(Join(chooser.dir, chooser.entries[chooser.caret]));
        break;
      case Kind::kChar:
        if (key.text == " ") chooser.Enter(Join(chooser.dir, chooser.entries[chooser.caret]));
        break;
      case Kind::kMouse:
        if (key.wheel == 0 && list.Contains(key.row, key.col)) {
          const std::size_t entry = chooser.first + static_cast<std::size_t>(key.row - list.row);
          // Rows under a short list hold no entry, and a click there changes nothing. A click on
          // an entry moves the caret without opening it.
          if (entry <= last) chooser.caret = entry;
        }
        break;
      case Kind::kResize:
        relayout = true;
        break;
      default:
        break;
    }
  }
}

}  // namespace quillet
