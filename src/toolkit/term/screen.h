// The terminal while the wizard runs on it: curses started on standard input and output, the
// styles the pages are drawn in, the keys and mouse presses it reads, and the terminal given
// back whole when the wizard ends (or is stopped, see terminal_restore.h).
#pragma once

#include <curses.h>

#include <string>

namespace quillet {

/// How a part of a page is drawn.
enum class Style {
  kPage,          // texts, frames, labels
  kFocus,         // the control that takes the keys
  kDisabled,      // a control the enabling rules switched off
  kField,         // a text field or a closed combo box
  kListGround,    // the items of a list box
  kListSelected,  // a selected item
  kListDisabled,  // the items of a disabled list box
};

/// One piece of input.
struct Key {
  enum class Kind {
    kNone,
    kChar,
    kEnter,
    kTab,
    kBackTab,
    kEscape,
    kBreak,
    kUp,
    kDown,
    kLeft,
    kRight,
    kHome,
    kEnd,
    kPageUp,
    kPageDown,
    kBackspace,
    kDelete,
    kAlt,
    kOpen,
    kMouse,
    kResize,
  };
  Kind kind = Kind::kNone;
  std::string text;      // kChar: the character's UTF-8 bytes
  char letter = 0;       // kAlt: the letter, lower-cased
  int row = 0, col = 0;  // kMouse: where the button went down
  int wheel = 0;         // kMouse: -1 wheel up, 1 wheel down, 0 a press of the button
};

class TerminalScreen {
 public:
  TerminalScreen() = default;
  ~TerminalScreen();
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  /// Takes over the terminal on standard input and output; false when there is none curses
  /// can use or it cannot place the cursor.
  bool Start();
  /// Gives the terminal back: normal screen, cursor, modes and line settings as found.
  void Stop();
  /// Waits for the next key, mouse press or resize.
  Key Read();
  /// Without waiting: true when Esc (alone, not as Alt) or Ctrl-C was typed meanwhile, and then
  /// everything typed is dropped; otherwise the keys typed stay to be read (mouse presses go).
  bool BreakTyped();

  /// The attributes of `style`.
  static attr_t Attr(Style style);
  /// True when pictures can be drawn in colour (256 colours and UTF-8 half blocks).
  static bool HasPictureColours();
  /// A colour pair of foreground `fg` on background `bg` (colour numbers; -1 the terminal's
  /// own); 0 when the terminal has run out of pairs.
  static int PairOf(int fg, int bg);

 private:
  SCREEN* screen_ = nullptr;
};

}  // namespace quillet
