// Reading a make file back, proved by writing it again.
#include "wizard/make_file_read_back.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "host/forwarding_host.h"
#include "host/text.h"
#include "project/set_compiler.h"
#include "project/tquillet.h"
#include "scan/build_lists.h"
#include "wizard/rewrite_comparison.h"
#include "writers/make_file_reader.h"

namespace quillet {
namespace {

// The widths in which the pages edit the make-file name and the other texts.
constexpr std::size_t kMakeFileWidth = 100;

// A host whose files are written into memory: each file the writers create is given to
// `make`. The files in memory replace none on disk: their commits reach no disk, so no make
// file there is compared with them or tested for hand edits.
class RewriteHost : public ForwardingHost {
 public:
  using MakeFile = std::function<std::unique_ptr<OutFile>()>;
  RewriteHost(Host& inner, MakeFile make) : ForwardingHost(inner), make_(std::move(make)) {}
  std::unique_ptr<OutFile> CreateFile(const std::string&) override { return make_(); }

 private:
  MakeFile make_;
};

// A file kept in memory.
class MemoryFile : public OutFile {
 public:
  explicit MemoryFile(std::string& bytes) : bytes_(bytes) {}
  void Write(std::string_view text) override { bytes_.append(text); }
  FileResult Prepare() override { return {}; }
  FileResult Commit() override { return {}; }
  void Discard() override {}

 private:
  std::string& bytes_;
};

// The value a text field of `width` characters gives its member once `typed` is typed into it.
std::string Typed(const std::string& typed, std::size_t width) {
  return Pad(typed, width);
}

// True when some path of `paths` comes twice: an open-addressed table of positions, looked
// up once per path.
bool HasRepeats(const std::vector<std::string>& paths) {
  std::size_t size = 16;
  while (size < paths.size() * 2) size *= 2;
  std::vector<std::uint32_t> slots(size, 0);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    std::size_t at = std::hash<std::string_view>{}(paths[i]) & (size - 1);
    for (; slots[at] != 0; at = (at + 1) & (size - 1)) {
      if (paths[slots[at] - 1] == paths[i]) return true;
    }
    slots[at] = static_cast<std::uint32_t>(i + 1);
  }
  return false;
}

// The chosen sources as the Select button adds them: each path once.
List<std::string> Selection(const std::vector<std::string>& sources) {
  if (!HasRepeats(sources)) return List<std::string>(sources);
  List<std::string> selection;
  std::unordered_set<std::string_view> held;
  for (const std::string& source : sources) {
    if (held.insert(source).second) selection.Append(source);
  }
  return selection;
}

std::string Shown(std::string_view line) {
  constexpr std::size_t kShown = 60;
  std::string text = EscapedControls(line.substr(0, kShown));
  if (line.size() > kShown) text += "...";
  return "\"" + text + "\"";
}

// The first line (1-based) where `lines` and `expected` part, with what is wrong there; 0 when
// they are the same. Both are the lines after the `before` lines on which they agree.
int FirstDifference(std::span<const std::string_view> lines, bool unended,
                    const std::vector<std::string_view>& expected, std::size_t before,
                    std::string& message) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(before + i + 1);
    if (i >= expected.size()) {
      message = "Quillet writes nothing after line " + std::to_string(before + expected.size()) +
                "; this line was added";
      return line;
    }
    const bool last_unended = unended && i + 1 == lines.size();
    if (lines[i] != expected[i]) {
      if (last_unended && expected[i].starts_with(lines[i])) {
        message = "this line has no line end (CR LF): the file is cut short";
      } else if (lines[i].find('\n') != std::string_view::npos) {
        message = "this line ends with LF alone where Quillet ends every line with CR LF";
      } else {
        message = "Quillet does not write this line here; it writes " + Shown(expected[i]);
      }
      return line;
    }
    if (last_unended) {
      message = "this line has no line end (CR LF): the file is cut short";
      return line;
    }
  }
  if (lines.size() < expected.size()) {
    message = "the file ends here, before the line " + Shown(expected[lines.size()]) +
              " that Quillet writes: it is cut short";
    return static_cast<int>(before + lines.size() + 1);
  }
  return 0;
}

