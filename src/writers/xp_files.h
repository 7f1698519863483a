// The Windows XP visual-style files: the application manifest and the resource script that
// embeds it as the application's manifest resource.
#pragma once

#include "host/host.h"
#include "project/tquillet.h"

namespace quillet {

/// Writes tmpwinxp.rc, the one-line script that embeds WindowsXP.Manifest (resource 1,
/// type 24); reports whether it was written.
FileResult SETUPXPRC();

/// Writes WindowsXP.Manifest for the application named by cAppLibName; reports whether it
/// was written.
FileResult SETWINXPMANIFEST(const TQuillet& project);

}  // namespace quillet
