// The difference of two texts as a unified diff, in the form `diff -u` prints it.
#pragma once

#include <string>
#include <string_view>

namespace quillet {

/// The hunks of a unified diff that turns `old_text` into `new_text` (three lines of context,
/// lines ending in "\n", "\ No newline at end of file" after a last line without one), after
/// the header lines "--- OLD_LABEL" and "+++ NEW_LABEL"; empty when the texts are equal.
std::string UnifiedDiff(std::string_view old_text, std::string_view new_text,
                        const std::string& old_label, const std::string& new_label);

}  // namespace quillet
