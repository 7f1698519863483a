// Reading the answers back out of the lines of a make file.
#include "writers/make_file_reader.h"

#include <iterator>
#include <unordered_map>

#include "host/text.h"

namespace quillet {
namespace {

// True when `text` ends with `tail` (lower case) in any letter case.
bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  const std::string_view end = text.substr(text.size() - tail.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    const char c = end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] - 'A' + 'a') : end[i];
    if (c != tail[i]) return false;
  }
  return true;
}

bool Starts(std::string_view line, std::string_view head) {
  return line.substr(0, head.size()) == head;
}

// The text of a file-list section that starts at lines[at] ("NAME =..."), its continuation
// lines joined; `at` moves past the section. Nothing when lines[at] is no such section.
bool SectionText(const std::vector<std::string_view>& lines, std::size_t& at,
                 std::string_view macro, std::string& text) {
  const std::string head = std::string(macro) + " =";
  if (at >= lines.size() || !Starts(lines[at], head)) return false;
  text.assign(lines[at].substr(head.size()));
  ++at;
  while (text.ends_with(" //") && at < lines.size()) {
    text.resize(text.size() - 3);
    text.append(lines[at]);
    ++at;
  }
  return true;
}

// The entries of a list written blank by blank with `tail` after the last one: blanks inside
// a name stay, since every entry ends with one of `endings` (the listing's masks).
std::vector<std::string_view> Entries(std::string_view text, std::string_view tail,
                                      const std::vector<std::string_view>& endings) {
  std::vector<std::string_view> entries;
  // A list without entries is its tail alone, written without the closing blank.
  if (text == tail.substr(0, tail.size() - 1)) return entries;
  if (text.ends_with(tail)) text.remove_suffix(tail.size());
  if (text.empty() || text.front() != ' ') return entries;
  text.remove_prefix(1);
  // An entry runs from `start` to the first blank after which its text ends as a name does.
  std::size_t start = 0;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t blank = text.find(' ', from);
    if (blank == std::string_view::npos) blank = text.size();
    const std::string_view entry = text.substr(start, blank - start);
    for (std::string_view ending : endings) {
      if (EndsWithNoCase(entry, ending)) {
        entries.emplace_back(entry);
        start = blank + 1;
        break;
      }
    }
    from = blank + 1;
  }
  if (start < text.size()) entries.emplace_back(text.substr(start));
  return entries;
}

// The directory macros of a make file by name, looked up as the entries of its lists are
// expanded.
class MacroNames {
 public:
  explicit MacroNames(const std::vector<DefinedMacro>& macros) : macros_(macros) {}
  // Notes the macro defined last, named `name` (a view into the make file's lines); the first
  // of two of one name counts.
  void DefineLast(std::string_view name) { dirs_.emplace(name, macros_.size() - 1); }
  // An entry with "$(NAME)" and a separator in front, as a path: the macro's directory and the
  // rest; any other entry as it is. A macro without a definition is noted in `undefined`. The
  // entries of a list come directory by directory: the macro of the entry before is tried
  // first.
  std::string ExpandNext(std::string_view entry, std::string& undefined) {
    if (last_ref_.empty() || !entry.starts_with(last_ref_)) {
      const std::size_t ref = RefLength(entry);
      if (ref == 0) return std::string(entry);
      const std::string_view name = entry.substr(2, ref - 4);
      const auto dir = dirs_.find(name);
      if (dir == dirs_.end()) {
        if (undefined.empty()) undefined = name;
        return std::string(entry);
      }
      last_ref_ = entry.substr(0, ref);
      last_dir_ = macros_[dir->second].dir;
    }
    std::string path;
    path.reserve(last_dir_.size() + entry.size() - last_ref_.size());
    return path.append(last_dir_).append(entry.substr(last_ref_.size()));
  }

 private:
  // The length of the "$(NAME)" and the separator after it that `entry` starts with; 0 when
  // it starts with no such reference.
  static std::size_t RefLength(std::string_view entry) {
    if (!entry.starts_with("$(")) return 0;
    const std::size_t close = entry.find(')');
    if (close == std::string_view::npos || close + 1 >= entry.size()) return 0;
    const char after = entry[close + 1];
    return after == '\\' || after == '/' ? close + 2 : 0;
  }

  const std::vector<DefinedMacro>& macros_;
  std::unordered_map<std::string_view, std::size_t> dirs_;  // the place of each in macros_
  std::string last_ref_;                                    // "$(NAME)" and the separator after it
  std::string_view last_dir_;
};

