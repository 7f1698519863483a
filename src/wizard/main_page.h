// The start page of the wizard and the About box shown over it.
#pragma once

namespace quillet {

/// Builds the start page, shows it modally and returns once it and every page opened
/// from it have closed.
void MAIN();

/// Shows the About box modally over the start page.
void ABOUTQUILLET();

}  // namespace quillet
