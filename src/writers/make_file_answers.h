// The answers that a make file of the format Quillet writes holds: what the user gave on each
// page, as far as the file shows it. The make-file reader recovers them; the wizard turns
// them back into a session script or into the file itself.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quillet {

/// The GUI library ticked on the initial options page.
enum class GuiLibrary { kNone, kFwh, kC4w, kMinigui };

/// A directory macro defined by a line of the make file: its name and its directory, ending
/// with the host's separator.
struct DefinedMacro {
  std::string name;
  std::string dir;
};

struct MakeFileAnswers {
  // The start page and the initial options page.
  bool library = false;
  std::string make_file;  // the name typed, with its extension
  bool recurse = false;
  GuiLibrary gui = GuiLibrary::kNone;
  bool ads = false;
  int os = 1;        // 1 Win32, 2 OS/2, 3 Linux
  int compiler = 1;  // 1 Bcc55, 2 Msvc, 3 Gcc
  // The compiler options page; texts as typed (trailing blanks are the field's own).
  std::string gui_path;
  std::string object_dir = "obj";
  std::string name;
  std::string user_define;
  std::string user_include;
  bool automemvar = false;
  bool varismemvar = false;
  bool debug = false;
  bool suppress_line = false;
  bool preprocessed = false;
  bool module_only = false;
  // The file selection page: the chosen sources, in the order they were added.
  std::vector<std::string> sources;
  // The main file page (applications): the main file, the resource scripts chosen from the
  // listing in the order they were added (in the make file's letter case), the XP style.
  std::string main_file;
  std::vector<std::string> resources;
  bool xp_style = false;
  // The directory macros the file defines, in its order.
  std::vector<DefinedMacro> macros;
};

/// A make file read for its answers: the answers, and the OS and compiler choices that may
/// have written it (the file does not always tell them apart), most likely first.
struct MakeFileReading {
  MakeFileAnswers answers;
  std::vector<std::pair<int, int>> choices;  // {os, compiler}
  // The first line (1-based) whose list names a macro that no line defines, and that macro;
  // 0 when every macro named is defined.
  int undefined_line = 0;
  std::string undefined_macro;
};

}  // namespace quillet
