/*
 * Builds the shared frame and its two paired lists, puts them back to a known state before each
 * test, and supplies the helpers that fill, read and work them. Test data goes into a chain
 * through appendEntry and reaches the list box when the test calls resetList. composedItems then
 * reads the chain and itemsOf the list box, so comparing the two shows whether the list is up to
 * date. Worker runs a job on a second thread while the test's own thread keeps handling events.
 */
#include "UiFixture.hpp"
#include "tests/support/ChainLink.hpp"
#include "tests/support/Scoped.hpp"

#include "ioc/IApplication.hpp"
#include "ioc/ICommandEvent.hpp"
#include "ioc/TestResponder.hpp"
#include "resources/ids.hpp"
#include "resources/resources.hpp"

#include <QMenu>

#include <cstring>

// True claims the event as handled. Other commands get false and leave the count alone.
bool CommitNotices::command(ICommandEvent& event)
{
  if (event.commandId() != cmdCommitDone) return false;
  ++count;
  return true;
}

namespace {

// The order of the steps matters: the environment is set before any window exists, the left view
// is built before the right so that its list gets the commit semaphore, and the frame exists
// before both.
Sides* buildSides()
{
  // Before any semaphore and before Qt looks at the runtime directory; both
  // stay for the process's life and go as it exits.
  static const testsupport::TempTree runtime("mirelkan-ui");
  static const testsupport::ScopedEnv runtimeDirectory("XDG_RUNTIME_DIR", runtime.root().c_str());
  registerResources();
  IApplication::current();
  auto* made = new Sides;
  made->frame = new IFrameWindow(1001, nullptr, nullptr, IRectangle(0, 0, 800, 400));
  made->left = new MirelkanView(1020, made->frame, made->frame, 1, IRectangle(0, 0, 400, 400),
                                IMultiCellCanvas::classDefaultStyle);
  made->right = new MirelkanView(1021, made->frame, made->frame, 0, IRectangle(400, 0, 800, 400),
                                 IMultiCellCanvas::classDefaultStyle);
  // Copied before the pairing below overwrites the right list's partnerSem, or the constructor's
  // value would be lost.
  made->leftSemaphoreBuilt = made->left->list->commitSem;
  made->rightSemaphoreBuilt = made->right->list->commitSem;
  made->leftPartnerBuilt = made->left->list->partnerSem;
  made->rightPartnerBuilt = made->right->list->partnerSem;
  // As the main window does at start-up.
  made->right->list->partnerSem = made->left->list->commitSem;
  made->left->list->attachFrame(made->frame);
  made->right->list->attachFrame(made->frame);
  made->notices = new CommitNotices;
  made->notices->handleEventsFor(made->frame);
  made->frame->show();
  return made;
}

}  // namespace

// The static is initialised once, on the first call. That call creates windows, so it belongs on
// the user-interface thread; SetUp makes it there.
Sides& sides()
{
  static Sides* const made = buildSides();
  return *made;
}

void SideTest::SetUp()
{
  Sides& both = sides();
  TestResponder::reset();
  for (MirelkanView* view : {both.left, both.right}) {
    MirelkanCanvas& list = *view->list;
    list.flags = 0;
    list.cancel = 0;
    list.exceptList = IString();
    list.showBytes = 1;
    list.dir1 = IString();
    list.dir2 = IString();
    // The chain is emptied first because resetList rebuilds the items from it.
    list.clearChain();
    list.resetList();
  }
  both.notices->count = 0;
  // A post stays until it is reset, so one left by an earlier test would let the next left commit
  // run on without waiting. The right list's partnerSem is this same semaphore, so one reset
  // serves both.
  DosResetEventSem(both.left->list->commitSem, nullptr);
}

void SideTest::TearDown()
{
  TestResponder::reset();
}

ChainEntry* appendEntry(YSyncChain& chain, const char* name, const char* subDir, ULONGLONG size, LONG state, LONG why)
{
  auto* entry = new ChainEntry;
  entry->name = name;
  entry->subDir = subDir;
  entry->mine.cbFile = size;
  std::strncpy(entry->mine.achName, name, sizeof entry->mine.achName - 1);
  // The length is taken from the copy in achName, not from name, so the two agree even when a long
  // name was cut. README.TXT gives 10.
  entry->mine.cchName = static_cast<UCHAR>(std::strlen(entry->mine.achName));
  entry->why = why;
  entry->state = state;
  linkAtEnd(chain, entry);
  return entry;
}

std::vector<std::string> composedItems(MirelkanCanvas& list)
{
  std::vector<std::string> items;
  list.SetCursorFirst();
  if (list.QueryNumberOfItems() == 0) return items;
  do {
    IString text = list.QueryWhy();
    if (list.showBytes.load() != 0) text += list.QueryBytes();
    text += list.QueryName();
    items.push_back(text.stdString());
  } while (list.SetCursorNext());
  return items;
}

std::vector<std::string> itemsOf(const IBaseListBox& list)
{
  std::vector<std::string> items;
  const unsigned long count = list.count();
  for (unsigned long index = 0; index < count; ++index) items.push_back(list.itemText(index).stdString());
  return items;
}

// Follows the next pointers and leaves the chain's cursor where it was.
std::vector<LONG> statesOf(const YSyncChain& chain)
{
  std::vector<LONG> states;
  for (const ChainEntry* entry = chain.first; entry; entry = entry->next) states.push_back(entry->state);
  return states;
}

void click(const IBaseListBox& list, unsigned long index, Qt::KeyboardModifiers modifiers)
{
  TestInput::click(list, TestInput::itemRect(list, index).center(), modifiers);
}

void doubleClick(const IBaseListBox& list, unsigned long index)
{
  const QPoint at = TestInput::itemRect(list, index).center();
  TestInput::click(list, at);
  TestInput::doubleClick(list, at);
}

void pressKey(const IBaseListBox& list, int key, Qt::KeyboardModifiers modifiers)
{
  TestInput::pressKey(list, key, modifiers);
}

QMenu* openPopUp(const IBaseListBox& list, unsigned long index)
{
  const QRect item = TestInput::itemRect(list, index);
  // An empty rectangle means there is no such item to point at; the menu is then asked for at a
  // fixed point, which also works for an empty list.
  TestInput::requestPopUpMenu(list, item.isEmpty() ? QPoint(10, 10) : item.center());
  QMenu* menu = nullptr;
  TestInput::waitUntil([&] {
    menu = TestInput::shownPopUpMenu();
    return menu != nullptr;
  });
  return menu;
}

// QRect's bottom and right are inclusive, hence <=. A rect at x -2, 5 wide and 3 high at the top
// edge is clipped to x 0 to 2 and tests 9 pixels; one wholly outside the image gives 0.
int countPixels(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& test)
{
  int found = 0;
  const QRect area = rect.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (test(QColor(image.pixel(x, y)))) ++found;
    }
  }
  return found;
}

// A tree path /tmp/t/left becomes C:\tmp\t\left.
IString driveOf(const testsupport::TempTree& tree, const std::string& relative)
{
  std::string path = "C:" + tree.path(relative);
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return IString(path);
}

// done_ is declared before thread_, so it is initialised before the thread can set it. It is set
// last, so whoever sees done() true also sees everything the work wrote.
Worker::Worker(std::function<void()> work)
    : thread_([this, work = std::move(work)] {
        work();
        done_ = true;
      })
{}

Worker::~Worker()
{
  // The work may be waiting for the user-interface thread, for example for an answered question.
  // Joining at once would block that thread and neither could go on.
  finish();
  thread_.join();
}

bool Worker::finish()
{
  return TestInput::waitUntil([this] { return done(); });
}
