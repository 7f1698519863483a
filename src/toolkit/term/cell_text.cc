// Texts cut into the glyphs a terminal draws.
#include "toolkit/term/cell_text.h"

#include <cstdio>
#include <cwchar>

#include "toolkit/shown_text.h"

namespace quillet {
namespace {

// Cuts text into the pieces a terminal draws and measures them in columns. GlyphCells alone
// decides whether a piece is drawn as it is or escaped; Glyphs and CellWidth both follow it, so
// measured widths match what is drawn, and clipping, captions and wrapping build on those two. The
// decision depends on this shared flag, which is false until SetUtf8Terminal sets it, so widths
// taken before a change do not hold after it.
bool g_utf8 = false;

std::string Escape(unsigned char byte) {
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\x%02X", byte);
  return escape;
}

char32_t DecodeUtf8(std::string_view text, std::size_t at, std::size_t length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  if (length == 1) return byte(0);
  // Indexed by sequence length, so the first two entries are never used. For C3 A9 the lead gives
  // 3, and 3 << 6 | 0x29 is 0xE9.
  static constexpr unsigned char kLeadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
  char32_t code = byte(0) & kLeadMask[length];
  for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3F);
  return code;
}

// The columns the glyph at `at` of `text` takes, and in `length` its bytes; -1 for a glyph
// shown escaped.
int GlyphCells(std::string_view text, std::size_t at, std::size_t& length) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  length = Utf8SequenceLength(text, at);
  if (length == 1 && lead >= 0x20 && lead < 0x7F) return 1;
  if (length > 1 && g_utf8) {
    // wcwidth gives -1 for a character it cannot print, which then falls through to the escapes;
    // 0, as for a combining mark, is a valid width.
    const int cells = wcwidth(static_cast<wchar_t>(DecodeUtf8(text, at, length)));
    if (cells >= 0) return cells;
  }
  // Control characters, invalid bytes, and characters the terminal cannot show.
  length = length == 0 || !g_utf8 ? 1 : length;
  // The length is at least 1 here, which keeps the callers' loops moving. With UTF-8 a refused
  // character is escaped whole as one glyph, otherwise byte by byte.
  return -1;
}

}  // namespace

void SetUtf8Terminal(bool utf8) {
  g_utf8 = utf8;
}

bool Utf8Terminal() {
  return g_utf8;
}

std::vector<Glyph> Glyphs(std::string_view text) {
  std::vector<Glyph> glyphs;
  glyphs.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 0;
    const int cells = GlyphCells(text, at, length);
    Glyph glyph;
    glyph.byte = at;
    glyph.bytes = length;
    if (cells < 0) {
      for (std::size_t i = 0; i < length; ++i) {
        glyph.shown += Escape(static_cast<unsigned char>(text[at + i]));
      }
      glyph.cells = static_cast<int>(glyph.shown.size());
    } else {
      glyph.shown.assign(text.substr(at, length));
      glyph.cells = cells;
    }
    glyphs.push_back(std::move(glyph));
    at += length;
  }
  return glyphs;
}

int CellWidth(std::string_view text) {
  // Counted without building the glyphs: a list's widest line is measured over all its lines.
  constexpr int kEscapeCells = 4;  // "\xE7"
  int cells = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 0;
    const int glyph = GlyphCells(text, at, length);
    // Must agree with Glyphs: a refused two-byte character takes 8 columns in both.
    cells += glyph >= 0 ? glyph : kEscapeCells * static_cast<int>(length);
    at += length;
  }
  return cells;
}

std::string ClipToCells(std::string_view text, int cells) {
  std::string shown;
  int used = 0;
  for (const Glyph& glyph : Glyphs(text)) {
    // Stops at the first glyph that does not fit, so a two-column character at the last column is
    // left out and the result is one column short.
    if (used + glyph.cells > cells) break;
    shown += glyph.shown;
    used += glyph.cells;
  }
  return shown;
}

Caption CaptionOf(std::string_view text) {
  Caption caption;
  caption.text.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The character after an `&` is added below whatever it is, so "&&" leaves one ampersand; an
    // `&` that ends the text stays.
    if (text[at] == '&' && at + 1 < text.size()) {
      ++at;
      if (text[at] != '&' && caption.mnemonic_cell < 0) {
        // Measured on the text gathered so far, without the marks: "Save &As" gives 5. Only the
        // first mark counts.
        caption.mnemonic_cell = CellWidth(caption.text);
      }
    }
    caption.text += text[at];
  }
  return caption;
}

std::vector<std::string> WrapToCells(std::string_view text, int cells) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The `<=` lets an empty text, or one ending in a line break, give a last empty line.
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::string line;
    int used = 0;
    std::size_t at = 0;
    while (at < paragraph.size()) {
      // The next word and the blanks before it.
      std::size_t word_start = paragraph.find_first_not_of(' ', at);
      if (word_start == std::string_view::npos) break;
      std::size_t word_end = paragraph.find(' ', word_start);
      if (word_end == std::string_view::npos) word_end = paragraph.size();
      const std::string_view word = paragraph.substr(word_start, word_end - word_start);
      const int word_cells = CellWidth(word);
      const int gap = line.empty() ? 0 : 1;
      // Blanks between words shrink to one. At 10 cells "hello world" needs 5 + 1 + 5 = 11, so it
      // breaks into two lines.
      if (used + gap + word_cells <= cells) {
        if (gap != 0) line += ' ';
        line.append(word);
        used += gap + word_cells;
      } else if (line.empty()) {
        // A word longer than a line: as much of it as fits.
        lines.push_back(ClipToCells(word, cells));
      } else {
        lines.push_back(std::move(line));
        line.clear();
        used = 0;
        // `at` has not moved, so the same word is tried again on the empty line, where it either
        // fits or is cut.
        continue;
      }
      at = word_end;
    }
    if (!line.empty() || paragraph.empty()) lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace quillet