// Runs the pages' operations and writers on `answers` with `host` in place of the current
// host, as the pages would run them.
void WriteAgain(const MakeFileAnswers& answers, Host& host) {
  ScopedHost scoped(host);
  const std::string sep = host.Separator();
  TQuillet project;
  // The start page and the initial options page.
  project.lLibrary = answers.library;
  project.cMakefile = Typed(answers.make_file, kMakeFileWidth);
  project.lRecurse = answers.recurse;
  project.lFwh = answers.gui == GuiLibrary::kFwh;
  project.lCw = answers.gui == GuiLibrary::kC4w;
  project.lmini = answers.gui == GuiLibrary::kMinigui;
  project.lKolt = answers.ads;
  SETCOMPILER(answers.os, answers.compiler, project);
  project.SetMakeCommands();
  // The compiler options page, and what its Next does to the object directory.
  if (answers.gui != GuiLibrary::kNone) project.cFMC = Typed(answers.gui_path, TQuillet::kFMCWidth);
  project.cObj = Trim(Typed(answers.object_dir, TQuillet::kObjWidth));
  if (!project.cObj.empty() && project.cObj.back() != '\\' && project.cObj.back() != '/') {
    project.cObj += sep;
  }
  project.cAppLibName = Typed(answers.name, TQuillet::kAppLibNameWidth);
  project.cUserdef = Typed(answers.user_define, TQuillet::kUserdefWidth);
  project.cUserInclude = Typed(answers.user_include, TQuillet::kUserIncludeWidth);
  project.lAutomemvar = answers.automemvar;
  project.lvarismemvar = answers.varismemvar;
  project.ldebug = answers.debug;
  project.lSupressline = answers.suppress_line;
  project.lGenppo = answers.preprocessed;
  project.lCompMod = answers.module_only;
  for (const DefinedMacro& macro : answers.macros) {
    project.aMacros.Append({macro.name, macro.dir, false});
  }
  // The file selection page and, for an application, the main file page.
  const List<std::string> selection = Selection(answers.sources);
  if (answers.library) {
    BUILDLIBFILES(selection, project);
    project.WriteLibMakeFile();
  } else {
    project.aOut = selection;
    project.cTopfile = answers.main_file;
    List<std::string> chosen = Selection(answers.resources);
    bool holds_xp = false;
    for (const std::string& script : chosen) holds_xp = holds_xp || Lower(script) == "tmpwinxp.rc";
    if (answers.xp_style && !holds_xp) chosen.Append("tmpwinxp.rc");
    project.aRes = chosen;
    BUILDFILES(project.aOut, project);
    project.WriteMakeFile();
  }
}

}  // namespace

std::string RewrittenMakeFile(const MakeFileAnswers& answers) {
  std::string bytes;
  RewriteHost host(CurrentHost(), [&bytes] {
    bytes.clear();
    return std::make_unique<MemoryFile>(bytes);
  });
  WriteAgain(answers, host);
  return bytes;
}

ReadBack ReadBackMakeFile(std::string_view text, const std::string& name,
                          std::string_view manifest) {
  ReadBack back;
  std::string typed_name = name;
  // The page cuts the name to its field and SETCOMPILER trims it; a name without a point gets
  // an extension.
  if (Trim(Pad(typed_name, kMakeFileWidth)) != typed_name || name.find('.') == std::string::npos) {
    back.line = 0;
    back.message =
        "Quillet does not write a make file of this name (it has no point, "
        "blanks around it or more than 100 characters)";
    return back;
  }
  bool unended = false;
  const std::vector<std::string_view> lines = MakeFileLines(text, unended);
  MakeFileReading reading = ReadMakeFileAnswers(lines, name, CurrentHost().Separator());
  if (reading.undefined_line > 0) {
    back.line = reading.undefined_line;
    back.message = "this line names the directory macro $(" + reading.undefined_macro +
                   "), which no line defines";
    return back;
  }
  back.line = -1;
  // The choices differ in the system, the compiler and the name alone: one set of answers
  // serves them all.
  MakeFileAnswers& answers = reading.answers;
  const std::string name_read = answers.name;
  RewriteComparison comparison(text);
  RewriteHost host(CurrentHost(), [&comparison] {
    comparison.Restart();
    return std::make_unique<ComparingFile>(comparison);
  });
  for (const auto& [os, compiler] : reading.choices) {
    answers.os = os;
    answers.compiler = compiler;
    answers.name =
        !answers.library && compiler == 3 && answers.xp_style ? ManifestName(manifest) : name_read;
    WriteAgain(answers, host);
    if (comparison.Same()) {
      back.ok = true;
      back.answers = std::move(answers);
      back.line = 0;
      back.message.clear();
      return back;
    }
    // Only the lines from where the texts part are told apart.
    const std::size_t before = comparison.LinesBefore();
    bool tail_unended = false;
    const std::vector<std::string_view> expected =
        MakeFileLines(comparison.WrittenTail(), tail_unended);
    std::string message;
    const int line =
        FirstDifference(std::span(lines).subspan(before), unended, expected, before, message);
    if (line > back.line) {
      back.line = line;
      back.message = std::move(message);
    }
  }
  return back;
}

bool HoldsLinesQuilletWouldNotWrite(std::string_view bytes) {
  // The name is not among the lines: any name Quillet writes will do.
  return !ReadBackMakeFile(bytes, "make.bc").ok;
}

}  // namespace quillet
