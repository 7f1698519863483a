// Test support for the writers: a project record on an in-memory Windows host, and the
// lines of a file it wrote, checked for the CR LF line end and the absence of tabs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host.h"
#include "project/tquillet.h"
#include "support/memory_host.h"

namespace quillet {

class WriterTest : public testing::Test {
 protected:
  WriterTest() { host_.SetCurDir("work\\proj"); }

  /// The lines of a written file without their CR LF; a test failure when the file is
  /// missing, a line does not end with CR LF, or a tab appears.
  std::vector<std::string> Lines(const std::string& name) const {
    std::vector<std::string> lines;
    const std::optional<std::string> content = host_.FileContent(name);
    if (!content) {
      ADD_FAILURE() << name << " was not written";
      return lines;
    }
    EXPECT_EQ(content->find('\t'), std::string::npos) << name << " holds a tab";
    std::size_t start = 0;
    while (start < content->size()) {
      const std::size_t end = content->find("\r\n", start);
      if (end == std::string::npos) {
        ADD_FAILURE() << name << ": last line has no CR LF";
        break;
      }
      lines.push_back(content->substr(start, end - start));
      EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos)
          << name << ": bare CR or LF in line " << lines.size();
      start = end + 2;
    }
    return lines;
  }

  /// Line number n (1-based) of lines, or a marker text when the file is shorter.
  static std::string LineAt(const std::vector<std::string>& lines, std::size_t n) {
    return n <= lines.size() ? lines[n - 1] : "<no line " + std::to_string(n) + ">";
  }

  /// Writes a file with `write` on the record's nLinkHandle and returns its lines; for the
  /// parts of a make file that are tested apart from a whole file.
  template <class Write>
  std::vector<std::string> Section(Write write) {
    project_.nLinkHandle = CurrentHost().CreateFile("section.mak");
    write();
    EXPECT_TRUE(project_.nLinkHandle->Close().ok);
    project_.nLinkHandle.reset();
    return Lines("section.mak");
  }

  MemoryHost host_;
  ScopedHost scoped_{host_};
  TQuillet project_;
};

}  // namespace quillet
