// Prev/Next round trips between the initial options page and the compiler options page in
// one run of the wizard: each page opens inside the action of the page before it, so the
// chain nests one page deeper with every step.
#pragma once

namespace quillet {

/// Makes `rounds` round trips and prints the open times of the first and the last pages,
/// the nesting depth reached and the stack each page takes; the exit status.
int BenchNavigation(int rounds);

}  // namespace quillet
