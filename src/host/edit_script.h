// A shortest edit script between the lines of two texts, as `diff` finds it: lines that the
// other text has no like of left out of the search, Myers' algorithm in linear space with the
// common ends taken off first, and runs of changes then slid to where `diff` puts them.
#pragma once

#include <string_view>
#include <vector>

namespace quillet {

/// Marks, for each line of a and of b, whether the edit script deletes or inserts it.
class EditScript {
 public:
  /// The script that turns the lines `a` into the lines `b`.
  EditScript(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b);
  /// True when line `x` (from 0) of a is deleted.
  bool Deleted(long x) const { return deleted_[x + 1] != 0; }
  /// True when line `y` (from 0) of b is inserted.
  bool Inserted(long y) const { return inserted_[y + 1] != 0; }

 private:
  void Number(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b);
  static void Keep(const std::vector<long>& lines, const std::vector<long>& other,
                   std::vector<char>& changed, std::vector<long>& kept);
  static void KeepRunEnds(std::vector<char>& out, long& i);
  void Compare(long a_lo, long a_hi, long b_lo, long b_hi);
  void Middle(long a_lo, long a_hi, long b_lo, long b_hi, long& x_mid, long& y_mid);
  static void Shift(const std::vector<long>& lines, std::vector<char>& changed_marks,
                    const std::vector<char>& other_marks);

  long n_;
  long m_;
  std::vector<long> a_;       // the line numbers of a
  std::vector<long> b_;       // and of b
  std::vector<long> kept_a_;  // the positions in a of the lines the search sees
  std::vector<long> kept_b_;  // and in b
  std::vector<long> xs_;      // the numbers of the kept lines of a
  std::vector<long> ys_;      // and of b
  // One place more at either end: no change stands before the first line or after the last.
  std::vector<char> deleted_;
  std::vector<char> inserted_;
  std::vector<long> forward_;
  std::vector<long> backward_;
  long offset_ = 0;
};

}  // namespace quillet
