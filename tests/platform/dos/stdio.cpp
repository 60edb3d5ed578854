/*
 * Tests dos_fopen and DosFileReplacement on real files that TempTree makes on the host and names
 * to the layer in drive form. The dos_fopen tests write a file and read it back, then go through
 * the refusals with the errno expected for each. The replacement tests follow open, writes to
 * stream() and commit(), and check that the target keeps its old content until the commit, and for
 * good when the commit fails or never comes. Results are read back through the tree, not through
 * the layer under test.
 */
#include "dos/dos.hpp"

#include "tests/support/Host.hpp"
#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using testsupport::runningAsRoot;
using testsupport::ScopedTmpfs;
using testsupport::TempTree;

namespace {

// Counts the entries whose names contain ".mirelkan-", the mark of a replacement's unfinished
// file. The listing does not descend, so a test has to pass the very directory that holds the
// target.
int temporaryFiles(const std::string& host)
{
  int count = 0;
  for (auto& entry : std::filesystem::directory_iterator(host))
    if (entry.path().filename().string().find(".mirelkan-") != std::string::npos) ++count;
  return count;
}

// The profile's file access: written with fputs, read back with fgets in
// pieces of at most 255 bytes.
TEST(Stdio, WritesAndReadsThroughDriveFormPaths)
{
  TempTree tree;
  std::string path = tree.onDriveC("mirelkan.INI");
  FILE* out = dos_fopen(path.c_str(), "w");
  ASSERT_NE(out, nullptr);
  std::string longLine = "Except=" + std::string(293, 'e') + "\n";
  EXPECT_GE(std::fputs("[Mirelkan]\n", out), 0);
  EXPECT_GE(std::fputs(longLine.c_str(), out), 0);
  EXPECT_EQ(std::fclose(out), 0);

  FILE* in = dos_fopen(path.c_str(), "r");
  ASSERT_NE(in, nullptr);
  char piece[256];
  std::vector<std::string> pieces;
  while (std::fgets(piece, sizeof piece, in) != nullptr) pieces.emplace_back(piece);
  EXPECT_EQ(std::fclose(in), 0);
  // The long line has 7 + 293 + 1 = 301 bytes. fgets keeps one byte of its 256 for the zero, so
  // the line comes as 255 bytes and then 46, after the short first line.
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0], "[Mirelkan]\n");
  EXPECT_EQ(pieces[1].size(), 255u);
  EXPECT_EQ(pieces[1] + pieces[2], longLine);

  out = dos_fopen(path.c_str(), "w");  // truncates
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(std::fclose(out), 0);
  EXPECT_EQ(tree.readFile("mirelkan.INI"), "");
}

TEST(Stdio, Refusals)
{
  TempTree tree;
  tree.writeFile("locked.INI", "keep");
  tree.setMode("locked.INI", 0444);
  // Cleared first, so that a value left by an earlier call cannot pass for this one's.
  errno = 0;
  // The test does not skip for root, whom the host lets write a 0444 file, so the refusal is
  // expected whoever runs it.
  EXPECT_EQ(dos_fopen(tree.onDriveC("locked.INI").c_str(), "w"), nullptr);
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(dos_fopen(tree.onDriveC("locked.INI").c_str(), "a"), nullptr);
  EXPECT_EQ(dos_fopen(tree.onDriveC("locked.INI").c_str(), "r+"), nullptr);
  EXPECT_EQ(tree.readFile("locked.INI"), "keep");
  FILE* readable = dos_fopen(tree.onDriveC("locked.INI").c_str(), "r");
  ASSERT_NE(readable, nullptr);
  std::fclose(readable);

  struct Case {
    std::string path;
    const char* mode;
    int err;
  } cases[] = {
      {tree.onDriveC("missing.INI"), "r", ENOENT},
      {tree.onDriveC("nodir\\x.INI"), "w", ENOENT},
      {"Q:\\x.INI", "r", ENODEV},
      {tree.onDriveC(std::string(256, 'n')), "r", ENAMETOOLONG},
      {tree.onDriveC("locked.INI"), "q", EINVAL},
      {tree.onDriveC("locked.INI"), "rx", EINVAL},
      {tree.onDriveC("locked.INI"), "wx", EEXIST},
  };
  // A bad mode is refused even though the file exists and could be read. "wx" on the read-only
  // file gives EEXIST, not EACCES: that it exists counts before its permissions.
  for (const Case& c : cases) {
    errno = 0;
    EXPECT_EQ(dos_fopen(c.path.c_str(), c.mode), nullptr) << c.path << " " << c.mode;
    EXPECT_EQ(errno, c.err) << c.path << " " << c.mode;
  }
  EXPECT_EQ(dos_fopen(nullptr, "r"), nullptr);
  EXPECT_EQ(dos_fopen(tree.onDriveC("x").c_str(), nullptr), nullptr);
  // An empty mode is refused without a look behind its zero.
  std::unique_ptr<char[]> empty(new char[1]{});
  errno = 0;
  // The block is a single byte, so a read of a second mode character would leave the allocation,
  // where a memory checker can see it.
  EXPECT_EQ(dos_fopen(tree.onDriveC("locked.INI").c_str(), empty.get()), nullptr);
  EXPECT_EQ(errno, EINVAL);
}

