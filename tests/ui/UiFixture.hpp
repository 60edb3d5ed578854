// What the user interface's tests share.
//
// The program builds its two side views once and keeps them until the
// process ends; only the first list built gets the commit semaphore. The
// tests do the same: one frame with a left and a right view, made on first
// use in each test process and never deleted, paired as the main window
// pairs them, and cleared before each test. Their semaphore name lives in a
// runtime directory of the test process's own, so that test processes
// running side by side do not take it from each other.
//
// The input helpers send real mouse and key events to a list box's items,
// through the class library's test seam (TestInput); the trees are real
// directories in temporary directories (testsupport::TempTree).
#pragma once

#include "engine/sync2.hpp"
#include "ioc/ICommandHandler.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IString.hpp"
#include "ioc/TestInput.hpp"
#include "tests/support/FileTimes.hpp"
#include "tests/support/TempTree.hpp"
#include "ui/MirelkanCanvas.hpp"
#include "ui/MirelkanView.hpp"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <Qt>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

class IBaseListBox;
class QMenu;

// Counts the end-of-commit notices (command 2018) that reach the frame.
class CommitNotices : public ICommandHandler {
public:
  int count = 0;  // user-interface thread only

protected:
  bool command(ICommandEvent& event) override;
};

struct Sides {
  IFrameWindow* frame = nullptr;
  MirelkanView* left = nullptr;
  MirelkanView* right = nullptr;
  CommitNotices* notices = nullptr;
  // The lists' semaphores as their constructors left them.
  HEV leftSemaphoreBuilt = 0;
  HEV rightSemaphoreBuilt = 0;
  HEV leftPartnerBuilt = 0;
  HEV rightPartnerBuilt = 0;
};

// The process's frame and views, made on first use.
Sides& sides();

class SideTest : public ::testing::Test {
protected:
  // Empties both chains and lists, shows the size column, clears flags,
  // cancel bytes, the notice count, the semaphore and the test responder.
  void SetUp() override;
  void TearDown() override;

  MirelkanCanvas& left() { return *sides().left->list; }
  MirelkanCanvas& right() { return *sides().right->list; }
};

// Appends an entry as a scan would.
ChainEntry* appendEntry(YSyncChain& chain, const char* name, const char* subDir, ULONGLONG size, LONG state, LONG why);
// The list item text of every entry, composed as the list composes it.
std::vector<std::string> composedItems(MirelkanCanvas& list);
std::vector<std::string> itemsOf(const IBaseListBox& list);
std::vector<LONG> statesOf(const YSyncChain& chain);

// Input on the items, as the user gives it.
void click(const IBaseListBox& list, unsigned long index, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void doubleClick(const IBaseListBox& list, unsigned long index);
void pressKey(const IBaseListBox& list, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Asks for the list's pop-up menu over an item and answers the menu shown.
QMenu* openPopUp(const IBaseListBox& list, unsigned long index);

// The number of pixels in `rect` of the image for which `test` holds.
int countPixels(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& test);

// The drive form ("C:\tmp\...") of a path in the tree.
IString driveOf(const testsupport::TempTree& tree, const std::string& relative = "");

// A worker thread, joined by the destructor after the test has let the
// user-interface thread run until it is done.
class Worker {
public:
  explicit Worker(std::function<void()> work);
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  bool done() const { return done_.load(); }
  // Runs the user-interface thread until the work is done; false on a hang.
  bool finish();

private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};
