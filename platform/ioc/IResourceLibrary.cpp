#include "ioc/IResourceLibrary.hpp"

#include <map>
#include <mutex>

namespace {

struct Menus {
  std::mutex mutex;
  std::map<unsigned long, std::vector<IMenuItemTemplate>> byId;
};

Menus& menus()
{
  // Never destroyed: a window may be made from a template while the process exits.
  static Menus* const instance = new Menus;
  return *instance;
}

}  // namespace

void IResourceLibrary::addMenu(unsigned long id, std::vector<IMenuItemTemplate> items)
{
  Menus& all = menus();
  std::lock_guard lock(all.mutex);
  all.byId[id] = std::move(items);
}

std::optional<std::vector<IMenuItemTemplate>> IResourceLibrary::menu(unsigned long id)
{
  Menus& all = menus();
  std::lock_guard lock(all.mutex);
  auto found = all.byId.find(id);
  if (found == all.byId.end()) return std::nullopt;
  return found->second;
}
