// The file-list sections of both make files: OBJFILES, PRGFILES, OBJCFILES and CFILES.
#pragma once

#include <string>

#include "host/list.h"
#include "project/tquillet.h"
#include "writers/dir_index.h"

namespace quillet {

/// One file-list section: its macro, the build list it prints, what follows " =" when the
/// list is empty, and the text after the last entry.
struct FileListSection {
  const char* macro;
  List<std::string> TQuillet::*list;
  const char* empty_rest;
  const char* tail;
};

/// The four sections in the order both make files write them.
inline constexpr FileListSection kObjFilesSection{"OBJFILES", &TQuillet::aObjs, " $(OB) ",
                                                  " $(OB) "};
inline constexpr FileListSection kPrgFilesSection{"PRGFILES", &TQuillet::aPrgs, " $(PS)",
                                                  " $(PS) "};
inline constexpr FileListSection kObjCFilesSection{"OBJCFILES", &TQuillet::aObjsc, " $(OB) ",
                                                   " $(OB) "};
inline constexpr FileListSection kCFilesSection{"CFILES", &TQuillet::aCs, " $(CF)", " $(CF) "};

/// Writes one section to nLinkHandle: ten trimmed entries to a line, every line but the
/// last ending with " //". With the make file's directory index, the entries get their macros
/// first: each as it is written when its list is pending there, else every pending list at once.
void WriteFileList(TQuillet& project, const FileListSection& section, DirIndex* index = nullptr);

}  // namespace quillet
