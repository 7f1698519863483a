// The terminal while the wizard runs on it.
#include "toolkit/term/screen.h"

#include <langinfo.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <vector>

#include "toolkit/term/cell_text.h"
#include "toolkit/term/terminal_kind.h"
#include "toolkit/term/terminal_restore.h"

namespace quillet {
namespace {

enum Pair : short { kListPair = 1, kSelectedPair, kDisabledPair, kListDisabledPair };

bool g_colours = false;
bool g_picture_colours = false;

// A capability of the terminal, or "" when it has none.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

// True when the key waiting now is `wanted` (it is then taken); other keys stay to be read.
bool FollowedBy(wint_t wanted) {
  nodelay(stdscr, TRUE);
  wint_t next = 0;
  const int got = get_wch(&next);
  nodelay(stdscr, FALSE);
  if (got == OK && next == wanted) return true;
  if (got == OK) unget_wch(next);
  if (got == KEY_CODE_YES) ungetch(static_cast<int>(next));
  return false;
}

// The bytes that undo what Start turned on, for the signal handlers.
std::string ResetSequence() {
  std::string reset = Capability("sgr0") + Capability("cnorm") + Capability("rmkx");
  // Mouse reports in every form the display may have turned on.
  if (!Capability("kmous").empty()) reset += "\033[?1000l\033[?1002l\033[?1003l\033[?1006l";
  return reset + Capability("rmcup");
}

void StartColours() {
  g_colours = has_colors() && start_color() == OK;
  if (!g_colours) return;
  use_default_colors();
  const short grey = COLORS >= 16 ? 8 : COLOR_BLACK;
  init_pair(kListPair, COLOR_BLACK, COLOR_WHITE);
  init_pair(kSelectedPair, COLOR_WHITE, COLOR_BLUE);
  init_pair(kDisabledPair, grey, -1);
  init_pair(kListDisabledPair, grey, COLOR_WHITE);
  g_picture_colours = COLORS >= 256 && Utf8Terminal();
}

}  // namespace

TerminalScreen::~TerminalScreen() {
  Stop();
}

bool TerminalScreen::Start() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || !TerminalCanShowPages()) return false;
  const char* codeset = nl_langinfo(CODESET);
  SetUtf8Terminal(codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0);
  // Esc alone must not wait for a key sequence that never comes.
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(25);
  InstallTerminalRestore(STDOUT_FILENO);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    RemoveTerminalRestore();
    return false;
  }
  set_term(screen_);
  raw();  // Ctrl-C is a key of the page, as Esc
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  StartColours();
  mousemask(BUTTON1_PRESSED | BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr);
  // Presses come at once: no waiting to see whether a release makes a click of them.
  mouseinterval(0);
  curs_set(0);
  ArmTerminalRestore(ResetSequence());
  return true;
}

void TerminalScreen::Stop() {
  if (screen_ == nullptr) return;
  mousemask(0, nullptr);
  curs_set(1);
  endwin();
  RemoveTerminalRestore();
  delscreen(screen_);
  screen_ = nullptr;
}

