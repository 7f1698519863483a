// The #COMMANDS section of the make files.
#include "writers/rule_section.h"

#include "writers/make_file_out.h"

namespace quillet {

void WriteRuleSection(OutFile* file, const List<Rule>& rules) {
  PutLines(file, {" ", "#COMMANDS"});
  for (const Rule& rule : rules) PutLines(file, {rule.rule, rule.command, " "});
}

}  // namespace quillet
