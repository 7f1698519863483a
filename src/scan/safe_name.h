// Which file and directory names the wizard offers: only names that stand in a make file as
// one plain word, whatever the make tool, the shell or the linker's response file make of it.
#pragma once

#include <string_view>

#include "host/host.h"

namespace quillet {

/// True for a name made of letters, digits, bytes of 128 and above and ". _ - ~ @ =", with
/// none of "- ~ @" first; every other name is left out of the walk and of the listings.
bool IsSafeName(std::string_view name);

/// True when the entry's name is safe (IsSafeName) and reaches the entry on its host: a name
/// that the host keeps for a device, say, cannot stand in a make file either.
bool IsSafeEntry(const DirEntry& entry);

}  // namespace quillet