// The last separator of a path, either kind; npos when it has none.
std::size_t LastSeparator(std::string_view path) {
  return path.find_last_of("\\/");
}

// Takes `tail` off the end of `text` when it is there.
bool TakeTail(std::string& text, std::string_view tail) {
  if (!text.ends_with(tail)) return false;
  text.resize(text.size() - tail.size());
  return true;
}

// The VELMORFLAGS switch string: " -D" define " ", " -I" include " ", then the six switches.
void ReadSwitches(std::string text, MakeFileAnswers& answers) {
  answers.module_only = TakeTail(text, " -m ");
  answers.preprocessed = TakeTail(text, " -p ");
  answers.suppress_line = TakeTail(text, " -l ");
  answers.debug = TakeTail(text, " -b ");
  answers.varismemvar = TakeTail(text, " -v ");
  answers.automemvar = TakeTail(text, " -a ");
  if (!text.ends_with(' ')) return;
  text.pop_back();
  if (text.starts_with(" -D")) {
    const std::size_t include = text.find("  -I", 3);
    answers.user_define =
        text.substr(3, include == std::string::npos ? std::string::npos : include - 3);
    if (include != std::string::npos) answers.user_include = text.substr(include + 4);
  } else if (text.starts_with(" -I")) {
    answers.user_include = text.substr(3);
  }
}

// The OS and compiler choices that give the rule section starting at lines[at] ("#COMMANDS").
std::vector<std::pair<int, int>> ChoicesOfRules(const std::vector<std::string_view>& lines,
                                                std::size_t at, std::string_view libraries) {
  const std::string_view rule = at + 1 < lines.size() ? lines[at + 1] : std::string_view();
  const std::string_view command = at + 2 < lines.size() ? lines[at + 2] : std::string_view();
  if (rule == ".cpp.obj:") {
    if (Starts(command, "$(BCB)\\bin\\cl ")) return {{1, 2}};
    return {{1, 1}};
  }
  if (rule == ".cpp.o:") {
    // The library line of an application tells the target; a library's file may not.
    if (libraries.find("-Wl,--start-group") != std::string_view::npos) return {{3, 3}};
    if (libraries.find("-lscrcor") != std::string_view::npos) return {{2, 3}};
    return {{1, 3}, {3, 3}, {2, 3}};
  }
  // No rules: OS/2 or Linux with a Windows compiler; the two compilers write the same file.
  return {{2, 1}, {3, 1}};
}

}  // namespace

std::vector<std::string_view> MakeFileLines(std::string_view text, bool& unended) {
  std::vector<std::string_view> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find("\r\n", from);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(from));
      unended = true;
      return lines;
    }
    lines.push_back(text.substr(from, end - from));
    from = end + 2;
  }
  unended = false;
  return lines;
}

