// Writing a make file's answers as a session script.
#include "wizard/answer_script.h"

#include <vector>

#include "scan/build_lists.h"
#include "toolkit/session_script.h"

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

class ScriptText {
 public:
  void Page(const char* comment, const std::string& id) {
    if (!text_.empty()) text_ += '\n';
    text_ += std::string("# ") + comment + "\npage " + id + '\n';
  }
  void Line(const char* verb, int id) {
    text_ += std::string(verb) + ' ' + std::to_string(id) + '\n';
  }
  void Line(const char* verb, int id, const std::string& word) {
    text_.append(verb).append(1, ' ').append(std::to_string(id)).append(1, ' ');
    text_.append(QuoteScriptWord(word)).append(1, '\n');
  }
  std::string& text() { return text_; }

 private:
  std::string text_;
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
        if (last && at->first < *last) script.Line("click", select);
        last = at->first;
        name = at->second;
      }
    }
    script.Line("select", box, name);
  }
  if (!paths.empty()) script.Line("click", select);
}

// Adds the sources without knowing the listing: the prelude adds the items of one line in the
// listing's order and keeps the order of its lines. Only a library's C sources keep an order
// of their own in the make file.
void AddForPrelude(ScriptText& script, const MakeFileAnswers& answers) {
  std::string together;
  std::vector<const std::string*> ordered;
  for (const std::string& source : answers.sources) {
    if (answers.library && IsCSource(source)) {
      ordered.push_back(&source);
    } else {
      together += ' ';
      together += QuoteScriptWord(source);
    }
  }
  if (!together.empty()) script.text() += "select " + std::to_string(kSourceBox) + together + '\n';
  for (const std::string* source : ordered) script.Line("select", kSourceBox, *source);
  if (!answers.sources.empty()) script.Line("click", kSourceSelect);
}

}  // namespace

std::string AnswerScript(const MakeFileAnswers& answers, ScriptUse use,
                         const ScriptListings* listings) {
  ScriptText script;
  const bool whole = use == ScriptUse::kWholeRun;
  script.Page(
      answers.library ? "The start page: a new library." : "The start page: a new application.",
      "500");
  script.Line("option", answers.library ? kNewLibraryOption : kNewApplicationOption);
  script.Line("click", kStartNext);

  script.Page(
      "The initial options page: make-file name, subdirectories, GUI library, ADS, "
      "system and compiler.",
      "4754");
  script.Line("type", kMakeFileField, answers.make_file);
  if (answers.recurse) script.Line("check", kRecurseBox);
  // The library boxes first: they are enabled for Win32 with a Windows compiler, the choice
  // the page opens with.
  switch (answers.gui) {
    case GuiLibrary::kFwh:
      script.Line("check", kFwhBox);
      break;
    case GuiLibrary::kC4w:
      script.Line("check", kC4wBox);
      break;
    case GuiLibrary::kMinigui:
      script.Line("check", kMiniguiBox);
      break;
    case GuiLibrary::kNone:
      break;
  }
  if (answers.ads) script.Line("check", kKoltBox);
  script.Line("option", kFirstOsOption + answers.os - 1);
  script.Line("option", kFirstCompilerOption + answers.compiler - 1);
  script.Line("click", kInitNext);

  script.Page("The compiler options page: paths, name, user define and include, switches.",
              "WIZARD2");
  if (answers.gui != GuiLibrary::kNone && !answers.gui_path.empty()) {
    script.Line("type", kGuiPathField, answers.gui_path);
  }
  if (answers.object_dir != "obj") script.Line("type", kObjField, answers.object_dir);
  if (!answers.name.empty()) script.Line("type", kNameField, answers.name);
  if (!answers.user_define.empty()) script.Line("type", kUserDefField, answers.user_define);
  if (!answers.user_include.empty()) script.Line("type", kUserIncludeField, answers.user_include);
  for (const auto& [on, box] : {std::pair{answers.automemvar, kAutomemvarBox},
                                {answers.varismemvar, kVarIsMemvarBox},
                                {answers.debug, kDebugBox},
                                {answers.suppress_line, kSuppressLineBox},
                                {answers.preprocessed, kPreprocessedBox},
                                {answers.module_only, kModuleOnlyBox}}) {
    if (on) script.Line("check", box);
  }
  script.Line("click", kOptionsNext);

  script.Page("The file selection page: the sources of the make file.",
              answers.library ? "1541" : "1451");
  if (listings != nullptr) {
    AddInOrder(script, kSourceBox, kSourceSelect, answers.sources, listings->source);
  } else {
    AddForPrelude(script, answers);
  }
  if (whole) script.Line("click", answers.library ? kLibraryDone : kApplicationNext);
  if (answers.library) return std::move(script.text());

  script.Page("The main file page: main file, resource scripts, XP style.", "2");
  if (!answers.main_file.empty()) script.Line("pick", kMainFileCombo, answers.main_file);
  if (!answers.resources.empty() || answers.xp_style) script.Line("check", kUseResourcesBox);
  AddInOrder(script, kResourceBox, kResourceSelect, answers.resources,
             listings != nullptr ? listings->resource : ListedAt());
  if (answers.xp_style) script.Line("check", kXpStyleBox);
  if (whole) script.Line("click", kFinish);
  return std::move(script.text());
}

}  // namespace quillet
