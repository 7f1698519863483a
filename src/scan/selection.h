// The selection operations of the file pages: adding the files of chosen listing entries to a
// selection and taking chosen paths out of it. The selection is changed in place, so every
// holder of the list sees the change.
#pragma once

#include <string>

#include "host/list.h"

namespace quillet {

/// Appends the path of each entry (EntryPath), in order, unless the selection already holds
/// exactly that path.
void ADDFILES(const List<std::string>& entries, const List<std::string>& selection);
/// The add-all button's operation, once every entry of the box is selected: as ADDFILES.
void ADDALLFILES(const List<std::string>& entries, const List<std::string>& selection);
/// Takes out of the selection, for each chosen item text in order, the first element exactly
/// equal to it; returns the selection.
const List<std::string>& REMOVEITEMS(const List<std::string>& selection,
                                     const List<std::string>& chosen);

}  // namespace quillet
