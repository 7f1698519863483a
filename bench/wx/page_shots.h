// Pictures of every page of the wizard, taken while a scripted user walks through it on a
// small project made for the purpose.
#pragma once

#include <string>

namespace quillet {

/// Walks the application and the library wizard and writes one PNG per page into `dir`;
/// the exit status.
int TakePageShots(const std::string& dir);

}  // namespace quillet
