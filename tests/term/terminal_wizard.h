// What the terminal tests share: a project tree, the pages' titles as the terminal shows them,
// and a fixture that starts the real program in a tmux pane on that tree.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "support/temp_dir.h"
#include "tmux_pane.h"

namespace quillet {

/// A project tree: sources at the top and in lib/, resource scripts at the top and in res/.
/// caf\xE7.prg has a name that is not UTF-8; it comes first in the source listing.
extern const std::set<std::string> kTreeFiles;

/// Writes the files of kTreeFiles into `tree`.
void MakeTree(const TempDir& tree);

// The pages' titles as the terminal shows them.
inline constexpr char kStartTitle[] = " Quillet para Windows ";
inline constexpr char kInitTitle[] = "iniciais ";
inline constexpr char kOptionsTitle[] = " Opções do Velmor e Paths ";
inline constexpr char kFilesTitle[] = " Select Files ";
inline constexpr char kMainFileLabel[] = "Selecione Arq";

class TerminalWizard : public ::testing::Test {
 protected:
  TerminalWizard() { MakeTree(tree_); }

  /// Starts quillet --terminal with `args` in the test's tree.
  std::unique_ptr<TmuxPane> Start(int cols, int rows, const std::string& args = "") const;
  /// Replays `script` on a fresh tree: it ends with status 0 and writes what the terminal run
  /// wrote into the test's tree, byte for byte.
  void ExpectReplayWritesTheSame(const std::string& script) const;

  TempDir tree_;
  TempDir logs_;
};

}  // namespace quillet
