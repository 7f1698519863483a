// The host of the system the program was built for: each platform's host files define it.
#pragma once

#include "host/host.h"

namespace quillet {

/// The process-wide host of this system (the POSIX host on Linux, the Win32 host on Windows).
Host& SystemHost();

}  // namespace quillet