Key TerminalScreen::Read() {
  using Kind = Key::Kind;
  Key key;
  wint_t ch = 0;
  const int got = get_wch(&ch);
  if (got == ERR) return key;
  if (got == KEY_CODE_YES) {
    switch (ch) {
      case KEY_UP:
        key.kind = Kind::kUp;
        break;
      case KEY_DOWN:
        key.kind = Kind::kDown;
        break;
      case KEY_LEFT:
        key.kind = Kind::kLeft;
        break;
      case KEY_RIGHT:
        key.kind = Kind::kRight;
        break;
      case KEY_HOME:
        key.kind = Kind::kHome;
        break;
      case KEY_END:
        key.kind = Kind::kEnd;
        break;
      case KEY_PPAGE:
        key.kind = Kind::kPageUp;
        break;
      case KEY_NPAGE:
        key.kind = Kind::kPageDown;
        break;
      case KEY_BACKSPACE:
        key.kind = Kind::kBackspace;
        break;
      case KEY_DC:
        key.kind = Kind::kDelete;
        break;
      case KEY_BTAB:
        key.kind = Kind::kBackTab;
        break;
      case KEY_ENTER:
        key.kind = Kind::kEnter;
        break;
      case KEY_F(4):
        key.kind = Kind::kOpen;
        break;
      case KEY_RESIZE:
        key.kind = Kind::kResize;
        break;
      case KEY_MOUSE: {
        MEVENT event;
        if (getmouse(&event) != OK) break;
        key.row = event.y;
        key.col = event.x;
        if (event.bstate & BUTTON1_PRESSED) {
          key.kind = Kind::kMouse;
        } else if (event.bstate & BUTTON4_PRESSED) {
          key.kind = Kind::kMouse, key.wheel = -1;
        } else if (event.bstate & BUTTON5_PRESSED) {
          key.kind = Kind::kMouse, key.wheel = 1;
        }
        break;
      }
      default:
        break;
    }
    return key;
  }
  switch (ch) {
    case '\r':
    case '\n':
      key.kind = Kind::kEnter;
      return key;
    case '\t':
      key.kind = Kind::kTab;
      return key;
    case 3:
      key.kind = Kind::kBreak;
      return key;  // Ctrl-C
    case 8:
    case 127:
      key.kind = Kind::kBackspace;
      return key;
    case 27: {
      // Esc at once followed by a key is that key with Alt.
      nodelay(stdscr, TRUE);
      wint_t next = 0;
      const int more = get_wch(&next);
      nodelay(stdscr, FALSE);
      if (more == OK && next < 0x80 && std::isalnum(static_cast<int>(next))) {
        key.kind = Kind::kAlt;
        key.letter = static_cast<char>(std::tolower(static_cast<int>(next)));
      } else if (more == KEY_CODE_YES && next == KEY_DOWN) {
        key.kind = Kind::kOpen;
      } else if (more == OK && next == '[' && FollowedBy('Z')) {
        // Shift-Tab on a terminal whose description lacks it (vt100).
        key.kind = Kind::kBackTab;
      } else {
        // Esc alone; a key that came right after it stays to be read on its own.
        if (more == OK) unget_wch(next);
        if (more == KEY_CODE_YES) ungetch(static_cast<int>(next));
        key.kind = Kind::kEscape;
      }
      return key;
    }
    default:
      break;
  }
  if (ch < 0x20 || ch == 0x7F) return key;
  // The character as UTF-8 bytes, the form the model keeps.
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(ch), &state);
  if (length == static_cast<std::size_t>(-1)) return key;
  key.kind = Kind::kChar;
  key.text.assign(bytes, length);
  return key;
}

attr_t TerminalScreen::Attr(Style style) {
  switch (style) {
    case Style::kPage:
      return A_NORMAL;
    case Style::kFocus:
      return A_REVERSE;
    case Style::kDisabled:
      return g_colours ? COLOR_PAIR(kDisabledPair) : A_DIM;
    case Style::kField:
      return A_UNDERLINE;
    case Style::kListGround:
      return g_colours ? COLOR_PAIR(kListPair) : A_NORMAL;
    case Style::kListSelected:
      return g_colours ? COLOR_PAIR(kSelectedPair) : A_REVERSE;
    case Style::kListDisabled:
      return g_colours ? COLOR_PAIR(kListDisabledPair) : A_DIM;
  }
  return A_NORMAL;
}

bool TerminalScreen::HasPictureColours() {
  return g_picture_colours;
}

int TerminalScreen::PairOf(int fg, int bg) {
  const int pair = alloc_pair(fg, bg);
  return pair < 0 ? 0 : pair;
}

bool TerminalScreen::BreakTyped() {
  struct Typed {
    int got;
    wint_t ch;
  };
  std::vector<Typed> typed;
  nodelay(stdscr, TRUE);
  for (Typed next{}; (next.got = get_wch(&next.ch)) != ERR;) {
    if (!(next.got == KEY_CODE_YES && next.ch == KEY_MOUSE)) typed.push_back(next);
  }
  nodelay(stdscr, FALSE);
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (typed[i].got != OK) continue;
    const bool alt = i + 1 < typed.size() && typed[i + 1].got == OK && typed[i + 1].ch < 0x80 &&
                     std::isalnum(static_cast<int>(typed[i + 1].ch));
    if (typed[i].ch == 3 || (typed[i].ch == 27 && !alt)) return true;
  }
  // Put back last first: the next read gives them in the order typed.
  for (std::size_t i = typed.size(); i-- > 0;) {
    if (typed[i].got == OK) unget_wch(typed[i].ch);
    if (typed[i].got == KEY_CODE_YES) ungetch(static_cast<int>(typed[i].ch));
  }
  return false;
}

}  // namespace quillet
