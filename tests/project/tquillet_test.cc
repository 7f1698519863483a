// The project record's defaults and its reset.
#include "project/tquillet.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

TEST(TQuilletTest, NewGivesTheFieldWidthsThePagesEdit) {
  TQuillet project;
  EXPECT_EQ(project.cObj, "obj" + std::string(40, ' '));
  EXPECT_EQ(project.cUserdef, std::string(200, ' '));
  EXPECT_EQ(project.cUserInclude, std::string(200, ' '));
  EXPECT_EQ(project.cFMC, std::string(200, ' '));
  EXPECT_EQ(project.cAppLibName, std::string(20, ' '));
  EXPECT_TRUE(project.lBcc);
  EXPECT_FALSE(project.lGcc || project.lVcc);
  EXPECT_EQ(project.cMakefile, "");
}

TEST(TQuilletTest, ResetEmptiesTheSharedListsInPlace) {
  TQuillet project;
  const List<std::string> prgs = project.aPrgs;  // another holder of the same list
  project.aPrgs.Append("a.prg");
  project.aCs.Append("b.c");
  project.aObjs.Append("a.obj");
  project.aObjsc.Append("b.obj");
  project.aMacros.Append({"SRC01", "", false});
  project.aCommands.Append({".c.obj:", "cc"});
  project.aRes.Append("a.rc");
  project.Reset();
  EXPECT_TRUE(prgs.Empty());
  EXPECT_TRUE(project.aCs.Empty() && project.aObjs.Empty() && project.aObjsc.Empty());
  EXPECT_TRUE(project.aMacros.Empty() && project.aCommands.Empty());
  EXPECT_EQ(project.aRes.Len(), 1u);  // the resource scripts are not part of the reset
}

}  // namespace
}  // namespace quillet
