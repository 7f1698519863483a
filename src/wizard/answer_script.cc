// Writing a make file's answers as a session script.
#include "wizard/answer_script.h"

#include <vector>

#include "scan/build_lists.h"
#include "toolkit/script/session_script.h"
#include "wizard/control_ids.h"

namespace quillet {
namespace {

// The script being made: as text, one comment line per page, or as the actions alone.
class ScriptText {
 public:
  // The mode is fixed for the life of the object: text mode fills only text_, action mode only
  // actions_, so the caller must take the result that matches the flag.
  explicit ScriptText(bool as_actions) : as_actions_(as_actions) {}
  void Page(const char* comment, const std::string& id) {
    // Action mode has no place for the page's comment, so only the page id is kept; like control
    // ids it is marked unquoted.
    if (as_actions_) return Add(ScriptVerb::kPage, {{id, false}});
    // A blank line goes between pages but not before the first, when nothing has been written yet.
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
    // One action carries the control id followed by every item, so three items make four
    // arguments.
    Add(ScriptVerb::kSelect, std::move(args));
  }
  std::string& text() { return text_; }
  std::vector<ScriptAction>& actions() { return actions_; }

 private:
  static ScriptToken Id(int id) { return {std::to_string(id), false}; }
  // Control lines of both forms pass through here, so they agree in verb and arguments. Only the
  // text form quotes: a click on 515 becomes the verb's name, a space and 515, while typed words
  // and file names go through QuoteScriptWord.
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
  // The position of the last listed path since the start, empty until one is found. With a listing
  // of a, b, c and the paths b, c, a, the lines are select b, select c, click, select a, click:
  // two adds that together keep the wanted order.
  std::optional<std::size_t> last;
  for (const std::string& path : paths) {
    std::string name = path;
    if (listed) {
      // A path the listing does not know is selected by its own name and leaves `last` alone, so
      // it never starts a new add.
      if (const auto at = listed(path)) {
        // The click must come before this path's select line: it closes the batch gathered so far,
        // and this path opens the next one.
        if (last && at->first < *last) script.Line(ScriptVerb::kClick, select);
        last = at->first;
        name = at->second;
      }
    }
    script.Line(ScriptVerb::kSelect, box, name);
  }
  // The last batch is still open after the loop, so it needs its own click; with no paths nothing
  // was selected and no click is written.
  if (!paths.empty()) script.Line(ScriptVerb::kClick, select);
}

// Adds the sources without knowing the listing: the prelude adds the items of one line in the
// listing's order and keeps the order of its lines. Only a library's C sources keep an order
// of their own in the make file.
void AddForPrelude(ScriptText& script, const MakeFileAnswers& answers) {
  // Both lists point into answers.sources, which outlives them here. For an application everything
  // lands in `together`; for a library its C sources go to `ordered`, each group keeping the order
  // of answers.sources.
  std::vector<const std::string*> together;
  std::vector<const std::string*> ordered;
  for (const std::string& source : answers.sources) {
    (answers.library && IsCSource(source) ? ordered : together).push_back(&source);
  }
  if (!together.empty()) script.Select(file_selection_page::kSourceBox, together);
  for (const std::string* source : ordered)
    script.Line(ScriptVerb::kSelect, file_selection_page::kSourceBox, *source);
  // One click adds both groups. A library with two C sources and two others gets one select line
  // for the others, one line for each C source, then this click.
  if (!answers.sources.empty()) script.Line(ScriptVerb::kClick, file_selection_page::kSelectButton);
}

}  // namespace

namespace {

// The script of `answers` in `script`.
void Write(ScriptText& script, const MakeFileAnswers& answers, ScriptUse use,
           const ScriptListings* listings) {
  // The two uses differ only in the button that leaves the file selection page and the one that
  // finishes the main file page; the Next clicks of the earlier pages are written for both.
  const bool whole = use == ScriptUse::kWholeRun;
  script.Page(
      answers.library ? "The start page: a new library." : "The start page: a new application.",
      "500");
  script.Line(ScriptVerb::kOption,
              answers.library ? start_page::kNewLibraryOption : start_page::kNewApplicationOption);
  script.Line(ScriptVerb::kClick, start_page::kNextButton);

  script.Page(
      "The initial options page: make-file name, subdirectories, GUI library, ADS, "
      "system and compiler.",
      "4754");
  script.Line(ScriptVerb::kType, init_options_page::kMakeFileField, answers.make_file);
  if (answers.recurse) script.Line(ScriptVerb::kCheck, init_options_page::kRecurseBox);
  // The library boxes first: they are enabled for Win32 with a Windows compiler, the choice
  // the page opens with.
  switch (answers.gui) {
    case GuiLibrary::kFwh:
      script.Line(ScriptVerb::kCheck, init_options_page::kFwhBox);
      break;
    case GuiLibrary::kC4w:
      script.Line(ScriptVerb::kCheck, init_options_page::kC4wBox);
      break;
    case GuiLibrary::kMinigui:
      script.Line(ScriptVerb::kCheck, init_options_page::kMiniguiBox);
      break;
    case GuiLibrary::kNone:
      break;
  }
  if (answers.ads) script.Line(ScriptVerb::kCheck, init_options_page::kKoltBox);
  // The system and compiler are counted from 1 and the option ids are consecutive: system 3 gives
  // 4760 + 3 - 1 = 4762. A 0 would give 4759, the id of the group box, so both values must lie in
  // 1 to 3.
  script.Line(ScriptVerb::kOption, init_options_page::kFirstOsOption + answers.os - 1);
  script.Line(ScriptVerb::kOption, init_options_page::kFirstCompilerOption + answers.compiler - 1);
  script.Line(ScriptVerb::kClick, init_options_page::kNextButton);

  script.Page("The compiler options page: paths, name, user define and include, switches.",
              "WIZARD2");
  // The page enables this field only when a GUI library is chosen, so a path without a library is
  // not typed.
  if (answers.gui != GuiLibrary::kNone && !answers.gui_path.empty()) {
    script.Line(ScriptVerb::kType, compiler_options_page::kGuiPathField, answers.gui_path);
  }
  // The name "obj" counts as what the field already holds, so only another value is typed.
  if (answers.object_dir != "obj")
    script.Line(ScriptVerb::kType, compiler_options_page::kObjField, answers.object_dir);
  if (!answers.name.empty())
    script.Line(ScriptVerb::kType, compiler_options_page::kNameField, answers.name);
  if (!answers.user_define.empty())
    script.Line(ScriptVerb::kType, compiler_options_page::kUserDefField, answers.user_define);
  if (!answers.user_include.empty())
    script.Line(ScriptVerb::kType, compiler_options_page::kUserIncludeField, answers.user_include);
  // Only ticks are written. A switch that is off gets no line, and its box stays as the page shows
  // it.
  for (const auto& [on, box] :
       {std::pair{answers.automemvar, compiler_options_page::kAutomemvarBox},
        {answers.varismemvar, compiler_options_page::kVarIsMemvarBox},
        {answers.debug, compiler_options_page::kDebugBox},
        {answers.suppress_line, compiler_options_page::kSuppressLineBox},
        {answers.preprocessed, compiler_options_page::kPreprocessedBox},
        {answers.module_only, compiler_options_page::kModuleOnlyBox}}) {
    if (on) script.Line(ScriptVerb::kCheck, box);
  }
  script.Line(ScriptVerb::kClick, compiler_options_page::kNextButton);

  script.Page("The file selection page: the sources of the make file.",
              answers.library ? "1541" : "1451");
  // With listings the order is kept by splitting the selection into several adds; without them it
  // rests on how the prelude treats select lines.
  if (listings != nullptr) {
    AddInOrder(script, file_selection_page::kSourceBox, file_selection_page::kSelectButton,
               answers.sources, listings->source);
  } else {
    AddForPrelude(script, answers);
  }
  // The two templates number their buttons differently: 1548 is Done for a library, but Cancel for
  // an application, whose Next is 1549. Mixing them up would end the run or lead back a page.
  if (whole)
    script.Line(ScriptVerb::kClick, answers.library ? file_selection_page::kLibDoneButton
                                                    : file_selection_page::kAppNextButton);
  // A library's make file is written from the file selection page, so there is no main file page
  // to answer.
  if (answers.library) return;

  script.Page("The main file page: main file, resource scripts, XP style.", "2");
  if (!answers.main_file.empty())
    script.Line(ScriptVerb::kPick, main_file_page::kMainFileCombo, answers.main_file);
  // Resource scripts or the XP style alone is enough to tick this box, and the tick comes before
  // the lines for either.
  if (!answers.resources.empty() || answers.xp_style)
    script.Line(ScriptVerb::kCheck, main_file_page::kUseResourcesBox);
  // An empty ListedAt tests false in AddInOrder, so without listings the resource scripts are
  // named as the answers give them and added with one click.
  AddInOrder(script, main_file_page::kResourceBox, main_file_page::kSelectButton, answers.resources,
             listings != nullptr ? listings->resource : ListedAt());
  if (answers.xp_style) script.Line(ScriptVerb::kCheck, main_file_page::kXpStyleBox);
  if (whole) script.Line(ScriptVerb::kClick, main_file_page::kFinishButton);
}

}  // namespace

std::string AnswerScript(const MakeFileAnswers& answers, ScriptUse use,
                         const ScriptListings* listings) {
  ScriptText script(false);
  Write(script, answers, use, listings);
  // text() returns a reference to a member, which a plain return would copy; the move is fine
  // because `script` ends here.
  return std::move(script.text());
}

std::vector<ScriptAction> PreludeActions(const MakeFileAnswers& answers) {
  ScriptText script(true);
  // Passing no listings sends the sources through AddForPrelude, so whoever plays these actions
  // must keep the order of the select lines.
  Write(script, answers, ScriptUse::kPrelude, nullptr);
  return std::move(script.actions());
}

}  // namespace quillet
