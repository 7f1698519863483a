// The program's command line: the options it knows, read into one record, and the help that
// lists them. Every option is one line of the table in command_line.cc.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace quillet {

/// What the command line asks for; an option not given keeps its default.
struct CommandLine {
  bool help = false;
  bool version = false;
  bool terminal = false;
  std::optional<std::string> record_file;
  std::optional<std::string> replay_file;
};

/// The command line read, or why it cannot be (`error`, without the program's name, as
/// "unknown option '--bogus'").
struct ParsedCommandLine {
  CommandLine line;
  std::string error;
  bool ok() const { return error.empty(); }
};

/// Reads the arguments `argv[1]` to `argv[argc - 1]`. An option is named whole (no
/// abbreviations); one that takes a value has it as the next argument or after '='.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

/// Why the options of `line` cannot be used together; empty when they can.
std::string CombinationProblem(const CommandLine& line);

/// Writes the help: the usage, what the program does and each option of this build, in lines
/// of at most 80 columns.
void PrintHelp(std::ostream& out);

}  // namespace quillet
