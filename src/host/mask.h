// Matching of file names against the last part of a directory mask.
#pragma once

#include <string_view>

namespace quillet {

/// True when name matches pattern by the listing rules: ASCII letter case ignored, "*" matches
/// any run of characters, a pattern ending in "." matches only names without an extension (no
/// "." after the first character, so ".svn" but not "my.lib"; "*." also matches "." and ".."),
/// "*" and "*.*" match every name, and an empty pattern matches nothing.
bool MaskMatches(std::string_view pattern, std::string_view name);

}  // namespace quillet
