// registerResources: a second call leaves every resource as the first made it.
#include "resources/ids.hpp"
#include "resources/resources.hpp"

#include "ioc/IResourceLibrary.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Results are held by value, so a snapshot taken earlier can be compared after another
// registration. The optionals keep a resource that is absent apart from one that is present but
// empty.
struct Snapshot {
  // The defaulted comparison covers every member, so a member added here takes part without
  // further code, provided its type has an equality operator.
  bool operator==(const Snapshot&) const = default;

  std::optional<std::vector<IMenuItemTemplate>> menuBar;
  std::optional<std::vector<IMenuItemTemplate>> popUp;
  std::optional<std::vector<IAcceleratorEntry>> accelerators;
  // Not optional, because a lookup of a missing string gives an empty string; the test therefore
  // checks for emptiness instead.
  std::vector<IString> strings;
  std::vector<std::optional<IBitmapTemplate>> bitmaps;
  std::optional<IBitmapTemplate> icon;
  std::optional<IPointerTemplate> pointer;
  std::vector<std::optional<IBitmapTemplate>> aboutPictures;
  std::vector<std::optional<IDialogTemplate>> dialogs;
  std::optional<std::vector<IHelpTableItem>> helpTable;
  std::optional<std::vector<IHelpSubtableItem>> helpSubtable;
};

// Only reads the library, so the caller must have registered the resources first.
Snapshot snapshot()
{
  Snapshot now;
  now.menuBar = IResourceLibrary::menu(menuMainBar);
  now.popUp = IResourceLibrary::menu(menuListPopUp);
  now.accelerators = IResourceLibrary::acceleratorTable(acceleratorMain);
  for (unsigned long id : {2100ul, 2107ul, 2108ul, 2109ul, 2110ul, 2111ul, 7001ul, 7002ul, 7003ul, 7004ul, 7017ul,
                           12001ul, 12002ul, 12003ul, 12004ul, 12017ul})
    now.strings.push_back(IResourceLibrary::loadString(id));
  for (unsigned long id : {305ul, 321ul, 323ul, 324ul, 1001ul}) now.strings.push_back(IResourceLibrary::loadString(id));
  // Walks every id from the first to the last, both included; an id without a bitmap leaves an
  // empty optional, which the test rejects.
  for (unsigned long id = bitmapFloppy; id <= bitmapCancel; ++id) now.bitmaps.push_back(IResourceLibrary::bitmap(id));
  now.icon = IResourceLibrary::icon(iconMain);
  now.pointer = IResourceLibrary::pointer(pointerMain);
  now.aboutPictures = {IResourceLibrary::icon(iconAbout)};
  // A missing pointer adds no entry, which shows up as a size of 1 instead of 2.
  if (auto pointer = IResourceLibrary::pointer(pointerAbout)) now.aboutPictures.push_back(pointer->image);
  for (unsigned long id : {101ul, 102ul, 103ul, 120ul, 126ul, 127ul})
    now.dialogs.push_back(IResourceLibrary::dialog(id));
  now.helpTable = IResourceLibrary::helpTable(helpTableMain);
  now.helpSubtable = IResourceLibrary::helpSubtable(helpSubtableMain);
  return now;
}

TEST(Registration, ASecondCallChangesNothing)
{
  registerResources();
  const Snapshot first = snapshot();
  // Completeness comes first, because two snapshots lacking the same resource would compare equal.
  // Presence is asked rather than size, as the help subtable is registered empty.
  ASSERT_TRUE(first.menuBar && first.popUp && first.accelerators && first.icon && first.pointer && first.helpTable &&
              first.helpSubtable);
  for (const IString& text : first.strings) EXPECT_FALSE(text.empty());
  for (const auto& bitmap : first.bitmaps) EXPECT_TRUE(bitmap);
  for (const auto& picture : first.aboutPictures) EXPECT_TRUE(picture);
  EXPECT_EQ(first.aboutPictures.size(), 2u);
  for (const auto& dialog : first.dialogs) EXPECT_TRUE(dialog);

  // Had this call appended to a menu or table instead of replacing it, the longer vector would
  // make the snapshots differ.
  registerResources();
  EXPECT_EQ(snapshot(), first);
}

}  // namespace
