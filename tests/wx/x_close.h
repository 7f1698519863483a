// Closing a window the way a window manager does when the user clicks its close box.
#pragma once

namespace quillet {

/// Sends window `window` the WM_DELETE_WINDOW request; false when the X server is unreachable.
bool AskToClose(unsigned long window);

}  // namespace quillet
