// The make file written again, compared with the make file read as its bytes come, so that
// proving a large make file keeps no second copy of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/host.h"

namespace quillet {

/// Compares the bytes written with `original` (which must outlive it) as they come. Nothing
/// is kept while they agree; from the first byte where they part, the bytes written are kept
/// from the start of that line on, so that the lines from there can be told apart.
class RewriteComparison {
 public:
  explicit RewriteComparison(std::string_view original) : original_(original) {}

  /// Starts again for a new file: nothing written yet.
  void Restart();
  /// Compares the next bytes written.
  void Add(std::string_view text);
  /// True when the bytes written are the original's, all of them.
  bool Same() const { return !parted_ && same_ == original_.size(); }
  /// The lines (CR LF ended) that both texts have before the line where they part.
  std::size_t LinesBefore();
  /// The bytes written from the start of the line where the texts part on.
  std::string_view WrittenTail();

 private:
  // Notes that the texts part after the same_ bytes that agree; `rest` was written there.
  void Part(std::string_view rest);

  std::string_view original_;
  std::size_t same_ = 0;  // the bytes written so far that agree with the original's
  bool parted_ = false;
  std::size_t lines_before_ = 0;
  std::string tail_;
};

/// A file whose bytes go to a comparison.
class ComparingFile : public OutFile {
 public:
  explicit ComparingFile(RewriteComparison& comparison) : comparison_(comparison) {}
  void Write(std::string_view text) override { comparison_.Add(text); }
  FileResult Prepare() override { return {}; }
  FileResult Commit() override { return {}; }
  void Discard() override {}

 private:
  RewriteComparison& comparison_;
};

}  // namespace quillet
