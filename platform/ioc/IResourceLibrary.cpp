/*
 * Keeps one map from id to value for each kind of resource in a single process-wide object,
 * guarded by one mutex. Registrations go through store(), which overwrites an earlier value, and
 * lookups go through find(), which answers a copy or nothing. Pictures and hot spots are brought
 * into range before they are stored, so lookups hand them out as they are.
 */
#include "ioc/IResourceLibrary.hpp"

#include <algorithm>
#include <map>
#include <mutex>

namespace {

// Every kind of resource, behind one lock: registrations are rare and
// lookups copy small templates, so one lock costs nothing.
struct Resources {
  std::mutex mutex;
  std::map<unsigned long, std::vector<IMenuItemTemplate>> menus;
  std::map<unsigned long, IDialogTemplate> dialogs;
  std::map<unsigned long, std::string> strings;
  std::map<unsigned long, std::vector<IAcceleratorEntry>> acceleratorTables;
  std::map<unsigned long, IBitmapTemplate> bitmaps;
  std::map<unsigned long, IBitmapTemplate> icons;
  std::map<unsigned long, IPointerTemplate> pointers;
  std::map<unsigned long, std::vector<IHelpTableItem>> helpTables;
  std::map<unsigned long, std::vector<IHelpSubtableItem>> helpSubtables;
};

// The first caller creates the object; the language makes that initialisation happen once even
// when several threads arrive together.
Resources& resources()
{
  // Never destroyed: a window may be made from a template while the process exits.
  static Resources* const instance = new Resources;
  return *instance;
}

// The member pointer selects the map and also fixes the value type, so a value of another kind
// does not compile.
template <typename Value>
void store(std::map<unsigned long, Value> Resources::*kind, unsigned long id, Value value)
{
  Resources& all = resources();
  std::lock_guard lock(all.mutex);
  ((all.*kind)[id]) = std::move(value);
}

template <typename Value>
std::optional<Value> find(std::map<unsigned long, Value> Resources::*kind, unsigned long id)
{
  Resources& all = resources();
  std::lock_guard lock(all.mutex);
  const auto& byId = all.*kind;
  auto found = byId.find(id);
  if (found == byId.end()) return std::nullopt;
  // The copy is made before the lock is released, so the caller's value stays intact when another
  // thread replaces the entry.
  return found->second;
}

// Exactly width * height pixels, whatever the registration gave.
IBitmapTemplate completed(IBitmapTemplate picture)
{
  // The cast widens the product where size_t is larger than unsigned long. A 2 by 2 picture given
  // 3 pixels gets one 0 at its end; given 5, it loses the last.
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height, 0);
  return picture;
}

// Positions run from 0 to extent - 1, so 40 in an extent of 32 becomes 31. An extent of 0 is
// answered first because extent - 1 would wrap to the largest value.
unsigned long insideOf(unsigned long position, unsigned long extent)
{
  if (extent == 0) return 0;
  return std::min(position, extent - 1);
}

}  // namespace

void IResourceLibrary::addMenu(unsigned long id, std::vector<IMenuItemTemplate> items)
{
  store(&Resources::menus, id, std::move(items));
}

std::optional<std::vector<IMenuItemTemplate>> IResourceLibrary::menu(unsigned long id)
{
  return find(&Resources::menus, id);
}

void IResourceLibrary::addDialog(IDialogTemplate dialog)
{
  // A dialog carries its own id, which becomes the key; the other kinds get theirs as an argument.
  const unsigned long id = dialog.id;
  store(&Resources::dialogs, id, std::move(dialog));
}

std::optional<IDialogTemplate> IResourceLibrary::dialog(unsigned long id)
{
  return find(&Resources::dialogs, id);
}

void IResourceLibrary::addString(unsigned long id, std::string text)
{
  store(&Resources::strings, id, std::move(text));
}

IString IResourceLibrary::loadString(unsigned long id)
{
  std::optional<std::string> text = find(&Resources::strings, id);
  // An id that was never registered and one registered with an empty text look the same to the
  // caller.
  if (!text) return IString();
  return IString(std::move(*text));
}

void IResourceLibrary::addAcceleratorTable(unsigned long id, std::vector<IAcceleratorEntry> entries)
{
  store(&Resources::acceleratorTables, id, std::move(entries));
}

std::optional<std::vector<IAcceleratorEntry>> IResourceLibrary::acceleratorTable(unsigned long id)
{
  return find(&Resources::acceleratorTables, id);
}

void IResourceLibrary::addBitmap(unsigned long id, IBitmapTemplate bitmap)
{
  store(&Resources::bitmaps, id, completed(std::move(bitmap)));
}

std::optional<IBitmapTemplate> IResourceLibrary::bitmap(unsigned long id)
{
  return find(&Resources::bitmaps, id);
}

void IResourceLibrary::addIcon(unsigned long id, IBitmapTemplate icon)
{
  store(&Resources::icons, id, completed(std::move(icon)));
}

std::optional<IBitmapTemplate> IResourceLibrary::icon(unsigned long id)
{
  return find(&Resources::icons, id);
}

void IResourceLibrary::addPointer(unsigned long id, IPointerTemplate pointer)
{
  pointer.image = completed(std::move(pointer.image));
  // The limits are the picture's width and height, which completed() leaves unchanged; only the
  // pixel count is adjusted.
  pointer.hotSpotX = insideOf(pointer.hotSpotX, pointer.image.width);
  pointer.hotSpotY = insideOf(pointer.hotSpotY, pointer.image.height);
  store(&Resources::pointers, id, std::move(pointer));
}

std::optional<IPointerTemplate> IResourceLibrary::pointer(unsigned long id)
{
  return find(&Resources::pointers, id);
}

void IResourceLibrary::addHelpTable(unsigned long id, std::vector<IHelpTableItem> items)
{
  store(&Resources::helpTables, id, std::move(items));
}

std::optional<std::vector<IHelpTableItem>> IResourceLibrary::helpTable(unsigned long id)
{
  return find(&Resources::helpTables, id);
}

void IResourceLibrary::addHelpSubtable(unsigned long id, std::vector<IHelpSubtableItem> items)
{
  store(&Resources::helpSubtables, id, std::move(items));
}

std::optional<std::vector<IHelpSubtableItem>> IResourceLibrary::helpSubtable(unsigned long id)
{
  return find(&Resources::helpSubtables, id);
}