TEST(Replacement, ReplacesOnlyAtCommitAndKeepsPermissions)
{
  TempTree tree;
  tree.writeFile("profile.INI", "old\n");
  tree.setMode("profile.INI", 0640);
  {
    DosFileReplacement replacement;
    ASSERT_EQ(replacement.open(tree.onDriveC("profile.INI").c_str()), NO_ERROR);
    ASSERT_NE(replacement.stream(), nullptr);
    std::fputs("new\n", replacement.stream());
    EXPECT_EQ(tree.readFile("profile.INI"), "old\n");
    EXPECT_EQ(replacement.commit(), NO_ERROR);
    // The commit gives up the stream, so nothing may be written through it afterwards.
    EXPECT_EQ(replacement.stream(), nullptr);
  }
  EXPECT_EQ(tree.readFile("profile.INI"), "new\n");
  // 0640 is not what a new file gets under the usual umask, so a mode that was not carried over
  // would show.
  EXPECT_EQ(tree.mode("profile.INI"), 0640u);
  EXPECT_EQ(temporaryFiles(tree.root()), 0);

  {
    // Leaving the scope without a commit drops the new text and its temporary file.
    DosFileReplacement abandoned;
    ASSERT_EQ(abandoned.open(tree.onDriveC("profile.INI").c_str()), NO_ERROR);
    std::fputs("never\n", abandoned.stream());
  }
  EXPECT_EQ(tree.readFile("profile.INI"), "new\n");
  EXPECT_EQ(temporaryFiles(tree.root()), 0);

  DosFileReplacement fresh;
  ASSERT_EQ(fresh.open(tree.onDriveC("created.INI").c_str()), NO_ERROR);
  std::fputs("[Mirelkan]\n", fresh.stream());
  EXPECT_EQ(fresh.commit(), NO_ERROR);
  EXPECT_EQ(tree.readFile("created.INI"), "[Mirelkan]\n");
  // One open allows one commit; a second finds nothing left to put in place.
  EXPECT_EQ(fresh.commit(), ERROR_INVALID_HANDLE);
}

TEST(Replacement, WritesNothingWhereTheFileCannotBeWritten)
{
  TempTree tree;
  tree.writeFile("locked.INI", "keep\n");
  tree.setMode("locked.INI", 0444);
  tree.makeDir("lockeddir", 0555);
  tree.makeDir("dir.INI");
  struct Case {
    std::string path;
    APIRET rc;
  } cases[] = {
      {tree.onDriveC("locked.INI"), ERROR_ACCESS_DENIED},
      {tree.onDriveC("lockeddir\\new.INI"), ERROR_ACCESS_DENIED},
      {tree.onDriveC("dir.INI"), ERROR_ACCESS_DENIED},
      {tree.onDriveC("nodir\\new.INI"), ERROR_PATH_NOT_FOUND},
      {"Q:\\x.INI", ERROR_INVALID_DRIVE},
  };
  for (const Case& c : cases) {
    DosFileReplacement replacement;
    EXPECT_EQ(replacement.open(c.path.c_str()), c.rc) << c.path;
    EXPECT_EQ(replacement.stream(), nullptr);
  }
  EXPECT_EQ(tree.readFile("locked.INI"), "keep\n");
  EXPECT_EQ(tree.names("lockeddir").size(), 0u);
  DosFileReplacement none;
  EXPECT_EQ(none.open(nullptr), ERROR_INVALID_PARAMETER);
}

TEST(Replacement, ALinkedProfileHasTheFileItNamesReplaced)
{
  TempTree tree;
  tree.makeDir("dotfiles");
  tree.writeFile("dotfiles/real.INI", "old\n");
  tree.makeLink("profile.INI", tree.path("dotfiles/real.INI"));
  DosFileReplacement replacement;
  ASSERT_EQ(replacement.open(tree.onDriveC("profile.INI").c_str()), NO_ERROR);
  std::fputs("new\n", replacement.stream());
  ASSERT_EQ(replacement.commit(), NO_ERROR);
  struct stat info;
  // lstat looks at the link itself; stat would follow it and could not tell whether a plain file
  // had taken its place.
  ASSERT_EQ(::lstat(tree.path("profile.INI").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(tree.readFile("dotfiles/real.INI"), "new\n");
}

TEST(Replacement, FullDiskKeepsTheOldFile)
{
  if (!runningAsRoot()) GTEST_SKIP() << "mounting a small file system needs root";
  TempTree tree;
  tree.makeDir("small");
  // Declared after the tree and so destroyed before it, ahead of the tree's own removal.
  ScopedTmpfs small(tree.path("small"), "64k");
  if (!small.mounted()) GTEST_SKIP() << "no tmpfs mount here";
  // Written after the mount, which would otherwise hide the file.
  tree.writeFile("small/profile.INI", "old\n");
  {
    DosFileReplacement replacement;
    ASSERT_EQ(replacement.open(tree.onDriveC("small\\profile.INI").c_str()), NO_ERROR);
    std::string block(4096, 'x');
    // 64 blocks of 4096 bytes make 256 KiB, four times what the file system holds. The results of
    // fputs are not looked at: the commit has to report the failure.
    for (int i = 0; i < 64; ++i) std::fputs(block.c_str(), replacement.stream());
    EXPECT_EQ(replacement.commit(), ERROR_DISK_FULL);
  }
  EXPECT_EQ(tree.readFile("small/profile.INI"), "old\n");
  EXPECT_EQ(temporaryFiles(tree.path("small")), 0);
}

}  // namespace
