/*
 * Photographs a window by polling: TakeScreenshot runs the toolkit's pending events, has Capture
 * grab the window's area from the root window, and compares each picture with the one before.
 * Capture goes through a shell command and the file at `path`, so each round overwrites that file
 * and the last capture stays there. A failed capture ends the wait at once, while an undrawn or
 * changing window is tried again until the deadline.
 */
#include "screenshot.h"

#include <wx/app.h>
#include <wx/window.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace quillet {
namespace {

// The root window's pixels in `area`, saved as `path` and read back; nothing on failure.
std::optional<wxImage> Capture(const wxRect& area, const std::string& path) {
  // An area 300 wide and 80 high at (10, 20) gives "300x80+10+20". `path` stands in single quotes,
  // so it must not contain one itself.
  const std::string command = "import -window root -crop " + std::to_string(area.width) + "x" +
                              std::to_string(area.height) + "+" + std::to_string(area.x) + "+" +
                              std::to_string(area.y) + " +repage '" + path + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  wxImage image;
  if (!image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) return std::nullopt;
  return image;
}

bool SamePixels(const wxImage& a, const wxImage& b) {
  if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) return false;
  // wxImage keeps three bytes per pixel, red, green and blue; alpha lies apart and is not
  // compared.
  const std::size_t bytes = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3;
  return std::equal(a.GetData(), a.GetData() + bytes, b.GetData());
}

// A window that has been drawn shows more than its ground: borders, texts, marks.
bool ShowsSomething(const wxImage& image) {
  std::set<std::uint32_t> colours;
  const unsigned char* p = image.GetData();
  const std::size_t pixels = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
  // Stops at the third colour, so a drawn window seldom needs a full scan.
  for (std::size_t i = 0; i < pixels && colours.size() < 3; ++i, p += 3) {
    colours.insert(std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
  }
  return colours.size() >= 3;
}

}  // namespace

std::optional<wxImage> TakeScreenshot(wxWindow& window, const std::string& path, std::string& error,
                                      int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  std::optional<wxImage> last;
  while (std::chrono::steady_clock::now() < deadline) {
    // Painting happens in this same thread: without the yield the window would never draw itself.
    wxTheApp->Yield(false);
    if (!window.IsShownOnScreen()) continue;
    const wxRect area(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize());
    std::optional<wxImage> shot = Capture(area, path);
    if (!shot) {
      error = "import could not capture the screen";
      return std::nullopt;
    }
    // Two equal captures of a drawn window: the toolkit has finished painting it.
    if (last && SamePixels(*last, *shot) && ShowsSomething(*shot)) return shot;
    last = std::move(shot);
  }
  error = "the window was not drawn within " + std::to_string(seconds) + " s";
  return std::nullopt;
}

}  // namespace quillet
