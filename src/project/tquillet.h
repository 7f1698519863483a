// The project record: everything the wizard learns about the project, in one object
// whose members the pages read and write directly.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "host/host.h"
#include "host/list.h"
#include "host/text.h"

namespace quillet {

/// A directory macro: SRCnn or OBJ, its directory relative to the current directory
/// (empty, or ending with the path separator), and whether its definition line is written.
struct DirMacro {
  std::string name;
  std::string dir;
  bool written = false;
  bool operator==(const DirMacro&) const = default;
};

/// A suffix rule of the make file: the rule line and the command it runs.
struct Rule {
  std::string rule;
  std::string command;
  bool operator==(const Rule&) const = default;
};

class TQuillet {
 public:
  // The widths of the texts the pages edit in place (blank-padded to them).
  static constexpr std::size_t kObjWidth = 43;
  static constexpr std::size_t kUserdefWidth = 200;
  static constexpr std::size_t kUserIncludeWidth = 200;
  static constexpr std::size_t kFMCWidth = 200;
  static constexpr std::size_t kAppLibNameWidth = 20;

  /// A new record with the delivered defaults (the widths the pages edit in place).
  TQuillet();
  TQuillet(const TQuillet&) = delete;
  TQuillet& operator=(const TQuillet&) = delete;

  /// Empties the rule table, the directory macros and the four build lists.
  TQuillet& Reset();
  /// Writes the head of the make file to nLinkHandle.
  TQuillet& WriteMakeFileHeader();
  /// Fills aCommands with the suffix rules of the chosen tool chain.
  TQuillet& SetMakeCommands();
  /// Writes the make file of an application; reports whether it was written.
  FileResult WriteMakeFile();
  /// Writes the make file of a library; reports whether it was written.
  FileResult WriteLibMakeFile();

  List<Rule> aCommands;
  List<DirMacro> aMacros;
  List<std::string> aPrgs;
  List<std::string> aCs;
  List<std::string> aObjs;
  List<std::string> aObjsc;
  List<std::string> aRes;
  std::unique_ptr<OutFile> nLinkHandle;
  bool lBcc = true;
  bool lGcc = false;
  bool lVcc = false;
  bool lLibrary = false;
  bool lRecurse = false;
  bool lFwh = false;
  bool lCw = false;
  bool lKolt = false;
  bool lmini = false;
  std::string cMakefile;
  bool lExternalLib = false;
  std::string cObj;
  std::string cUserdef;
  std::string cUserInclude;
  bool lGenppo = false;
  bool lCompMod = false;
  bool lAutomemvar = false;
  bool lvarismemvar = false;
  bool ldebug = false;
  bool lSupressline = false;
  std::string StartPath;
  std::string cFMC;
  std::string cAppLibName;
  std::string cOs;
  std::string cTopfile;
  List<std::string> aOut;
  static constexpr bool lExtended = true;
};

}  // namespace quillet
