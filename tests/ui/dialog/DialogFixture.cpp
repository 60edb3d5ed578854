/*
 * Runs dialogs modally under the control of a test and reads or works their directory lists,
 * buttons and entry fields. runShown hands the test's work to the responder, which calls it from
 * inside the modal loop, where the other helpers can then be used. The list helpers share one rule
 * for telling sub-directories from drive items, which stand at the end of the list.
 */
#include "DialogFixture.hpp"

#include "dos/drives.hpp"
#include "ioc/TestInput.hpp"

#include <algorithm>

void DialogTest::SetUp()
{
  FrameTest::SetUp();
  drives_ = std::make_unique<testsupport::ScopedEnv>("MIRELKAN_DRIVES", nullptr, dos::reloadDriveMap);
  TestResponder::reset();
}

void DialogTest::TearDown()
{
  TestResponder::reset();
  // Undone in the reverse order of SetUp, before the base class clears up.
  drives_.reset();
  FrameTest::TearDown();
}

void DialogTest::mapDrives(const std::string& value)
{
  drives_->set(value.c_str());
}

unsigned long DialogTest::runShown(IFrameWindow& dialog, const std::function<void(IFrameWindow&)>& work)
{
  // Set before showModally, which returns only once the dialog has ended.
  TestResponder::setDialogAnswer([&work](IFrameWindow& shown, const DialogRecord&) {
    work(shown);
    if (TestInput::waitUntil([&] { return !shown.isModal(); })) return;
    ADD_FAILURE() << "the dialog was left open";
    // Without this, showModally would not return and the test would hang instead of failing.
    shown.dismiss(0);
  });
  return dialog.showModally();
}

namespace {

bool isDriveItem(const std::string& item)
{
  return item.size() == 3 && item[0] == '[' && item[1] >= 'A' && item[1] <= 'Z' && item[2] == ']';
}

std::vector<std::string> itemsOfList(const IListBox& list)
{
  std::vector<std::string> items;
  for (unsigned long index = 0; index < list.count(); ++index) items.push_back(list.itemText(index).stdString());
  return items;
}

// Where the drive items begin: behind the last item that is none.
std::size_t firstDriveItem(const std::vector<std::string>& items)
{
  // Searching from the end keeps a directory that merely looks like a drive among the directories:
  // for "[A]", "src", "[C]" the result is 2, not 0. A list without drive items gives its full
  // size.
  std::size_t first = items.size();
  while (first > 0 && isDriveItem(items[first - 1])) --first;
  return first;
}

}  // namespace

bool listed(const IListBox& list)
{
  return TestInput::waitUntil([&] { return list.count() > 0; });
}

std::vector<std::string> subDirectoriesOf(const IListBox& list)
{
  std::vector<std::string> items = itemsOfList(list);
  items.resize(firstDriveItem(items));
  std::sort(items.begin(), items.end());
  return items;
}

std::vector<std::string> driveItemsOf(const IListBox& list)
{
  std::vector<std::string> items = itemsOfList(list);
  items.erase(items.begin(), items.begin() + static_cast<long>(firstDriveItem(items)));
  return items;
}

void enterItem(const IListBox& list, const std::string& item)
{
  // A failed ASSERT leaves only this function; the caller carries on.
  ASSERT_TRUE(listed(list));
  const std::vector<std::string> items = itemsOfList(list);
  const auto found = std::find(items.begin(), items.end(), item);
  ASSERT_NE(found, items.end()) << item;
  const auto index = static_cast<unsigned long>(found - items.begin());
  // Scrolled first, since the item's rectangle is asked for where it is then shown.
  TestInput::setTopIndex(list, index);
  const QPoint at = TestInput::itemRect(list, index).center();
  TestInput::click(list, at);
  TestInput::doubleClick(list, at);
}

void pressButton(const IWindow& dialog, unsigned long id)
{
  IWindow* button = dialog.windowWithId(id);
  ASSERT_NE(button, nullptr) << id;
  const QRect place = TestInput::geometry(*button);
  // The point is relative to the button itself, so only its size counts: 80 by 24 gives (40, 12).
  TestInput::click(*button, QPoint(place.width() / 2, place.height() / 2));
}

void retype(const IEntryField& entry, const QString& text)
{
  TestInput::pressKey(entry, Qt::Key_A, Qt::ControlModifier);
  // Typing alone would replace the selection, but an empty text types nothing and would leave the
  // old one in place.
  TestInput::pressKey(entry, Qt::Key_Backspace);
  TestInput::typeText(entry, text);
}

IString onDriveC(const testsupport::TempTree& tree, const std::string& relative)
{
  return IString(tree.onDriveC(relative));
}
