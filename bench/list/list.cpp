// The file list with many items.
//
//   list_bench [count]
//
// The list is the program's own (MirelkanCanvas: owner-drawn, extended
// selection), 640 x 460 pixels.
// 1. `count` (100,000) items added on the user-interface thread, and from a
//    worker as a scan adds them, until the list holds them all.
// 2. Drawing the items in view at the top, the middle and the end, and
//    scrolling page by page through the first 200 pages.
// 3. A list that is also a chain of `count` entries, one item highlighted:
//    the time of one Enter (toggle, new item text, highlights cleared, new
//    summary), against a bare walk of the chain and one summary. Enter walks
//    the entries and the items once, side by side; looking each entry up by
//    its number instead would cost count / 2 steps an item.
//
// Runs headless unless QT_QPA_PLATFORM says otherwise.
#include "engine/sync2.hpp"
#include "ioc/IApplication.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IStaticText.hpp"
#include "ioc/TestInput.hpp"
#include "resources/resources.hpp"
#include "tests/support/ChainLink.hpp"
#include "ui/MirelkanCanvas.hpp"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string itemText(long index)
{
  return "新●　　　       12,345src\\deeper\\file" + std::to_string(index) + ".cpp";
}

void appendEntry(YSyncChain& chain, long index)
{
  auto* entry = new ChainEntry;
  entry->name = ("file" + std::to_string(index) + ".cpp").c_str();
  entry->subDir = "src\\deeper";
  entry->mine.cbFile = 1000 + static_cast<ULONGLONG>(index);
  entry->why = whyNewer;
  entry->state = stSelected;
  linkAtEnd(chain, entry);
}

// The program's own list: owner-drawn, extended selection, no horizontal
// scroll bar, 640 x 460 pixels.
struct ProgramList {
  explicit ProgramList(IFrameWindow& frame)
      : info(1017, &frame, &frame, IRectangle(0, 460, 640, 480)), list(1000, &frame, &frame, 0)
  {
    list.attachInfo(&info);
    list.dir2 = "C:\\tmp";
    TestInput::resize(list, QSize(640, 460));
    QCoreApplication::processEvents();
  }

  IStaticText info;
  MirelkanCanvas list;
};

void adding(IFrameWindow& frame, long count)
{
  ProgramList program(frame);
  MirelkanCanvas& list = program.list;
  Clock::time_point start = Clock::now();
  for (long i = 0; i < count; ++i) list.addAsLast(itemText(i).c_str());
  QCoreApplication::processEvents();
  std::printf("add x %ld on the user-interface thread: %.1f ms (%.2f us an item)\n", count, millisecondsSince(start),
              millisecondsSince(start) * 1000 / count);

  list.removeAll();
  std::atomic<bool> done{false};
  double workerMs = 0;
  start = Clock::now();
  std::thread worker([&] {
    for (long i = 0; i < count; ++i) list.addAsLast(itemText(i).c_str());
    workerMs = millisecondsSince(start);
    done = true;
  });
  TestInput::runUntil([&] { return done.load() && list.IBaseListBox::count() == static_cast<unsigned long>(count); });
  worker.join();
  std::printf("add x %ld from a worker: worker %.1f ms, all in the list after %.1f ms\n", count, workerMs,
              millisecondsSince(start));
}

void drawing(IFrameWindow& frame, long count)
{
  ProgramList program(frame);
  MirelkanCanvas& list = program.list;
  for (long i = 0; i < count; ++i) list.addAsLast(itemText(i).c_str());
  for (const auto& [where, top] : {std::pair{"top", 0L}, std::pair{"middle", count / 2}, std::pair{"end", count}}) {
    TestInput::setTopIndex(list, static_cast<unsigned long>(top));
    Clock::time_point start = Clock::now();
    for (int round = 0; round < 20; ++round) TestInput::grabItems(list);
    std::printf("draw the items in view at the %s: %.2f ms\n", where, millisecondsSince(start) / 20);
  }
  TestInput::setTopIndex(list, 0);
  const int pages = 200;
  Clock::time_point start = Clock::now();
  for (int page = 0; page < pages; ++page) {
    TestInput::pressKey(list, Qt::Key_PageDown);
    TestInput::grabItems(list);
  }
  std::printf("scroll one page and draw it, %d pages: %.2f ms a page (now at item %lu)\n", pages,
              millisecondsSince(start) / pages, TestInput::topIndex(list));
}

void toggling(IFrameWindow& frame, long count)
{
  ProgramList program(frame);
  MirelkanCanvas& list = program.list;
  for (long i = 0; i < count; ++i) appendEntry(list, i);
  Clock::time_point start = Clock::now();
  list.resetList();
  std::printf("resetList of %ld entries: %.1f ms\n", count, millisecondsSince(start));

  const int rounds = 20;
  start = Clock::now();
  long visited = 0;
  for (int round = 0; round < rounds; ++round) {
    list.SetCursorFirst();
    do {
      ++visited;
    } while (list.SetCursorNext());
  }
  const double walkMs = millisecondsSince(start) / rounds;
  start = Clock::now();
  for (int round = 0; round < rounds; ++round) list.updateInfo();
  const double summaryMs = millisecondsSince(start) / rounds;

  start = Clock::now();
  for (int round = 0; round < rounds; ++round) {
    list.select(static_cast<unsigned long>(count / 2));
    TestInput::pressKey(list, Qt::Key_Return);
  }
  const double enterMs = millisecondsSince(start) / rounds;
  std::printf("a bare walk of the chain: %.2f ms (%ld entries); one summary: %.2f ms\n", walkMs, visited / rounds,
              summaryMs);
  std::printf(
      "Enter on one highlighted item of %ld: %.2f ms: the summary and one walk over entries and items "
      "together (%.2f ms, %.0f ns an entry)\n",
      count, enterMs, enterMs - summaryMs, (enterMs - summaryMs) * 1e6 / count);
}

}  // namespace

int main(int argc, char** argv)
{
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  long count = argc > 1 ? std::atol(argv[1]) : 100000;
  if (count < 1) count = 1;
  registerResources();
  IApplication::current();
  IFrameWindow frame(1001, nullptr, nullptr, IRectangle(0, 0, 640, 480));
  frame.show();
  adding(frame, count);
  drawing(frame, count);
  toggling(frame, count);
  return 0;
}
