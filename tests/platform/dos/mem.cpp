// Memory objects: DosAllocMem / DosFreeMem.
#include "dos/dos.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr ULONG kProgramsFlags = PAG_COMMIT | PAG_READ | PAG_WRITE | PAG_EXECUTE;  // 0x17

TEST(AllocMem, ObjectsAreZeroFilledAndWritable)
{
  static_assert(kProgramsFlags == 0x17);
  // 4095 and 4096 sit on either side of the usual page size, and the last size comes to 65804,
  // more than 16 bits can count.
  for (ULONG size : {1u, 500u, 4095u, 4096u, 65535u + 14u + 255u}) {
    PVOID object = nullptr;
    ASSERT_EQ(DosAllocMem(&object, size, kProgramsFlags), NO_ERROR) << size;
    ASSERT_NE(object, nullptr);
    const BYTE* bytes = static_cast<const BYTE*>(object);
    for (ULONG i = 0; i < size; ++i) ASSERT_EQ(bytes[i], 0) << size << " at " << i;
    // Writing the whole requested size shows that the last byte is usable too. It also dirties the
    // memory, so if a later round gets the same block back, its zero check passes only when the
    // block was cleared again.
    std::memset(object, 0x5A, size);
    EXPECT_EQ(DosFreeMem(object), NO_ERROR);
  }
  PVOID readOnly = nullptr;
  ASSERT_EQ(DosAllocMem(&readOnly, 16, PAG_READ), NO_ERROR);  // uncommitted asks are usable too
  EXPECT_EQ(DosFreeMem(readOnly), NO_ERROR);
}

TEST(AllocMem, Refusals)
{
  // A made-up address that is only compared, never followed; each refusal below must leave it in
  // place.
  PVOID untouched = reinterpret_cast<PVOID>(0x1234);
  PVOID object = untouched;
  EXPECT_EQ(DosAllocMem(&object, 0, kProgramsFlags), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosAllocMem(&object, 16, PAG_COMMIT), ERROR_INVALID_PARAMETER);  // no access at all
  EXPECT_EQ(DosAllocMem(&object, 16, kProgramsFlags | 0x1000), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosAllocMem(nullptr, 16, kProgramsFlags), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(object, untouched);
}

TEST(FreeMem, OnlyWhatAllocMemGaveAndOnlyOnce)
{
  PVOID object = nullptr;
  ASSERT_EQ(DosAllocMem(&object, 64, kProgramsFlags), NO_ERROR);
  int local = 0;
  EXPECT_EQ(DosFreeMem(&local), ERROR_INVALID_ADDRESS);
  // An address inside the object is refused without releasing it, which is why the free of its
  // start still succeeds below.
  EXPECT_EQ(DosFreeMem(static_cast<BYTE*>(object) + 1), ERROR_INVALID_ADDRESS);
  EXPECT_EQ(DosFreeMem(nullptr), ERROR_INVALID_ADDRESS);
  EXPECT_EQ(DosFreeMem(object), NO_ERROR);
  EXPECT_EQ(DosFreeMem(object), ERROR_INVALID_ADDRESS);
}

}  // namespace
