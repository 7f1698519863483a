// Writing a make file's answers as a session script.
#include "wizard/answer_script.h"

#include <vector>

#include "scan/build_lists.h"
#include "toolkit/script/session_script.h"

namespace quillet {
namespace {

// The ids of the controls that the answers go into.
enum AnswerId {
  kNewLibraryOption = 505,
  kNewApplicationOption = 506,
  kStartNext = 515,
  kMakeFileField = 4755,
  kRecurseBox = 4758,
  kFirstOsOption = 4760,
  kFirstCompilerOption = 4764,
  kFwhBox = 4767,
  kC4wBox = 4768,
  kKoltBox = 4769,
  kMiniguiBox = 4770,
  kInitNext = 106,
  kGuiPathField = 4855,
  kObjField = 4856,
  kNameField = 4871,
  kAutomemvarBox = 4857,
  kVarIsMemvarBox = 4858,
  kDebugBox = 4859,
  kSuppressLineBox = 4860,
  kPreprocessedBox = 4861,
  kModuleOnlyBox = 4862,
  kUserDefField = 4864,
  kUserIncludeField = 4865,
  kOptionsNext = 120,
  kSourceBox = 1542,
  kSourceSelect = 1544,
  kLibraryDone = 1548,
  kApplicationNext = 1549,
  kMainFileCombo = 5001,
  kUseResourcesBox = 5002,
  kXpStyleBox = 5003,
  kResourceBox = 5004,
  kResourceSelect = 5006,
  kFinish = 1548,
};

// The script being made: as text, one comment line per page, or as the actions alone.
class ScriptText {
 public:
  explicit ScriptText(bool as_actions) : as_actions_(as_actions) {}
  void Page(const char* comment, const std::string& id) {
    if (as_actions_) return Add(ScriptVerb::kPage, {{id, false}});
    if (!text_.empty()) text_ += '\n';
    text_.append("# ").append(comment).append("\npage ").append(id).append(1, '\n');
  }
  void Line(ScriptVerb verb, int id) { Add(verb, {Id(id)}); }
  void Line(ScriptVerb verb, int id, const std::string& word) { Add(verb, {Id(id), {word, true}}); }
  // One `select` line of several items.
  void Select(int id, const std::vector<const std::string*>& items) {
    std::vector<ScriptToken> args = {Id(id)};
    args.reserve(items.size() + 1);
    for (const std::string* item : items) args.push_back({*item, true});
    Add(ScriptVerb::kSelect, std::move(args));
  }
  std::string& text() { return text_; }
  std::vector<ScriptAction>& actions() { return actions_; }

 private:
  static ScriptToken Id(int id) { return {std::to_string(id), false}; }
  void Add(ScriptVerb verb, std::vector<ScriptToken> args) {
    if (as_actions_) {
      actions_.push_back({0, verb, std::move(args)});
      return;
    }
    text_.append(VerbName(verb));
    for (const ScriptToken& arg : args) {
      text_.append(1, ' ').append(arg.quoted ? QuoteScriptWord(arg.text) : arg.text);
    }
    text_.append(1, '\n');
  }

