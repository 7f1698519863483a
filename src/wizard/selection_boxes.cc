/*
 * Moves entries between two list boxes, with selection_ as the master copy from which the right
 * box is refilled after each change. Attach has to run before the moves, which read the boxes it
 * sets up.
 */
#include "wizard/selection_boxes.h"

#include <utility>

#include "scan/selection.h"

namespace quillet {

SelectionBoxes::SelectionBoxes(Page& page, int left_id, int right_id, List<std::string> selection)
    : page_(page), left_id_(left_id), right_id_(right_id), selection_(std::move(selection)) {}

void SelectionBoxes::Attach(List<std::string> listing, const EnableRule& rule) {
  // The callbacks capture this, so the object must stay alive and in place while the page runs.
  page_.AttachListBox(
      left_id_, std::move(listing),
      [this] {
        left_count_ = page_.SelectedCount(left_id_);
        page_.EvaluateRules();
      },
      rule);
  page_.AttachListBox(
      right_id_, selection_,
      [this] {
        right_count_ = page_.SelectedCount(right_id_);
        page_.EvaluateRules();
      },
      rule);
}

void SelectionBoxes::AddSelected() {
  ADDFILES(page_.SelectedTexts(left_id_), selection_);
  ShowSelection();
  page_.RunChange(left_id_);
}

void SelectionBoxes::AddAll() {
  for (std::size_t pos = 1; pos <= page_.ItemCount(left_id_); ++pos) {
    page_.SelectItem(left_id_, pos);
  }
  // Every item is selected now: the box's own list holds the texts, top to bottom.
  ADDALLFILES(page_.Items(left_id_), selection_);
  ShowSelection();
  page_.RunChange(left_id_);
}

void SelectionBoxes::RemoveSelected() {
  REMOVEITEMS(selection_, page_.SelectedTexts(right_id_));
  ShowSelection();
}

void SelectionBoxes::RemoveAll() {
  // A new list instead of emptying the old one, which may be shared with project.aOut and would
  // lose its entries there.
  selection_ = List<std::string>();
  ShowSelection();
}

void SelectionBoxes::ShowSelection() {
  page_.SetItems(right_id_, selection_);
  page_.RunChange(right_id_);
}

}  // namespace quillet
