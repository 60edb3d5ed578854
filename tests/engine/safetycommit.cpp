// The commit at the host's edges: what it wrote is on the medium before it
// reports its end, and the free-space check counts what files take of a
// file system, not only their bytes.
#include "commitfixture.hpp"

#include "tests/support/Scoped.hpp"

#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

namespace {

// Whether the file still waits for the file system to give it its blocks:
// written only into memory (delayed allocation), so that a power cut now
// would leave it empty. nullopt when the file system cannot tell.
std::optional<bool> waitsForAllocation(const std::string& path)
{
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  constexpr std::size_t kExtents = 32;
  std::vector<char> buffer(sizeof(fiemap) + kExtents * sizeof(fiemap_extent), 0);
  auto* map = reinterpret_cast<fiemap*>(buffer.data());
  map->fm_start = 0;
  map->fm_length = FIEMAP_MAX_OFFSET;
  map->fm_flags = 0;  // no FIEMAP_FLAG_SYNC: the state as it is
  map->fm_extent_count = kExtents;
  const int rc = ::ioctl(fd, FS_IOC_FIEMAP, map);
  ::close(fd);
  if (rc != 0) return std::nullopt;
  for (unsigned i = 0; i < map->fm_mapped_extents; ++i) {
    if ((map->fm_extents[i].fe_flags & FIEMAP_EXTENT_DELALLOC) != 0) return true;
  }
  return false;
}

std::string block(char c)
{
  return std::string(64 << 10, c);
}

using SafetyCommitTest = CommitTest;

// A new file that the commit wrote, and anything else the file system held
// only in memory, is on the medium by the time the commit answers: one
// flush of the partner's file system. A file written just before the commit
// shows whether this file system delays its writes at all.
TEST_F(SafetyCommitTest, WhatTheCommitWroteIsOnTheMediumWhenItEnds)
{
  tree.writeFile("right/unrelated.bin", block('u'));
  const std::optional<bool> delayed = waitsForAllocation(right("unrelated.bin"));
  if (!delayed.value_or(false)) GTEST_SKIP() << "this file system does not delay its writes (or cannot tell)";
  leftFile("", "NEW.BIN", block('n'));
  leftFile("SUB", "DEEPER.BIN", block('d'));
  chain.flags = flagAutoMakeDir;

  EXPECT_EQ(runCommit(), 1);
  ASSERT_EQ(chain.first->state, stCopied);
  EXPECT_EQ(waitsForAllocation(right("NEW.BIN")), false);
  EXPECT_EQ(waitsForAllocation(right("SUB/DEEPER.BIN")), false);
  EXPECT_EQ(waitsForAllocation(right("unrelated.bin")), false);
}

// The own side's file system is flushed as well when the commit wrote there
// (its pair control file, its deletions) and it is another than the
// partner's.
TEST_F(SafetyCommitTest, TheOwnSideIsFlushedWhenItWasWrittenToo)
{
  testsupport::TempTree memory("mirelkan-partner", "/dev/shm");
  FSALLOCATE own{};
  FSALLOCATE partner{};
  ASSERT_EQ(DosQueryFSInfoOfPath(drivePath(tree, "left"), FSIL_ALLOC, &own, sizeof own), NO_ERROR);
  ASSERT_EQ(DosQueryFSInfoOfPath(drivePath(memory), FSIL_ALLOC, &partner, sizeof partner), NO_ERROR);
  if (own.idFileSystem == partner.idFileSystem) GTEST_SKIP() << "/dev/shm is not a file system of its own";
  tree.writeFile("left/unrelated.bin", block('u'));
  if (!waitsForAllocation(left("unrelated.bin")).value_or(false)) GTEST_SKIP() << "writes are not delayed here";

  chain.dir2 = drivePath(memory);
  chain.flags = flagMakePareFile;
  leftFile("", "A.TXT", "to the partner");
  EXPECT_EQ(runCommit(), 1);
  EXPECT_EQ(readHostFile(memory.path("A.TXT")), "to the partner");
  EXPECT_EQ(waitsForAllocation(left("unrelated.bin")), false);
}

// The check compares with what the files take: each file whole allocation
// units, however few bytes it has. 20 files of one byte do not fit in 10
// free units, although their 20 bytes would; the figure shown stays the
// bytes of the files, and what fits is copied in full.
TEST_F(SafetyCommitTest, FreeSpaceCountsAllocationUnits)
{
  tree.makeDir("small");
  testsupport::ScopedTmpfs disk(tree.path("small"), "256k");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs CAP_SYS_ADMIN";
  fillFileSystem(tree.path("small/filler"));
  FSALLOCATE allocation{};
  ASSERT_EQ(DosQueryFSInfoOfPath(drivePath(tree, "small"), FSIL_ALLOC, &allocation, sizeof allocation), NO_ERROR);
  const ULONGLONG unit = ULONGLONG{allocation.cSectorUnit} * allocation.cbSector;
  struct stat filler;
  ASSERT_EQ(::stat(tree.path("small/filler").c_str(), &filler), 0);
  ASSERT_EQ(::truncate(tree.path("small/filler").c_str(), filler.st_size - static_cast<off_t>(10 * unit)), 0);
  ASSERT_EQ(DosQueryFSInfoOfPath(drivePath(tree, "small"), FSIL_ALLOC, &allocation, sizeof allocation), NO_ERROR);
  ASSERT_EQ(allocation.cUnitAvail * ULONGLONG{allocation.cSectorUnit} * allocation.cbSector, 10 * unit);

  for (int i = 0; i < 20; ++i) tree.writeFile("left/" + std::to_string(i) + ".txt", "x", testsupport::baseTime());
  chain.make_chain(drivePath(tree, "left"), drivePath(tree, "small"), "");
  ASSERT_EQ(chain.QueryNumberOfItems(), 20);
  EXPECT_EQ(infoText(), "ｺﾋﾟｰするには、" + YSyncChain::addComma(10 * unit).stdString() + " ﾊﾞｲﾄ足りません。");
  EXPECT_EQ(chain.peak, 20);

  // Ten of them fit, exactly.
  LONG kept = 0;
  for (ChainEntry* entry = chain.first; entry; entry = entry->next) {
    if (kept++ >= 10) entry->state = stNone;
  }
  chain.updateInfo();
  EXPECT_EQ(infoText(), "ｺﾋﾟｰできます。ｺﾋﾟｰ中に最大 " + YSyncChain::addComma(10).stdString() + " バイト増加します");
  EXPECT_EQ(runCommit(), 1);
  LONG copied = 0;
  for (const ChainEntry* entry = chain.first; entry; entry = entry->next) copied += entry->state == stCopied;
  EXPECT_EQ(copied, 10);
}

}  // namespace
