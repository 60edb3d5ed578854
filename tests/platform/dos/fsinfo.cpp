/*
 * Checks the free-space queries, by drive number through DosQueryFSInfo and by path through
 * DosQueryFSInfoOfPath, against what statvfs says about the host. freeBytes and hostFreeBytes
 * bring both answers to bytes so that they can be compared. The remaining tests cover buffer
 * limits, refused arguments, paths that do not exist yet and a drive whose root is absent.
 */
#include "dos/dos.hpp"

#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/statvfs.h>

using testsupport::ScopedEnv;
using testsupport::TempTree;

namespace {

ULONGLONG freeBytes(const FSALLOCATE& info)
{
  // Widened before multiplying, since the product of three 32-bit values would wrap on a large
  // disk.
  return ULONGLONG{info.cUnitAvail} * info.cSectorUnit * info.cbSector;
}

ULONGLONG hostFreeBytes(const std::string& host)
{
  struct statvfs info {};
  EXPECT_EQ(::statvfs(host.c_str(), &info), 0);
  // f_bavail is the space open to ordinary users; f_bfree would add the blocks reserved for root.
  return ULONGLONG{info.f_bavail} * info.f_frsize;
}

TEST(FSInfo, AllocationOfADrive)
{
  FSALLOCATE info;
  ASSERT_EQ(DosQueryFSInfo(3, FSIL_ALLOC, &info, sizeof info), NO_ERROR);
  EXPECT_EQ(info.cbSector, 512u);
  EXPECT_GT(info.cUnit, 0u);
  EXPECT_LE(info.cUnitAvail, info.cUnit);
  // Other programs may write meanwhile: the two readings agree closely.
  ULONGLONG host = hostFreeBytes("/");
  ULONGLONG ours = freeBytes(info);
  // Subtracts the smaller from the larger, as the unsigned difference would otherwise wrap. Up to
  // 256 MiB may separate the readings.
  EXPECT_LT(ours > host ? ours - host : host - ours, ULONGLONG{256} << 20);
  ASSERT_EQ(DosQueryFSInfo(0, FSIL_ALLOC, &info, sizeof info), NO_ERROR);
}

TEST(FSInfo, BufferSizesAndArguments)
{
  for (ULONG size : {0u, 1u, kFsAllocateBytes - 1}) {
    unsigned char buffer[24];
    std::memset(buffer, 0xAA, sizeof buffer);
    EXPECT_EQ(DosQueryFSInfo(3, FSIL_ALLOC, buffer, size), ERROR_BUFFER_OVERFLOW) << size;
    EXPECT_EQ(buffer[0], 0xAA);
  }
  unsigned char buffer[24];
  std::memset(buffer, 0xAA, sizeof buffer);
  EXPECT_EQ(DosQueryFSInfo(3, FSIL_ALLOC, buffer, kFsAllocateBytes), NO_ERROR);
  // The byte after the structure keeps its fill value, although the array is larger.
  EXPECT_EQ(buffer[kFsAllocateBytes], 0xAA);
  EXPECT_EQ(DosQueryFSInfo(3, 2, buffer, sizeof buffer), ERROR_INVALID_LEVEL);
  EXPECT_EQ(DosQueryFSInfo(3, FSIL_ALLOC, nullptr, sizeof buffer), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosQueryFSInfo(17, FSIL_ALLOC, buffer, sizeof buffer), ERROR_INVALID_DRIVE);  // Q is not mapped
  EXPECT_EQ(DosQueryFSInfo(91, FSIL_ALLOC, buffer, sizeof buffer), ERROR_INVALID_DRIVE);  // a lower-case letter
  EXPECT_EQ(DosQueryFSInfoOfPath(nullptr, FSIL_ALLOC, buffer, sizeof buffer), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosQueryFSInfoOfPath("Q:\\x", FSIL_ALLOC, buffer, sizeof buffer), ERROR_INVALID_DRIVE);
  EXPECT_EQ(DosQueryFSInfoOfPath("C:\\", 2, buffer, sizeof buffer), ERROR_INVALID_LEVEL);
}

// The free space that matters is that of the file system holding the
// directory, or the nearest existing one above it.
TEST(FSInfo, FileSystemOfAPath)
{
  struct statvfs shm {
  }, root{};
  if (::statvfs("/dev/shm", &shm) != 0 || ::statvfs("/", &root) != 0 || shm.f_fsid == root.f_fsid)
    GTEST_SKIP() << "no second file system at /dev/shm";
  FSALLOCATE info;
  ASSERT_EQ(DosQueryFSInfoOfPath("C:\\dev\\shm\\not\\yet\\made", FSIL_ALLOC, &info, sizeof info), NO_ERROR);
  // The identifier is narrowed to a ULONG, so the host's value needs the same cast to match.
  EXPECT_EQ(info.idFileSystem, static_cast<ULONG>(shm.f_fsid));
  ASSERT_EQ(DosQueryFSInfoOfPath("C:\\", FSIL_ALLOC, &info, sizeof info), NO_ERROR);
  EXPECT_EQ(info.idFileSystem, static_cast<ULONG>(root.f_fsid));
}

TEST(FSInfo, DriveWhoseRootIsMissingIsNotReady)
{
  TempTree tree;
  ScopedEnv drives("MIRELKAN_DRIVES", ("A=" + tree.path("stick")).c_str(), dos::reloadDriveMap);
  FSALLOCATE info;
  EXPECT_EQ(DosQueryFSInfo(1, FSIL_ALLOC, &info, sizeof info), ERROR_NOT_READY);
  EXPECT_EQ(DosQueryFSInfoOfPath("A:\\WORK", FSIL_ALLOC, &info, sizeof info), ERROR_NOT_READY);
  // Creating the directory is enough: the next call succeeds without a reload of the drive map.
  // WORK itself is still missing, so the root above it answers.
  tree.makeDir("stick");
  EXPECT_EQ(DosQueryFSInfoOfPath("A:\\WORK", FSIL_ALLOC, &info, sizeof info), NO_ERROR);
}

}  // namespace
