// The include rules of the house.
#include "layering/include_rules.h"

#include <algorithm>
#include <array>

namespace quillet {
namespace {

constexpr char kDirection[] = "host <- project <- scan, writers <- wizard -> toolkit -> resources";

struct RoomRule {
  const char* room;
  std::array<const char*, 8> may_include;  // the rooms its quoted includes may reach
};

// Every room includes its own; a display also the toolkit's core, its session scripts and
// what they stand on; the program (main.cc and the files beside it) everything.
const RoomRule kRooms[] = {
    {"host", {"host"}},
    {"project", {"project", "host"}},
    {"writers", {"writers", "project", "host"}},
    {"scan", {"scan", "project", "host"}},
    {"resources", {"resources"}},
    {"toolkit", {"toolkit", "toolkit/script", "resources", "host"}},
    {"toolkit/script", {"toolkit/script", "toolkit", "resources", "host"}},
    {"toolkit/wx", {"toolkit/wx", "toolkit", "toolkit/script", "resources", "host"}},
    {"toolkit/term", {"toolkit/term", "toolkit", "toolkit/script", "resources", "host"}},
    {"toolkit/win32", {"toolkit/win32", "toolkit", "toolkit/script", "resources", "host"}},
    {"wizard", {"wizard", "toolkit", "scan", "writers", "project", "resources", "host"}},
};

constexpr std::array<const char*, 3> kDisplays = {"toolkit/wx", "toolkit/term", "toolkit/win32"};

// The system headers of the GUI libraries, by the display whose folder alone may include them.
struct GuiHeader {
  const char* prefix;  // a header, or the start of a library's headers ("wx/")
  const char* display;
};

const GuiHeader kGuiHeaders[] = {
    {"wx/", "toolkit/wx"},
    {"curses.h", "toolkit/term"},
    {"ncurses.h", "toolkit/term"},
    {"ncursesw/", "toolkit/term"},
    {"term.h", "toolkit/term"},
    {"panel.h", "toolkit/term"},
    {"windows.h", "toolkit/win32"},
    {"commctrl.h", "toolkit/win32"},
    {"commdlg.h", "toolkit/win32"},
    {"shlobj.h", "toolkit/win32"},
    {"shellapi.h", "toolkit/win32"},
    {"objbase.h", "toolkit/win32"},
    {"windowsx.h", "toolkit/win32"},
    {"X11/", ""},
    {"gtk/", ""},
    {"gdk/", ""},
};

// Includes the rules above refuse that the house has a reason for.
struct Exception {
  const char* file;
  const char* header;
  const char* reason;
};

const Exception kExceptions[] = {
    {"host/win32_api.h", "<windows.h>",
     "the Win32 host answers its file, environment and OS questions through the Windows API; "
     "this header is the one place the API comes in, and the host makes no window with it"},
    {"wizard/answer_script.h", "\"toolkit/script/session_script.h\"",
     "a make file being edited gives its answers to the pages as a session script's actions "
     "(--edit, --script-from): the one file of the wizard that writes them, no page reads them"},
    {"wizard/answer_script.cc", "\"toolkit/script/session_script.h\"",
     "the actions declared in its header are made here"},
};

bool Excepted(std::string_view file, std::string_view header) {
  for (const Exception& exception : kExceptions) {
    if (file == exception.file && header == exception.header) return true;
  }
  return false;
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

const RoomRule* RuleOf(std::string_view room) {
  for (const RoomRule& rule : kRooms) {
    if (room == rule.room) return &rule;
  }
  return nullptr;
}

bool IsDisplay(std::string_view room) {
  return std::find(kDisplays.begin(), kDisplays.end(), room) != kDisplays.end();
}

bool Below(std::string_view room) {
  return room == "host" || room == "project" || room == "scan" || room == "writers" ||
         room == "resources";
}

std::string QuotedViolation(std::string_view file, const std::string& from, std::string_view path) {
  const std::string to = RoomOf(path);
  const std::string what = std::string(file) + " includes " + std::string(path) + ": ";
  if (to.empty()) return what + "it names no header of a room under src/";
  if (from == "program") return {};
  if (to == "program") return what + "the program's own files are included by the program only";
  if (Excepted(file, "\"" + std::string(path) + "\"")) return {};
  const RoomRule* rule = RuleOf(from);
  if (rule != nullptr) {
    for (const char* room : rule->may_include) {
      if (room != nullptr && to == room) return {};
    }
  }
  if (IsDisplay(to)) return what + "a display is included only by main.cc and its own folder";
  if (StartsWith(to, "toolkit") && Below(from)) {
    return what + "nothing below the wizard knows a page or a display";
  }
  if (to == "toolkit/script") return what + "the pages know nothing of session scripts";
  return what + from + " may not reach " + to + " (" + kDirection + ")";
}

std::string SystemViolation(std::string_view file, const std::string& from,
                            std::string_view header) {
  for (const GuiHeader& gui : kGuiHeaders) {
    const std::string_view prefix = gui.prefix;
    const bool library = prefix.back() == '/';
    if (library ? !StartsWith(header, prefix) : header != prefix) continue;
    if (from == gui.display || Excepted(file, "<" + std::string(header) + ">")) return {};
    return std::string(file) + " includes <" + std::string(header) +
           ">: a GUI library is included only inside " +
           (*gui.display != '\0' ? std::string(gui.display) + "/" : "the tests");
  }
  return {};
}

}  // namespace

std::string RoomOf(std::string_view file) {
  const std::size_t slash = file.find('/');
  // main.cc and the files beside it are the program itself.
  if (slash == std::string_view::npos) return "program";
  std::string room(file.substr(0, slash));
  if (room == "toolkit") {
    const std::size_t next = file.find('/', slash + 1);
    if (next != std::string_view::npos) room = std::string(file.substr(0, next));
  }
  if (RuleOf(room) == nullptr) return {};
  return room;
}

std::string IncludeViolation(std::string_view file, std::string_view header) {
  const std::string from = RoomOf(file);
  if (from.empty()) return std::string(file) + " lies in no room of src/";
  const bool marked = header.size() > 2 && ((header.front() == '"' && header.back() == '"') ||
                                            (header.front() == '<' && header.back() == '>'));
  if (!marked)
    return std::string(file) + " includes " + std::string(header) + ": it names no header";
  const std::string_view name = header.substr(1, header.size() - 2);
  if (header.front() == '<') return SystemViolation(file, from, name);
  // Without a folder a header is the program's own (the compiler finds it in src/, unless one
  // of that name lies beside the file): a room names its headers with their folder.
  if (name.find('/') == std::string_view::npos && from != "program") {
    return std::string(file) + " includes " + std::string(header) +
           ": a header is named with its folder, as everywhere in src/";
  }
  return QuotedViolation(file, from, name);
}

}  // namespace quillet
