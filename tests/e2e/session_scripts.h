// Pieces of session scripts that many runs share: the way through the first pages to a page
// under test, and the usual way out.
#pragma once

#include <string>

namespace quillet {

// Start page to the initial options page of an application.
inline const std::string kToInitOptions = R"(page 500
option 506
click 515
page 4754
)";

// Start page to the initial options page of a library (task 1 is preselected).
inline const std::string kToLibraryInitOptions = R"(page 500
click 515
page 4754
)";

// Start page to the compiler options page of an application with make file proj.bc, files of
// the subdirectories listed and FWH chosen.
inline const std::string kToFwhApplicationOptions = kToInitOptions + R"(type 4755 proj
check 4758
check 4767
click 106
page WIZARD2
)";

// Start page to the file selection page of an application named Demo, Borland C++, files of
// the subdirectories listed, make file proj.bc.
inline const std::string kToApplicationFiles = kToInitOptions + R"(type 4755 proj
check 4758
click 106
page WIZARD2
type 4871 Demo
click 120
page 1451
)";

// The same with gcc for Win32, make file proj.gc.
inline const std::string kToGccApplicationFiles = kToInitOptions + R"(type 4755 proj
check 4758
option 4766
click 106
page WIZARD2
click 120
page 1451
)";

// From an application's file selection page on to its main file page.
inline const std::string kNextToMainFile = R"(click 1549
page 2
)";

// From the compiler options page of an application through its file selection page (no file
// chosen) to the main file page.
inline const std::string kOptionsToMainFile = "click 120\npage 1451\n" + kNextToMainFile;

// On the main file page: resource scripts on, then XP style.
inline const std::string kXpStyle = R"(check 5002
check 5003
)";

// Done on a file selection or main file page: the make file is written.
inline const std::string kDone = "click 1548\n";

}  // namespace quillet
