// The console of a Windows program that has windows of its own: messages of the command-line
// forms (--help, --version, --replay) go to the console it was started from.
#pragma once

namespace quillet {

/// Connects standard output and error to the parent's console when the program was started
/// from one and they lead nowhere yet; redirected handles (a file, a pipe) stay as they are.
void ConnectParentConsole();

}  // namespace quillet
