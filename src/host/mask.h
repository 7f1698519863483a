// Matching of file names against the last part of a directory mask.
#pragma once

#include <string>
#include <string_view>

namespace quillet {

/// One pattern, read once and then matched against many names by the listing rules: ASCII
/// letter case ignored, "*" matches any run of characters, a pattern ending in "." matches only
/// names without an extension (no "." after the first character, so ".svn" but not "my.lib";
/// "*." also matches "." and ".."), "*" and "*.*" match every name, and an empty pattern
/// matches nothing.
class Mask {
 public:
  explicit Mask(std::string_view pattern);
  /// True when `name` matches the pattern.
  bool Matches(std::string_view name) const;

 private:
  enum class Kind {
    kNothing,  // the empty pattern
    kEvery,    // "*" and "*.*"
    kTail,     // "*" and a tail without wildcards, as in "*.prg": the name ends with the tail
    kGlob,     // anything else
  };
  Kind kind_ = Kind::kNothing;
  bool no_extension_ = false;  // the pattern ends in "."
  bool dots_ = false;          // "*.": "." and ".." match
  std::string text_;           // the tail or the pattern (without a last "."), in lower case
};

/// True when name matches pattern by the listing rules (see Mask).
bool MaskMatches(std::string_view pattern, std::string_view name);

}  // namespace quillet
