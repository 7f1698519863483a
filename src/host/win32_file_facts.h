// What the Windows host tells about a file a write aims at: where the name leads, which file is
// there, and its bytes.
#pragma once

#include <string>

#include "host/host.h"

namespace quillet {

/// The whole path a write of `name` reaches: the name as Windows takes it (whole, without
/// trailing dots and blanks), and for an existing file the path the system opens it by, links
/// followed.
std::wstring Win32ReachedPath(const std::wstring& name);

/// "volume serial:file id" of the existing file `name` reaches; empty when there is none.
std::string Win32FileIdentity(const std::wstring& name);

/// The number of links of the existing file `name`; 0 when there is none.
unsigned Win32FileLinkCount(const std::wstring& name);

/// The whole file `name`.
FileBytes Win32ReadWholeFile(const std::wstring& name);

}  // namespace quillet
