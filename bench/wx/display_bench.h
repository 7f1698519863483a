// Timings of the desktop display's costly widgets, measured on pages built directly from
// their templates: the file selection page's list boxes and the main file page's combo box.
#pragma once

#include <cstddef>
#include <functional>

namespace quillet {

/// Runs `bench` with the desktop toolkit started; the exit status (2 without a display).
int RunBench(const std::function<void()>& bench);

/// Fills the source box with `entries` listing entries, selects them all and shows the
/// selection of as many paths; prints each time.
void BenchListBoxes(std::size_t entries);

/// Fills the main-file combo box with `candidates` entries and opens it; prints each time.
void BenchComboBox(std::size_t candidates);

}  // namespace quillet
