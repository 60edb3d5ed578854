// What a commit writes last: a whole small file at once
// (DosWriteFileAtomically) and the flush of a file system (DosSyncFileSystem).
#include "dos/dos.hpp"

#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

using testsupport::ScopedEnv;
using testsupport::TempTree;

namespace {

// The count of 10 keeps the terminating zero in the string: nine characters and one zero byte.
// Built from the literal alone it would stop at nine, and comparing it with the file read back
// would no longer show that the zero was written too.
const std::string kContent("D:\\BACKUP", 10);  // the path and its zero

TEST(WriteFileAtomically, WritesTheWholeFileAndItsAttributes)
{
  TempTree tree;
  EXPECT_EQ(DosWriteFileAtomically(tree.onDriveC("new.PAR").c_str(), kContent.data(), 10, FILE_READONLY | FILE_HIDDEN),
            NO_ERROR);
  EXPECT_EQ(tree.readFile("new.PAR"), kContent);
  EXPECT_EQ(tree.mode("new.PAR") & 0222, 0u);

  tree.writeFile("old.PAR", "the old one");
  // A mode other than the usual 0644 shows where the result's bits come from: 0640 without 0222 is
  // 0440, while a file made afresh as 0644 would end as 0444.
  tree.setMode("old.PAR", 0640);
  EXPECT_EQ(DosWriteFileAtomically(tree.onDriveC("old.PAR").c_str(), kContent.data(), 10, FILE_READONLY), NO_ERROR);
  EXPECT_EQ(tree.readFile("old.PAR"), kContent);
  EXPECT_EQ(tree.mode("old.PAR"), 0440u) << "the old bits without the write bits";

  tree.writeFile("plain", "plain");
  // A null pointer is accepted when the length is 0 and empties the file; with a length of 1 it is
  // refused, as the next test shows.
  EXPECT_EQ(DosWriteFileAtomically(tree.onDriveC("plain").c_str(), nullptr, 0, FILE_NORMAL), NO_ERROR);
  EXPECT_EQ(tree.readFile("plain"), "");
  EXPECT_EQ(tree.mode("plain"), 0644u);
  EXPECT_EQ(tree.names(), (std::vector<std::string>{"new.PAR", "old.PAR", "plain"})) << "no temporary file left";
}

TEST(WriteFileAtomically, RefusalsChangeNothing)
{
  TempTree tree;
  tree.writeFile("readonly", "kept");
  tree.makeReadOnly("readonly");
  tree.makeDir("directory");
  tree.writeFile("linked", "kept too");
  // The link's target gets a content of its own, so that both ways of going wrong show up: writing
  // through the link changes "linked", and nothing else here would reveal that.
  tree.makeLink("link", tree.path("linked"));
  struct Case {
    std::string path;
    APIRET rc;
  } cases[] = {
      {tree.onDriveC("readonly"), ERROR_ACCESS_DENIED},
      {tree.onDriveC("directory"), ERROR_ACCESS_DENIED},
      {tree.onDriveC("link"), ERROR_ACCESS_DENIED},
      {tree.onDriveC("nodir\\file"), ERROR_PATH_NOT_FOUND},
      {"Q:\\file", ERROR_INVALID_DRIVE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DosWriteFileAtomically(c.path.c_str(), kContent.data(), 10, FILE_READONLY), c.rc) << c.path;
  EXPECT_EQ(DosWriteFileAtomically(nullptr, kContent.data(), 10, 0), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosWriteFileAtomically(tree.onDriveC("x").c_str(), nullptr, 1, 0), ERROR_INVALID_PARAMETER);
  // The three calls above and here fail on their arguments alone. None may create "x", which the
  // list of names at the end proves.
  EXPECT_EQ(DosWriteFileAtomically(tree.onDriveC("x").c_str(), "x", 1, FILE_DIRECTORY), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(tree.readFile("readonly"), "kept");
  EXPECT_EQ(tree.readFile("linked"), "kept too");
  EXPECT_EQ(tree.names(), (std::vector<std::string>{"directory", "link", "linked", "readonly"}));
}

TEST(SyncFileSystem, FlushesTheFileSystemOfAPathOrOfItsNearestAncestor)
{
  TempTree tree;
  tree.writeFile("dir/file", "data");
  // D gets a directory that exists and E one that is never made, so the two drives differ only in
  // whether their root is there.
  ScopedEnv drives("MIRELKAN_DRIVES", ("D=" + tree.path("dir") + ",E=" + tree.path("gone")).c_str(),
                   dos::reloadDriveMap);
  EXPECT_EQ(DosSyncFileSystem(tree.onDriveC("dir").c_str()), NO_ERROR);
  EXPECT_EQ(DosSyncFileSystem(tree.onDriveC("dir\\file").c_str()), NO_ERROR);
  // None of the three components exists, so the search for an ancestor ends at D's own root. On E
  // it must not climb further to the host directory above the missing root, hence ERROR_NOT_READY
  // below.
  EXPECT_EQ(DosSyncFileSystem("D:\\not\\made\\yet"), NO_ERROR);
  EXPECT_EQ(DosSyncFileSystem("E:\\"), ERROR_NOT_READY);
  EXPECT_EQ(DosSyncFileSystem("E:\\below"), ERROR_NOT_READY);
  EXPECT_EQ(DosSyncFileSystem("Q:\\"), ERROR_INVALID_DRIVE);
  EXPECT_EQ(DosSyncFileSystem(nullptr), ERROR_INVALID_PARAMETER);
}

}  // namespace
