// Where a page's controls go on the terminal.
#include "toolkit/term/page_layout.h"

#include <algorithm>
#include <string>

#include "toolkit/term/cell_text.h"
#include "toolkit/term/column_fit.h"

namespace quillet {
namespace {

// Columns around a caption: a check box's or an option's mark "[x] ", a button's brackets (and
// the blanks inside them where there is room), a group box's corners and the blanks and line
// beside its title.
constexpr int kMarkCells = 4;
constexpr int kBracketCells = 2;
constexpr int kPaddedBracketCells = 4;
constexpr int kBoxTitleCells = 5;
// The fewest columns a list, a field or a drop-down list is left with, and a picture.
constexpr int kLeastListCells = 10;
constexpr int kLeastFieldCells = 8;
constexpr int kLeastPictureCells = 4;
// A picture button shows "...".
constexpr int kPictureButtonCells = 3;

int CaptionCells(const std::string& text) {
  return CellWidth(CaptionOf(text.substr(0, text.find('\n'))).text);
}

// The fewest columns from `cols` on in which a wrapping text takes no more than `rows` lines;
// its widest line where no width does.
int WrapCells(const std::string& text, int cols, int rows) {
  const auto fits = [&](int width) {
    return static_cast<int>(WrapToCells(text, width).size()) <= rows;
  };
  if (fits(cols)) return cols;
  int high = std::max(cols, CellWidth(text));
  if (!fits(high)) return high;
  int low = cols;  // does not fit
  while (high - low > 1) {
    const int mid = (low + high) / 2;
    (fits(mid) ? high : low) = mid;
  }
  return high;
}

// What `control`, placed at `rect`, needs to be shown whole, and what it can do with.
void Measure(const Control& control, int widest, FitControl& fit) {
  const ControlTemplate& tmpl = *control.tmpl;
  const int cols = fit.rect.cols;
  switch (tmpl.kind) {
    case ControlKind::kStatic:
      fit.content = tmpl.wraps || tmpl.centred ? WrapCells(control.text, cols, fit.rect.rows)
                                               : CaptionCells(control.text);
      fit.least = fit.content;
      break;
    case ControlKind::kGroupBox:
      fit.content = fit.least = CaptionCells(control.text) + kBoxTitleCells;
      break;
    case ControlKind::kPushButton:
      fit.content = fit.least = CaptionCells(control.text) + kBracketCells;
      fit.comfort = CaptionCells(control.text) + kPaddedBracketCells;
      break;
    case ControlKind::kPictureButton:
      fit.content = fit.least = kPictureButtonCells;
      break;
    case ControlKind::kCheckBox:
    case ControlKind::kOption:
      fit.content = fit.least = CaptionCells(control.text) + kMarkCells;
      break;
    case ControlKind::kTextField:
      fit.least = std::min(kLeastFieldCells, cols);
      break;
    case ControlKind::kListBox:
      // A list without a horizontal scroll bar shows its lines whole; one with it scrolls
      // them sideways and takes their width only where the page has room.
      fit.comfort = widest > 0 ? widest + 1 : 0;  // and a column for the scroll marks
      fit.content = tmpl.hscroll ? std::min(fit.comfort, cols) : fit.comfort;
      fit.least = std::min(kLeastListCells, cols);
      break;
    case ControlKind::kComboBox:
      fit.comfort = widest > 0 ? widest + 1 : 0;  // and the drop-down mark
      fit.content = std::min(fit.comfort, cols);
      fit.least = std::min(kLeastFieldCells, cols);
      break;
    case ControlKind::kPicture:
      fit.least = std::min(kLeastPictureCells, cols);
      break;
  }
}

// True for a control drawn on one row, whatever its template's height.
bool TakesOneRow(const ControlTemplate& tmpl) {
  switch (tmpl.kind) {
    case ControlKind::kStatic:
      return !tmpl.wraps && !tmpl.centred;
    case ControlKind::kPushButton:
    case ControlKind::kPictureButton:
    case ControlKind::kCheckBox:
    case ControlKind::kOption:
    case ControlKind::kTextField:
      return true;
    default:
      return false;
  }
}

}  // namespace

int WidestItem(const Control& control) {
  const ControlKind kind = control.tmpl->kind;
  if (kind != ControlKind::kListBox && kind != ControlKind::kComboBox) return 0;
  // A listing may hold a hundred thousand lines: a line of printable ASCII, as most are, is
  // as wide as its bytes, told by one quick pass; only the others are cut into glyphs. No
  // glyph is wider than the four cells of an escaped byte.
  constexpr std::size_t kWidestGlyph = 4;
  std::size_t widest = 0;
  for (std::size_t i = 1; i <= control.items.Len(); ++i) {
    const std::string& item = control.items.At(i);
    if (item.size() * kWidestGlyph <= widest) continue;
    bool printable = true;
    for (const char c : item) printable &= static_cast<unsigned char>(c - 0x20) < 0x5F;
    const std::size_t cells = printable ? item.size() : static_cast<std::size_t>(CellWidth(item));
    widest = std::max(widest, cells);
  }
  return static_cast<int>(widest);
}

PageLayout LayOutPage(const Page& page, const std::vector<int>& widest, int rows, int cols) {
  const DialogTemplate& dialog = page.Template();
  const PageGeometry geometry(dialog.w, dialog.h, rows, cols);
  PageLayout layout;
  layout.frame = geometry.Frame();
  const int origin = layout.frame.col + 1;
  const int bottom = layout.frame.row + layout.frame.rows - 1;
  const std::vector<Control>& controls = page.Controls();
  std::vector<FitControl> fits(controls.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ControlTemplate& tmpl = *controls[i].tmpl;
    FitControl& fit = fits[i];
    fit.rect = geometry.Place(tmpl.x, tmpl.y, tmpl.w, tmpl.h);
    if (tmpl.kind == ControlKind::kGroupBox) {
      // A box's lower border goes below the row its last unit falls in, so that a control
      // ending near the box's bottom (as a scaled page brings about) keeps its own row.
      fit.rect.rows = std::min(fit.rect.rows + 1, bottom - fit.rect.row);
    }
    if (TakesOneRow(tmpl)) fit.rect.rows = 1;
    // A closed drop-down list takes its first row; the rest is the list it opens.
    fit.band_rows = tmpl.kind == ControlKind::kComboBox ? 1 : fit.rect.rows;
    fit.rect.col -= origin;
    fit.x = tmpl.x, fit.y = tmpl.y, fit.w = tmpl.w, fit.h = tmpl.h;
    fit.box = tmpl.kind == ControlKind::kGroupBox;
    // Check boxes and options make one column together.
    fit.kind =
        static_cast<int>(tmpl.kind == ControlKind::kOption ? ControlKind::kCheckBox : tmpl.kind);
    Measure(controls[i], i < widest.size() ? widest[i] : 0, fit);
  }
  const ColumnFit fit = FitColumns(fits, layout.frame.cols - 2, std::max(1, cols - 2));
  layout.frame.cols = fit.inner_cols + 2;
  layout.frame.col = std::max(0, (cols - layout.frame.cols) / 2);
  for (CellRect rect : fit.rects) {
    rect.col += layout.frame.col + 1;
    layout.rects.push_back(rect);
  }
  return layout;
}

}  // namespace quillet