MakeFileReading ReadMakeFileAnswers(const std::vector<std::string_view>& lines,
                                    const std::string& make_file, const std::string& sep) {
  MakeFileReading reading;
  MakeFileAnswers& answers = reading.answers;
  answers.make_file = make_file;
  constexpr std::size_t kHeadLines = 12;
  std::size_t at = 0;
  while (at < lines.size() && at < kHeadLines) {
    if (lines[at] == "RECURSE = YES ") answers.recurse = true;
    ++at;
  }
  if (at < lines.size()) {
    const std::string_view line = lines[at];
    for (const auto& [head, gui] :
         {std::pair<std::string_view, GuiLibrary>{"FWH = ", GuiLibrary::kFwh},
          {"C4W =", GuiLibrary::kC4w},
          {"MINIGUI =", GuiLibrary::kMinigui}}) {
      if (!Starts(line, head)) continue;
      answers.gui = gui;
      // The field's padding goes; blanks the user typed in front stay.
      answers.gui_path = std::string(line.substr(head.size()));
      while (!answers.gui_path.empty() && answers.gui_path.back() == ' ') {
        answers.gui_path.pop_back();
      }
      ++at;
      break;
    }
  }

  // Directory macros: "NAME = dir " up to the project line.
  MacroNames names(answers.macros);
  for (; at < lines.size() && !Starts(lines[at], "PROJECT = "); ++at) {
    const std::string_view line = lines[at];
    const std::size_t equals = line.find(" = ");
    if (equals == std::string_view::npos || !line.ends_with(' ')) break;
    answers.macros.push_back(
        {std::string(line.substr(0, equals)),
         std::string(line.substr(equals + 3, line.size() - equals - 4)).append(sep)});
    names.DefineLast(line.substr(0, equals));
  }
  std::string project;
  if (at < lines.size() && Starts(lines[at], "PROJECT = ")) project = lines[at++].substr(10);

  std::size_t prg_count = 0;
  const std::vector<std::string_view> kPrg = {".prg"};
  const std::vector<std::string_view> kC = {".c"};
  const std::vector<std::string_view> kObj = {".obj", ".o", "."};
  std::string text;
  std::string undefined;
  // The entries of one section, expanded; the section's first line is noted for a macro
  // without a definition.
  const auto expanded = [&](const std::vector<std::string_view>& entries, std::size_t first_line) {
    std::vector<std::string> paths;
    paths.reserve(entries.size());
    for (std::string_view entry : entries) paths.push_back(names.ExpandNext(entry, undefined));
    if (!undefined.empty() && reading.undefined_line == 0) {
      reading.undefined_line = static_cast<int>(first_line + 1);
      reading.undefined_macro = undefined;
    }
    return paths;
  };
  std::vector<std::string> objects;
  for (const char* section : {"OBJFILES", "PRGFILES", "OBJCFILES", "CFILES"}) {
    const std::size_t first_line = at;
    if (!SectionText(lines, at, section, text)) continue;
    const std::string_view name = section;
    if (name == "PRGFILES" || name == "CFILES") {
      std::vector<std::string> paths = expanded(
          Entries(text, name == "CFILES" ? " $(CF) " : " $(PS) ", name == "CFILES" ? kC : kPrg),
          first_line);
      answers.sources.insert(answers.sources.end(), std::make_move_iterator(paths.begin()),
                             std::make_move_iterator(paths.end()));
      if (name == "PRGFILES") prg_count = paths.size();
    } else if (objects.empty()) {
      // Objects only tell the object directory, which the first one shows: the file written
      // again proves the rest.
      constexpr std::size_t kLongestPath = 4096;
      std::vector<std::string_view> first =
          Entries(std::string_view(text).substr(0, kLongestPath), " $(OB) ", kObj);
      if (first.size() > 1) first.resize(1);
      objects = expanded(first, first_line);
    }
  }
  if (!objects.empty()) {
    const std::string& object = objects.front();
    const std::size_t sep_at = LastSeparator(object);
    answers.object_dir = sep_at == std::string::npos ? std::string() : object.substr(0, sep_at);
  }

  std::string_view libraries;
  std::size_t rules = lines.size();
  for (std::size_t i = at; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line == "RESFILES =") {
      answers.library = true;
    } else if (Starts(line, "RESFILES = ")) {
      const std::string spaced = " " + std::string(line.substr(11));
      for (std::string_view script : Entries(spaced, " ", {".rc"})) {
        answers.resources.emplace_back(script);
      }
    } else if (Starts(line, "LIBFILES = ")) {
      libraries = line;
      answers.ads = line.ends_with(" kolt.lib ace32.lib");
    } else if (Starts(line, "VELMORFLAGS = ")) {
      ReadSwitches(std::string(line.substr(14)), answers);
    } else if (line == "#COMMANDS") {
      rules = i;
      break;
    }
  }
  reading.choices = ChoicesOfRules(lines, rules, libraries);

  // The XP resource script that the XP style adds comes last; one chosen from the listing
  // counts for it.
  for (const std::string& script : answers.resources) {
    if (script == "tmpwinxp.rc") answers.xp_style = true;
  }
  if (answers.xp_style && answers.resources.back() == "tmpwinxp.rc") answers.resources.pop_back();

  // The name: an application's project line carries it (but not with gcc, whose line comes
  // from the main file), a library's in lower case.
  if (answers.library) {
    for (std::string_view tail : {".lib ", ".a "}) {
      if (project.ends_with(tail)) {
        answers.name = project.substr(0, project.size() - tail.size());
        break;
      }
    }
  } else if (project.ends_with(".exe $(PR) ") && reading.choices.front().second != 3) {
    answers.name = project.substr(0, project.size() - 11);
  }
  if (!answers.library && prg_count > 0) answers.main_file = answers.sources.front();
  return reading;
}

std::string ManifestName(std::string_view manifest) {
  bool unended = false;
  const std::vector<std::string_view> lines = MakeFileLines(manifest, unended);
  constexpr std::string_view kHead = "    name=\"";
  if (lines.size() < 6 || !Starts(lines[5], kHead) || !lines[5].ends_with('"')) return {};
  return std::string(lines[5].substr(kHead.size(), lines[5].size() - kHead.size() - 1));
}

}  // namespace quillet
