// Whether a name the user typed for a file to write names one of the files the listings offer,
// which the wizard must never overwrite.
#pragma once

#include <string>

namespace quillet {

/// True when `name` (relative to the current directory, or absolute) names an existing file
/// of a kind the source or resource listings take: a .prg, .c or .rc file, by the host's mask
/// rules, that its directory's listing shows (hidden files are not shown).
bool NamesListedFile(const std::string& name);

}  // namespace quillet
