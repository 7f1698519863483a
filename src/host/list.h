// Shared lists: the handle type every list of the system is held in.
//
// A List is a handle to one shared sequence. Copying a List copies the handle,
// so every holder sees sorting, appending and deleting done through any other
// holder; only Clone() makes an independent copy. Positions are counted from 1
// in the list services (At, DeleteAt, InsertAt, CopyInto); operator[] and the
// iterators are the 0-based C++ view of the same elements. An "empty place"
// (left by DeleteAt, opened by InsertAt or Resize) holds a value-initialised T.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace quillet {

template <class T>
class List {
 public:
  using value_type = T;

  /// A new, empty list.
  List() : items_(std::make_shared<std::vector<T>>()) {}
  /// A new list holding the given elements.
  List(std::initializer_list<T> init) : items_(std::make_shared<std::vector<T>>(init)) {}
  /// A new list taking over the given elements.
  explicit List(std::vector<T> items)
      : items_(std::make_shared<std::vector<T>>(std::move(items))) {}

  /// An independent copy; nested lists are cloned as well.
  List Clone() const {
    List copy;
    copy.items_->reserve(items_->size());
    for (const T& item : *items_) copy.items_->push_back(CloneItem(item));
    return copy;
  }

  /// True when both handles name the same shared list.
  bool SameAs(const List& other) const { return items_ == other.items_; }

  /// Number of places, empty ones included.
  std::size_t Len() const { return items_->size(); }
  /// True for a list without places.
  bool Empty() const { return items_->empty(); }

  /// The element at 1-based position pos (pos must be 1..Len()).
  T& At(std::size_t pos) const { return (*items_)[pos - 1]; }
  /// The element at 0-based index i.
  T& operator[](std::size_t i) const { return (*items_)[i]; }

  /// Adds one element at the end.
  void Append(T value) const { items_->push_back(std::move(value)); }
  /// Removes every element.
  void Clear() const { items_->clear(); }

  /// Makes the list n places long: new places are empty, a negative n counts as 0.
  void Resize(long n) const { items_->resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }

  /// Removes the element at pos; the rest moves forward and the last place becomes empty.
  /// Nothing happens for pos 0 or beyond the end.
  void DeleteAt(std::size_t pos) const {
    if (pos == 0 || pos > items_->size()) return;
    items_->erase(items_->begin() + static_cast<std::ptrdiff_t>(pos - 1));
    items_->push_back(T{});
  }

  /// Opens an empty place at pos; the rest moves back and the last element is lost.
  /// Nothing happens for pos 0 or beyond the end.
  void InsertAt(std::size_t pos) const {
    if (pos == 0 || pos > items_->size()) return;
    items_->pop_back();
    items_->insert(items_->begin() + static_cast<std::ptrdiff_t>(pos - 1), T{});
  }

  /// Replaces the whole content with the given elements (the list stays the same list).
  void Assign(std::vector<T> items) const { *items_ = std::move(items); }

  /// The elements as a C++ vector (the shared storage itself).
  std::vector<T>& Items() const { return *items_; }

  auto begin() const { return items_->begin(); }
  auto end() const { return items_->end(); }

 private:
  template <class U>
  static U CloneItem(const U& item) {
    return item;
  }
  template <class U>
  static List<U> CloneItem(const List<U>& item) {
    return item.Clone();
  }

  std::shared_ptr<std::vector<T>> items_;
};

/// Position of the first element for which test(element, position) is true, 0 when none.
template <class T>
std::size_t ScanByTest(const List<T>& list,
                       const std::function<bool(const T&, std::size_t)>& test) {
  for (std::size_t pos = 1; pos <= list.Len(); ++pos) {
    if (test(list.At(pos), pos)) return pos;
  }
  return 0;
}

/// Calls action(element, position) for positions 1 to the length the list had at the start.
template <class T>
void ForEach(const List<T>& list, const std::function<void(T&, std::size_t)>& action) {
  const std::size_t len = list.Len();
  for (std::size_t pos = 1; pos <= len && pos <= list.Len(); ++pos) action(list.At(pos), pos);
}

/// Copies source's elements into target's places from position `from` on, as far as the
/// target reaches; the target does not grow.
template <class T>
void CopyInto(const List<T>& source, const List<T>& target, std::size_t from) {
  if (from == 0) from = 1;
  for (std::size_t i = 0; i < source.Len() && from + i <= target.Len(); ++i) {
    target.At(from + i) = source[i];
  }
}

}  // namespace quillet
