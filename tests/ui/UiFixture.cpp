#include "UiFixture.hpp"
#include "tests/support/ChainLink.hpp"

#include "ioc/IApplication.hpp"
#include "ioc/ICommandEvent.hpp"
#include "ioc/ListBoxWidget.hpp"
#include "ioc/TestResponder.hpp"
#include "ioc/WindowCore.hpp"
#include "ioc/WindowGrab.hpp"
#include "resources/ids.hpp"
#include "resources/resources.hpp"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

bool spinUntil(const std::function<bool()>& done)
{
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

void spinFor(int milliseconds)
{
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

bool CommitNotices::command(ICommandEvent& event)
{
  if (event.commandId() != cmdCommitDone) return false;
  ++count;
  return true;
}

namespace {

std::string privateRuntimeDirectory()
{
  char pattern[] = "/tmp/mirelkan-ui-XXXXXX";
  const char* made = ::mkdtemp(pattern);
  return made != nullptr ? made : "";
}

Sides* buildSides()
{
  // Before any semaphore and before Qt looks at the runtime directory.
  static const std::string runtime = privateRuntimeDirectory();
  if (!runtime.empty()) {
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(runtime, ignored);
    });
  }
  registerResources();
  IApplication::current();
  auto* made = new Sides;
  made->frame = new IFrameWindow(1001, nullptr, nullptr, IRectangle(0, 0, 800, 400));
  made->left = new MirelkanView(1020, made->frame, made->frame, 1, IRectangle(0, 0, 400, 400),
                                IMultiCellCanvas::classDefaultStyle);
  made->right = new MirelkanView(1021, made->frame, made->frame, 0, IRectangle(400, 0, 800, 400),
                                 IMultiCellCanvas::classDefaultStyle);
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

Sides& sides()
{
  static Sides* const made = buildSides();
  return *made;
}

void UiTest::SetUp()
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
    list.clearChain();
    list.resetList();
  }
  both.notices->count = 0;
  DosResetEventSem(both.left->list->commitSem, nullptr);
}

void UiTest::TearDown()
{
  TestResponder::reset();
}

ChainEntry* appendEntry(YSyncChain& chain, const char* name, const char* subDir, ULONGLONG size, LONG state,
                        LONG why)
{
  auto* entry = new ChainEntry;
  entry->name = name;
  entry->subDir = subDir;
  entry->mine.cbFile = size;
  std::strncpy(entry->mine.achName, name, sizeof entry->mine.achName - 1);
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

std::vector<LONG> statesOf(const YSyncChain& chain)
{
  std::vector<LONG> states;
  for (const ChainEntry* entry = chain.first; entry; entry = entry->next) states.push_back(entry->state);
  return states;
}

ioc::ListBoxWidget& listWidget(const IBaseListBox& list)
{
  return *qobject_cast<ioc::ListBoxWidget*>(ioc::WindowCore::of(list).widget.data());
}

namespace {

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers)
{
  QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton, buttons, modifiers);
  QCoreApplication::sendEvent(target, &event);
}

}  // namespace

void click(const IBaseListBox& list, unsigned long index, Qt::KeyboardModifiers modifiers)
{
  ioc::ListBoxWidget& widget = listWidget(list);
  const QPoint at = widget.itemGeometry(index).center();
  sendMouse(widget.viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
  sendMouse(widget.viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
}

void doubleClick(const IBaseListBox& list, unsigned long index)
{
  ioc::ListBoxWidget& widget = listWidget(list);
  const QPoint at = widget.itemGeometry(index).center();
  sendMouse(widget.viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::NoModifier);
  sendMouse(widget.viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::NoModifier);
  sendMouse(widget.viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::NoModifier);
  sendMouse(widget.viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::NoModifier);
}

void pressKey(const IBaseListBox& list, int key, Qt::KeyboardModifiers modifiers)
{
  ioc::ListBoxWidget& widget = listWidget(list);
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QCoreApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QCoreApplication::sendEvent(&widget, &release);
}

QMenu* openPopUp(const IBaseListBox& list, unsigned long index)
{
  ioc::ListBoxWidget& widget = listWidget(list);
  const QRect item = widget.itemGeometry(index);
  const QPoint at = item.isEmpty() ? QPoint(10, 10) : item.center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.viewport()->mapToGlobal(at));
  QCoreApplication::sendEvent(widget.viewport(), &event);
  QMenu* menu = nullptr;
  spinUntil([&] {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu != nullptr;
  });
  return menu;
}

bool chooseMenuItem(QMenu& menu, unsigned long id)
{
  for (QAction* action : menu.actions()) {
    if (action->isSeparator() || action->data().toULongLong() != id) continue;
    const QPoint at = menu.actionGeometry(action).center();
    sendMouse(&menu, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::NoModifier);
    sendMouse(&menu, QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::NoModifier);
    return true;
  }
  return false;
}

QImage grab(const IWindow& window)
{
  QWidget* widget = ioc::WindowCore::of(window).widget.data();
  return widget != nullptr ? widget->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

QImage grabItems(const IBaseListBox& list)
{
  return listWidget(list).viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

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

TempTree::TempTree()
{
  char pattern[] = "/tmp/mirelkan-tree-XXXXXX";
  const char* made = ::mkdtemp(pattern);
  root_ = made != nullptr ? made : "";
}

TempTree::~TempTree()
{
  std::error_code ignored;
  // Files a commit made read-only must go too.
  for (auto it = fs::recursive_directory_iterator(root_, ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored)) {
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(root_, ignored);
}

std::time_t TempTree::baseTime()
{
  std::tm when{};
  when.tm_year = 2020 - 1900;
  when.tm_mon = 5;
  when.tm_mday = 1;
  when.tm_hour = 12;
  when.tm_isdst = -1;
  return std::mktime(&when);
}

void TempTree::writeFile(const std::string& relative, const std::string& contents, std::time_t lastWrite)
{
  const fs::path path = host(relative);
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
  struct timespec times[2] = {{lastWrite, 0}, {lastWrite, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

void TempTree::makeDirectory(const std::string& relative)
{
  fs::create_directories(host(relative));
}

std::string TempTree::host(const std::string& relative) const
{
  return relative.empty() ? root_ : root_ + "/" + relative;
}

IString TempTree::drive(const std::string& relative) const
{
  std::string path = "C:" + host(relative);
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return IString(path);
}

Worker::Worker(std::function<void()> work)
    : thread_([this, work = std::move(work)] {
        work();
        done_ = true;
      })
{
}

Worker::~Worker()
{
  finish();
  thread_.join();
}

bool Worker::finish()
{
  return spinUntil([this] { return done(); });
}