  bool as_actions_;
  std::string text_;
  std::vector<ScriptAction> actions_;
};

// Adds `paths` to a selection with the box `box` and its Select button: in one add when the
// listing order is theirs (or unknown), else in as many adds as the order needs.
void AddInOrder(ScriptText& script, int box, int select, const std::vector<std::string>& paths,
                const ListedAt& listed) {
  std::optional<std::size_t> last;
  for (const std::string& path : paths) {
    std::string name = path;
    if (listed) {
      if (const auto at = listed(path)) {
        if (last && at->first < *last) script.Line(ScriptVerb::kClick, select);
        last = at->first;
        name = at->second;
      }
    }
    script.Line(ScriptVerb::kSelect, box, name);
  }
  if (!paths.empty()) script.Line(ScriptVerb::kClick, select);
}

// Adds the sources without knowing the listing: the prelude adds the items of one line in the
// listing's order and keeps the order of its lines. Only a library's C sources keep an order
// of their own in the make file.
void AddForPrelude(ScriptText& script, const MakeFileAnswers& answers) {
  std::vector<const std::string*> together;
  std::vector<const std::string*> ordered;
  for (const std::string& source : answers.sources) {
    (answers.library && IsCSource(source) ? ordered : together).push_back(&source);
  }
  if (!together.empty()) script.Select(kSourceBox, together);
  for (const std::string* source : ordered) script.Line(ScriptVerb::kSelect, kSourceBox, *source);
  if (!answers.sources.empty()) script.Line(ScriptVerb::kClick, kSourceSelect);
}

}  // namespace

namespace {

// The script of `answers` in `script`.
void Write(ScriptText& script, const MakeFileAnswers& answers, ScriptUse use,
           const ScriptListings* listings) {
  const bool whole = use == ScriptUse::kWholeRun;
  script.Page(
      answers.library ? "The start page: a new library." : "The start page: a new application.",
      "500");
  script.Line(ScriptVerb::kOption, answers.library ? kNewLibraryOption : kNewApplicationOption);
  script.Line(ScriptVerb::kClick, kStartNext);

  script.Page(
      "The initial options page: make-file name, subdirectories, GUI library, ADS, "
      "system and compiler.",
      "4754");
  script.Line(ScriptVerb::kType, kMakeFileField, answers.make_file);
  if (answers.recurse) script.Line(ScriptVerb::kCheck, kRecurseBox);
  // The library boxes first: they are enabled for Win32 with a Windows compiler, the choice
  // the page opens with.
  switch (answers.gui) {
    case GuiLibrary::kFwh:
      script.Line(ScriptVerb::kCheck, kFwhBox);
      break;
    case GuiLibrary::kC4w:
      script.Line(ScriptVerb::kCheck, kC4wBox);
      break;
    case GuiLibrary::kMinigui:
      script.Line(ScriptVerb::kCheck, kMiniguiBox);
      break;
    case GuiLibrary::kNone:
      break;
  }
  if (answers.ads) script.Line(ScriptVerb::kCheck, kKoltBox);
  script.Line(ScriptVerb::kOption, kFirstOsOption + answers.os - 1);
  script.Line(ScriptVerb::kOption, kFirstCompilerOption + answers.compiler - 1);
  script.Line(ScriptVerb::kClick, kInitNext);

  script.Page("The compiler options page: paths, name, user define and include, switches.",
              "WIZARD2");
  if (answers.gui != GuiLibrary::kNone && !answers.gui_path.empty()) {
    script.Line(ScriptVerb::kType, kGuiPathField, answers.gui_path);
  }
  if (answers.object_dir != "obj") script.Line(ScriptVerb::kType, kObjField, answers.object_dir);
  if (!answers.name.empty()) script.Line(ScriptVerb::kType, kNameField, answers.name);
  if (!answers.user_define.empty())
    script.Line(ScriptVerb::kType, kUserDefField, answers.user_define);
  if (!answers.user_include.empty())
    script.Line(ScriptVerb::kType, kUserIncludeField, answers.user_include);
  for (const auto& [on, box] : {std::pair{answers.automemvar, kAutomemvarBox},
                                {answers.varismemvar, kVarIsMemvarBox},
                                {answers.debug, kDebugBox},
                                {answers.suppress_line, kSuppressLineBox},
                                {answers.preprocessed, kPreprocessedBox},
                                {answers.module_only, kModuleOnlyBox}}) {
    if (on) script.Line(ScriptVerb::kCheck, box);
  }
  script.Line(ScriptVerb::kClick, kOptionsNext);

  script.Page("The file selection page: the sources of the make file.",
              answers.library ? "1541" : "1451");
  if (listings != nullptr) {
    AddInOrder(script, kSourceBox, kSourceSelect, answers.sources, listings->source);
  } else {
    AddForPrelude(script, answers);
  }
  if (whole) script.Line(ScriptVerb::kClick, answers.library ? kLibraryDone : kApplicationNext);
  if (answers.library) return;

  script.Page("The main file page: main file, resource scripts, XP style.", "2");
  if (!answers.main_file.empty()) script.Line(ScriptVerb::kPick, kMainFileCombo, answers.main_file);
  if (!answers.resources.empty() || answers.xp_style)
    script.Line(ScriptVerb::kCheck, kUseResourcesBox);
  AddInOrder(script, kResourceBox, kResourceSelect, answers.resources,
             listings != nullptr ? listings->resource : ListedAt());
  if (answers.xp_style) script.Line(ScriptVerb::kCheck, kXpStyleBox);
  if (whole) script.Line(ScriptVerb::kClick, kFinish);
}

}  // namespace

std::string AnswerScript(const MakeFileAnswers& answers, ScriptUse use,
                         const ScriptListings* listings) {
  ScriptText script(false);
  Write(script, answers, use, listings);
  return std::move(script.text());
}

std::vector<ScriptAction> PreludeActions(const MakeFileAnswers& answers) {
  ScriptText script(true);
  Write(script, answers, ScriptUse::kPrelude, nullptr);
  return std::move(script.actions());
}

}  // namespace quillet
