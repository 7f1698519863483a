// The start page of the wizard and the About box shown over it.
#pragma once

namespace quillet {

/// Runs the wizard: the start page and every page that follows it, one after the other;
/// returns once the last of them has ended.
void MAIN();

/// Shows the start page modally and returns once it has ended; a page after it is named
/// to the page chain that MAIN runs.
void ShowStartPage();

/// Shows the About box modally over the start page.
void ABOUTQUILLET();

}  // namespace quillet
