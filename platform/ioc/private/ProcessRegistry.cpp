#include "ioc/private/ProcessRegistry.hpp"

#include <mutex>
#include <unordered_set>

namespace ioc {
namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_set<const void*> objects;
};

Registry& registry()
{
  // Never destroyed: objects may leave it while the process exits.
  static Registry* const instance = new Registry;
  return *instance;
}

}  // namespace

void ProcessRegistry::keep(const void* object)
{
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.objects.insert(object);
}

void ProcessRegistry::release(const void* object)
{
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.objects.erase(object);
}

}  // namespace ioc
