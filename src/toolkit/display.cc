// The process-wide current display and its scoped override.
#include "toolkit/display.h"

#include <stdexcept>

namespace quillet {
namespace {

// The display set by the innermost ScopedDisplay; null until the program sets one.
Display* g_current_display = nullptr;

}  // namespace

Display& CurrentDisplay() {
  if (g_current_display == nullptr) throw std::logic_error("no display is set to show pages");
  return *g_current_display;
}

ScopedDisplay::ScopedDisplay(Display& display) : previous_(g_current_display) {
  g_current_display = &display;
}

ScopedDisplay::~ScopedDisplay() {
  g_current_display = previous_;
}

}  // namespace quillet
