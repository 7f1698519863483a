// The notice that tells the user which paths a listing left out because their names cannot
// stand in a make file.
#pragma once

#include <string>
#include <vector>

namespace quillet {

/// The notice's text: one line that says why, then one line per path, control characters
/// shown escaped.
std::string LeftOutNotice(const std::vector<std::string>& paths);

}  // namespace quillet
