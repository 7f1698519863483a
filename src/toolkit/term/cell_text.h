// Texts cut into the glyphs a terminal draws: each valid UTF-8 character (where the terminal
// speaks UTF-8) is one glyph as wide as the terminal shows it; every other byte, and every
// control character, is shown escaped (\xE7) as the other displays show it. The bytes stay
// the model's; only what is drawn changes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

/// One drawn piece of a text.
struct Glyph {
  std::size_t byte = 0;   // where it starts in the text
  std::size_t bytes = 0;  // how many bytes of the text it shows
  std::string shown;      // what is drawn
  int cells = 1;          // columns it takes
};

/// Tells the glyph cutter whether the terminal takes UTF-8 (else only ASCII is drawn as is).
void SetUtf8Terminal(bool utf8);
/// True when the terminal takes UTF-8.
bool Utf8Terminal();

/// The glyphs of `text`, in order.
std::vector<Glyph> Glyphs(std::string_view text);
/// The columns `text` takes.
int CellWidth(std::string_view text);
/// `text` as drawn, cut to at most `cells` columns.
std::string ClipToCells(std::string_view text, int cells);

/// A caption without its & marks, and the column of its mnemonic letter (-1: none).
struct Caption {
  std::string text;
  int mnemonic_cell = -1;
};
/// The caption of `text` ("&&" is an ampersand).
Caption CaptionOf(std::string_view text);

/// `text` broken into lines of at most `cells` columns at blanks (words longer than a line are
/// cut); line breaks in the text start new lines.
std::vector<std::string> WrapToCells(std::string_view text, int cells);

}  // namespace quillet
