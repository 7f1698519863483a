// The session script that gives a make file's answers on the pages of the wizard.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/script/session_script.h"
#include "writers/make_file_answers.h"

namespace quillet {

/// What the script is for: a whole run that writes the make file, or the answers alone, up to
/// the point where the user takes over (the file selection page, and the main file page
/// without its finishing button).
enum class ScriptUse { kWholeRun, kPrelude };

/// Where a path stands in a listing: its position and the text that names it there.
using ListedAt =
    std::function<std::optional<std::pair<std::size_t, std::string>>(const std::string& path)>;

/// The listings of the tree, when known: they put the sources and resource scripts of a
/// selection whose order is not the listing's into several adds, and give a resource script
/// its letter case (the make file names it in lower case).
struct ScriptListings {
  ListedAt source;
  ListedAt resource;
};

/// The session script, one comment line per page, that answers every page as `answers` say.
/// Without listings, each selection is named in the order it must have (a prelude keeps it).
std::string AnswerScript(const MakeFileAnswers& answers, ScriptUse use,
                         const ScriptListings* listings = nullptr);

/// The actions of AnswerScript(answers, ScriptUse::kPrelude), without the text.
std::vector<ScriptAction> PreludeActions(const MakeFileAnswers& answers);

}  // namespace quillet
