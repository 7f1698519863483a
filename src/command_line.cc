#include "command_line.h"

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string_view>

#include "host/text.h"

namespace quillet {
namespace {

// One option: its name, what it sets in the record, and its line in the help.
struct Option {
  std::string_view name;                                     // "--record"
  std::string_view value_name;                               // "FILE"; empty for a switch
  bool CommandLine::*flag = nullptr;                         // what a switch turns on
  std::optional<std::string> CommandLine::*value = nullptr;  // where a value goes
  std::string_view help;                                     // one sentence, wrapped to fit
  std::string_view alias;                                    // a short name ("-h"), or empty
};

// An option without a value that turns `flag` on.
constexpr Option Switch(std::string_view name, bool CommandLine::*flag, std::string_view help,
                        std::string_view alias = {}) {
  return Option{name, {}, flag, nullptr, help, alias};
}

// An option that takes a value, shown in the help as `value_name`, and stores it in `value`.
constexpr Option WithValue(std::string_view name, std::string_view value_name,
                           std::optional<std::string> CommandLine::*value, std::string_view help) {
  return Option{name, value_name, nullptr, value, help, {}};
}

// The options, in the order of the help. A build offers only what it can do.
constexpr Option kOptions[] = {
#ifdef QUILLET_WITH_TERMINAL
    Switch("--terminal", &CommandLine::terminal,
           "run the wizard in the terminal, even where a desktop is"),
#endif
    WithValue("--record", "FILE", &CommandLine::record_file,
              "run the wizard and write the user's actions to the session script FILE, which "
              "--replay repeats"),
    WithValue("--replay", "FILE", &CommandLine::replay_file,
              "run the wizard, taking the user's actions from the session script FILE"),
    Switch("--help", &CommandLine::help, "show this help and exit", "-h"),
    Switch("--version", &CommandLine::version, "show the version and exit"),
};

// What the program does, after the usage line.
constexpr std::string_view kAbout =
    "Writes make files for Velmor xBase projects, starting in the current directory.\n"
#if defined(_WIN32)
    "Without options the wizard runs in windows.\n";
#elif defined(QUILLET_WITH_TERMINAL)
    "Without options the wizard runs in windows on the desktop, or in the terminal\n"
    "where there is no desktop (it needs at least 80x24 cells).\n";
#else
    "Without options the wizard runs in windows on the desktop.\n";
#endif

constexpr std::size_t kHelpWidth = 80;

const Option* FindOption(std::string_view name) {
  for (const Option& option : kOptions) {
    if (name == option.name || (!option.alias.empty() && name == option.alias)) return &option;
  }
  return nullptr;
}

// True for an argument that is an option rather than the value of the one before it.
bool IsOptionWord(std::string_view arg) {
  return arg.size() > 1 && arg[0] == '-';
}

// The option's name as the help lists it: "--help, -h", "--record FILE".
std::string HelpName(const Option& option) {
  std::string name(option.name);
  if (!option.alias.empty()) name.append(", ").append(option.alias);
  if (!option.value_name.empty()) name.append(" ").append(option.value_name);
  return name;
}

// Writes `text` from column `indent`, where the output stands, in lines of at most kHelpWidth
// columns, each further line after `indent` blanks.
void WriteWrapped(std::ostream& out, std::string_view text, std::size_t indent) {
  std::size_t column = indent;
  bool line_empty = true;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line_empty && column + 1 + word.size() > kHelpWidth) {
      out << '\n' << std::string(indent, ' ');
      column = indent;
      line_empty = true;
    }
    if (!line_empty) {
      out << ' ';
      ++column;
    }
    out << word;
    column += word.size();
    line_empty = false;
  }
  out << '\n';
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  ParsedCommandLine parsed;
  const auto fail = [&parsed](std::string error) {
    parsed.error = std::move(error);
    return parsed;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!IsOptionWord(arg)) return fail("unexpected argument '" + EscapedControls(arg) + "'");
    const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
    const std::string_view name = arg.substr(0, equals);
    const Option* option = FindOption(name);
    if (option == nullptr) return fail("unknown option '" + EscapedControls(name) + "'");
    if (option->flag != nullptr) {
      if (equals != std::string_view::npos) return fail(std::string(name) + " takes no value");
      parsed.line.*(option->flag) = true;
      continue;
    }
    std::optional<std::string>& value = parsed.line.*(option->value);
    if (value) return fail(std::string(name) + " is given twice");
    std::string_view given;
    if (equals != std::string_view::npos) {
      given = arg.substr(equals + 1);
    } else if (i + 1 < argc && !IsOptionWord(argv[i + 1])) {
      given = argv[++i];
    }
    if (given.empty())
      return fail(std::string(name) + " needs a " + std::string(option->value_name));
    value = std::string(given);
  }
  return parsed;
}

std::string CombinationProblem(const CommandLine& line) {
  if (line.replay_file && line.terminal) return "--replay cannot be used with --terminal";
  if (line.replay_file && line.record_file) return "--replay cannot be used with --record";
  return {};
}

void PrintHelp(std::ostream& out) {
  out << "Usage: quillet [OPTION]...\n" << kAbout << '\n';
  std::size_t name_width = 0;
  for (const Option& option : kOptions) name_width = std::max(name_width, HelpName(option).size());
  // A name too long for the column has its text on the next line.
  constexpr std::size_t kMaxNameWidth = 24;
  const std::size_t indent = 2 + std::min(name_width, kMaxNameWidth) + 2;
  for (const Option& option : kOptions) {
    const std::string name = HelpName(option);
    out << "  " << name;
    if (name.size() > kMaxNameWidth) {
      out << '\n' << std::string(indent, ' ');
    } else {
      out << std::string(indent - 2 - name.size(), ' ');
    }
    WriteWrapped(out, option.help, indent);
  }
}

}  // namespace quillet
