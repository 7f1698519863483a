// The Windows API for the Win32 files of the program. Every Win32 source includes <windows.h>
// through this header and nothing else does, so that its function-name macros cannot rename
// methods of ours: CreateFile would otherwise become CreateFileW in some files and not in
// others. No header of the program's own interfaces includes this one.
#pragma once

#include <windows.h>

#undef CreateFile
#undef DrawText
#undef GetObject
#undef LoadString
