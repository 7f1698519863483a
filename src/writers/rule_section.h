// The #COMMANDS section: the suffix rules of the rule table, as both make files print them.
#pragma once

#include "host/host.h"
#include "host/list.h"
#include "project/tquillet.h"

namespace quillet {

/// Writes a line of one blank, "#COMMANDS", then for each rule its rule line, its command
/// line and a line of one blank.
void WriteRuleSection(OutFile* file, const List<Rule>& rules);

}  // namespace quillet
