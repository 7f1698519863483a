// Whether the captions of a page's window are shown whole: each one measured in its widget's
// font against the widget, which lies where the template puts it.
#pragma once

#include <string>
#include <vector>

namespace quillet {

class Page;
class PageWindow;

/// One line per caption that does not fit its widget: the control, its text and the sizes;
/// empty when every caption of the page is shown whole, neither clipped nor shortened.
std::vector<std::string> ClippedTexts(const Page& page, PageWindow& window);

}  // namespace quillet
