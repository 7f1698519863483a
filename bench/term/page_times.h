// Draw and resize times of every page of the wizard on the terminal, each page as the wizard
// builds it (its texts, its lists), drawn and laid out again at the sizes users have.
#pragma once

namespace quillet {

/// Runs the wizard from its start page to the main file page on the current terminal, timing
/// `rounds` draws and `rounds` resizes (80x24, 100x30, 120x40 in turn) of each page; writes a
/// line a page to file descriptor `report`.
void PageTimes(int rounds, int report);

}  // namespace quillet
