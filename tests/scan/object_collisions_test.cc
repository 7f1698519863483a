// Which sources of the build lists compile to one object file.
#include "scan/object_collisions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

using Texts = std::vector<std::string>;

// One build setup and its expected collisions. objs runs parallel to prgs and objsc to cs: the
// object at a position belongs to the source at the same position, so each pair must have equal
// length.
struct CollisionCase {
  const char* name;
  std::string os;
  Texts prgs, objs, cs, objsc;
  std::vector<ObjectCollision> expected;
};

// Collisions are looked for across both pairs of lists together. In the third case b.prg and
// src\b.c meet in obj\b.obj, with the .prg source named first. When only letter case differs, the
// object keeps the spelling of its first source, obj\Main.obj.
TEST(CollidingObjects, SourcesSharingAnObjectInEitherList) {
  const CollisionCase cases[] = {
      {"none",
       "Win32",
       {"a.prg", "b.prg"},
       {"obj\\a.obj", "obj\\b.obj"},
       {"c.c"},
       {"obj\\c.obj"},
       {}},
      {"one list",
       "Win32",
       {"a.prg", "src\\a.prg", "b.prg"},
       {"obj\\a.obj", "obj\\a.obj", "obj\\b.obj"},
       {},
       {},
       {{"obj\\a.obj", {"a.prg", "src\\a.prg"}}}},
      {"both lists, in the order of their first source",
       "Win32",
       {"b.prg", "x.prg"},
       {"obj\\b.obj", "obj\\x.obj"},
       {"src\\b.c", "x.c"},
       {"obj\\b.obj", "obj\\x.obj"},
       {{"obj\\b.obj", {"b.prg", "src\\b.c"}}, {"obj\\x.obj", {"x.prg", "x.c"}}}},
      {"letter case ignored for Windows",
       "Win32",
       {"Main.prg", "src\\main.prg"},
       {"obj\\Main.obj", "obj\\main.obj"},
       {},
       {},
       {{"obj\\Main.obj", {"Main.prg", "src\\main.prg"}}}},
      {"letter case counts for Linux",
       "Linux",
       {"Main.prg", "src/main.prg"},
       {"obj/Main.o", "obj/main.o"},
       {},
       {},
       {}},
  };
  for (const CollisionCase& c : cases) {
    TQuillet project;
    // The project's target system decides whether letter case counts; the test sets up no host.
    project.cOs = c.os;
    project.aPrgs = List<std::string>(Texts(c.prgs));
    project.aObjs = List<std::string>(Texts(c.objs));
    project.aCs = List<std::string>(Texts(c.cs));
    project.aObjsc = List<std::string>(Texts(c.objsc));
    EXPECT_EQ(CollidingObjects(project), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace quillet
