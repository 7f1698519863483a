// Screenshots of real windows, taken from the X server the way a user sees them.
#pragma once

#include <wx/image.h>

#include <optional>
#include <string>

class wxWindow;

namespace quillet {

/// What the screen shows of the client area of `window`, saved as the PNG file `path`, taken
/// once the window has been drawn and holds still. Nothing, and the reason in `error`, when
/// that does not happen within `seconds`.
std::optional<wxImage> TakeScreenshot(wxWindow& window, const std::string& path, std::string& error,
                                      int seconds = 10);

}  // namespace quillet
