#include "dos/dosmem.hpp"

#include "dos/private.hpp"

#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_set>

namespace dos {
namespace {

constexpr ULONG kAccessFlags = PAG_READ | PAG_WRITE | PAG_EXECUTE;
constexpr ULONG kKnownFlags = kAccessFlags | PAG_GUARD | PAG_COMMIT | OBJ_TILE;

// The objects given out and not yet released, so that a release of anything
// else is refused instead of corrupting the heap.
struct LiveObjects {
  std::mutex lock;
  std::unordered_set<void*> addresses;
};

LiveObjects& liveObjects()
{
  static LiveObjects* instance = new LiveObjects;  // lives until the process ends
  return *instance;
}

}  // namespace
}  // namespace dos

// DosAllocMem
APIRET DosAllocMem(PVOID* ppb, ULONG cb, ULONG flag)
{
  using namespace dos;
  DOS_TRACE("mem", "DosAllocMem(%p, %u, 0x%x)", static_cast<void*>(ppb), cb, flag);
  if (ppb == nullptr || cb == 0) return ERROR_INVALID_PARAMETER;
  if ((flag & ~kKnownFlags) != 0 || (flag & kAccessFlags) == 0) return ERROR_INVALID_PARAMETER;
  void* object = std::calloc(1, cb);
  if (object == nullptr) return ERROR_NOT_ENOUGH_MEMORY;
  LiveObjects& live = liveObjects();
  {
    std::lock_guard<std::mutex> guard(live.lock);
    try {
      live.addresses.insert(object);
    } catch (const std::bad_alloc&) {
      std::free(object);
      return ERROR_NOT_ENOUGH_MEMORY;
    }
  }
  *ppb = object;
  return NO_ERROR;
}

// DosFreeMem
APIRET DosFreeMem(PVOID pb)
{
  using namespace dos;
  DOS_TRACE("mem", "DosFreeMem(%p)", pb);
  LiveObjects& live = liveObjects();
  {
    std::lock_guard<std::mutex> guard(live.lock);
    if (live.addresses.erase(pb) == 0) return ERROR_INVALID_ADDRESS;
  }
  std::free(pb);
  return NO_ERROR;
}
