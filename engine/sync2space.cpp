// The free-space check and the summary line: how far the partner's file
// system fills while the selected copies run in chain order, and whether
// that fits.
#include "engine/sync2.hpp"

#include "engine/sync2lookup.hpp"
#include "ioc/IColor.hpp"
#include "ioc/IStaticText.hpp"

namespace {

// The running sums are kept exact in 128 bits (100,000 sizes of up to 2^64
// cannot overflow them) and stored clamped to the 64-bit members, so no sum
// of sizes, however large, wraps into a wrong sign.
using Wide = __int128;

// What the file system that holds the partner root (or its nearest existing
// ancestor: a commit creates a missing root) has to offer: its free bytes
// and its allocation unit. When even that cannot be queried (a drive that is
// not mapped), the copies could not go anywhere: the space counts as 0, so
// any peak shows as a shortfall rather than as room that nobody has measured.
//
// A partner root that a commit has stripped to a bare drive ("A:") means the
// drive's root, not the drive's current directory.
struct PartnerSpace {
  Wide free = 0;
  Wide unit = 1;
};

PartnerSpace spaceOf(const IString& partnerRoot)
{
  const IString path = asDirectory(partnerRoot);
  FSALLOCATE allocation{};
  PartnerSpace space;
  if (DosQueryFSInfoOfPath(path, FSIL_ALLOC, &allocation, sizeof allocation) != NO_ERROR) return space;
  space.free = Wide{allocation.cUnitAvail} * allocation.cSectorUnit * allocation.cbSector;
  const Wide unit = Wide{allocation.cSectorUnit} * allocation.cbSector;
  if (unit != 0) space.unit = unit;
  return space;
}

// What a file of `size` bytes takes of the file system: whole allocation
// units. 700 files of one byte take 700 units, not 700 bytes.
Wide allocatedFor(ULONGLONG size, Wide unit)
{
  return (Wide{size} + unit - 1) / unit * unit;
}

}  // namespace

// The peak that is shown counts bytes, as the user counts them; the one that
// is compared with the free space counts the allocation units that the files
// take (the partner's freed units too), for that is what runs out.
LONGLONG YSyncChain::notEnough()
{
  const PartnerSpace space = spaceOf(dir2);
  Wide running = 0;
  Wide highest = 0;
  Wide runningTaken = 0;
  Wide highestTaken = 0;
  for (const ChainEntry* entry = first; entry; entry = entry->next) {
    if (entry->state != stSelected) continue;
    const Wide size = entry->mine.cbFile;
    if (running + size > highest) highest = running + size;
    running += size - Wide{entry->partner.cbFile};

    const Wide taken = allocatedFor(entry->mine.cbFile, space.unit);
    if (runningTaken + taken > highestTaken) highestTaken = runningTaken + taken;
    runningTaken += taken - allocatedFor(entry->partner.cbFile, space.unit);
  }
  growth = clampTo<LONGLONG>(running);
  peak = clampTo<LONGLONG>(highest);

  if (highestTaken > space.free) return clampTo<LONGLONG>(highestTaken - space.free);
  return 0;
}

void YSyncChain::updateInfo()
{
  if (!info) return;
  if (count == 0) {
    info->setText("該当するﾌｧｲﾙはありません。");
    return;
  }
  const LONGLONG shortfall = notEnough();
  if (shortfall != 0) {
    const IString text = IString("ｺﾋﾟｰするには、") + addComma(static_cast<ULONGLONG>(shortfall)) + " ﾊﾞｲﾄ足りません。";
    info->setText(text);
    info->setColor(IStaticText::foreground, IColor(127, 0, 0));
    return;
  }
  const IString text =
      IString("ｺﾋﾟｰできます。ｺﾋﾟｰ中に最大 ") + addComma(static_cast<ULONGLONG>(peak)) + " バイト増加します";
  info->setText(text);
  info->setColor(IStaticText::foreground, IColor(0, 0, 127));
}
