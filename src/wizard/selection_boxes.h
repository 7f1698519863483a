// The two list boxes of a selection page: a listing of files on the left, the files chosen
// from it on the right, and the buttons that move files between them.
#pragma once

#include <cstddef>
#include <string>

#include "host/list.h"
#include "toolkit/page.h"

namespace quillet {

class SelectionBoxes {
 public:
  /// Boxes `left_id` and `right_id` of `page`; `selection` is the list the right box shows
  /// (shared: the list operations change it in place).
  SelectionBoxes(Page& page, int left_id, int right_id, List<std::string> selection);
  SelectionBoxes(const SelectionBoxes&) = delete;
  SelectionBoxes& operator=(const SelectionBoxes&) = delete;

  /// Attaches the left box showing `listing` and the right box showing the selection; each
  /// box's change callback records its number of selected items and re-evaluates the rules.
  /// A listing handed over with std::move is held by the page alone and goes when it ends.
  void Attach(List<std::string> listing, const EnableRule& rule = {});

  /// Select: adds the paths of the entries selected on the left that the selection lacks.
  void AddSelected();
  /// Select All: selects every entry on the left and adds their paths.
  void AddAll();
  /// Remove: takes the items selected on the right out of the selection.
  void RemoveSelected();
  /// Remove All: replaces the selection by a new empty list.
  void RemoveAll();

  /// The selection as it stands.
  const List<std::string>& Selection() const { return selection_; }
  /// Selected items of the left box, as its change callback last recorded them.
  std::size_t LeftCount() const { return left_count_; }
  /// Selected items of the right box, as its change callback last recorded them.
  std::size_t RightCount() const { return right_count_; }

 private:
  // Makes the selection the items of the right box (none selected) and runs its change
  // callback, which does nothing for an empty box: the right count then keeps its value.
  void ShowSelection();

  Page& page_;
  int left_id_;
  int right_id_;
  List<std::string> selection_;
  std::size_t left_count_ = 0;
  std::size_t right_count_ = 0;
};

}  // namespace quillet
