// The directory-pair dialog on a large directory.
//
//   dialog_bench [count [parent]]
//
// The dialog lists the directory that an entry field names at every change
// of its text. The search runs on the dialog's own thread; the user-interface
// thread only empties the list at the change and fills it when the search is
// done. The dialog must not freeze for longer than one of its lists takes to
// fill with as many items as the directory has sub-directories: that filling
// is the yardstick of every figure below.
// 1. A list box of the dialog filled with `count` (100,000) names; emptied.
// 2. A bare search of a directory of `count` sub-directories (DosFindFirst
//    and DosFindNext, directories only), and of one of `count` files, which
//    finds none of them.
// 3. One keystroke in an entry field that names the large directory: the
//    time the key takes (the list is emptied), the time until the list is
//    full, and the longest the user-interface thread was busy at a stretch
//    meanwhile (the filling).
// 4. Five keystrokes in a row, as fast as the keys come, each naming the
//    large directory again: each overtakes the search of the one before.
// 5. The dialog built with the large directory on both sides, until both
//    lists are full.
//
// The trees are made in `parent` ($TMPDIR or /tmp when not given) and
// removed at the end. Runs headless unless QT_QPA_PLATFORM says otherwise.
#include "dos/dosfind.hpp"
#include "ioc/IApplication.hpp"
#include "ioc/IEntryField.hpp"
#include "ioc/IListBox.hpp"
#include "ioc/TestInput.hpp"
#include "resources/resources.hpp"
#include "tests/support/TempTree.hpp"
#include "ui/MirelkanDialog.hpp"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 5;

double millisecondsSince(Clock::time_point start)
{
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The fastest of a few rounds: the figure least disturbed by the rest of the
// machine. `work` answers the milliseconds it counts.
double bestOf(const std::function<double()>& work)
{
  double best = 1e300;
  for (int round = 0; round < kRounds; ++round) best = std::min(best, work());
  return best;
}

double timed(const std::function<void()>& work)
{
  const Clock::time_point start = Clock::now();
  work();
  return millisecondsSince(start);
}

// Runs the user-interface thread until `done`; answers the longest stretch
// that it was busy with one round of events.
double longestSliceUntil(const std::function<bool()>& done)
{
  double longest = 0;
  while (!done()) {
    const Clock::time_point start = Clock::now();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    longest = std::max(longest, millisecondsSince(start));
  }
  return longest;
}

struct Waiting {
  double key = 0;      // the keystroke itself
  double full = 0;     // from the key to the full list
  double longest = 0;  // the longest stretch of the user-interface thread
};

std::string nameOf(long index)
{
  return "directory" + std::to_string(index);
}

void makeTrees(const testsupport::TempTree& tree, long count)
{
  tree.makeDir("dirs");
  tree.makeDir("files");
  const std::string dirs = tree.path("dirs") + "/";
  const std::string files = tree.path("files") + "/";
  for (long index = 0; index < count; ++index) {
    if (::mkdir((dirs + nameOf(index)).c_str(), 0755) != 0) std::perror("mkdir");
    const int fd = ::open((files + nameOf(index)).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) std::perror("open");
    if (fd >= 0) ::close(fd);
  }
}

long searchCount(const std::string& pattern)
{
  FILEFINDBUF3 record;
  HDIR search = HDIR_CREATE;
  ULONG found = 1;
  long names = 0;
  APIRET rc = DosFindFirst(pattern.c_str(), &search, MUST_HAVE_DIRECTORY | FILE_DIRECTORY, &record, sizeof record,
                           &found, FIL_STANDARD);
  if (rc != NO_ERROR) return 0;
  while (rc == NO_ERROR) {
    ++names;
    found = 1;
    rc = DosFindNext(search, &record, sizeof record, &found);
  }
  DosFindClose(search);
  return names;
}

}  // namespace

int main(int argc, char** argv)
{
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  long count = argc > 1 ? std::atol(argv[1]) : 100000;
  if (count < 1) count = 1;
  const std::string parent = argc > 2 ? argv[2] : "";
  registerResources();
  IApplication::current();

  const testsupport::TempTree tree("mirelkan-dialog-bench", parent);
  double madeMs = timed([&] { makeTrees(tree, count); });
  std::printf("made %ld sub-directories and %ld files in %s: %.0f ms\n", count, count, tree.root().c_str(), madeMs);
  const IString dirs(tree.onDriveC("dirs"));
  const IString files(tree.onDriveC("files"));
  const unsigned long full = static_cast<unsigned long>(count) + 2;  // with ".." and [C]

  IString none;
  MirelkanDialog dialog(&none, &none, nullptr);
  dialog.show();
  QCoreApplication::processEvents();
  IListBox& list = *dialog.list1;

  std::vector<std::string> names;
  for (long index = 0; index < count; ++index) names.push_back(nameOf(index));
  const double fillMs = bestOf([&] {
    list.removeAll();
    return timed([&] {
      for (const std::string& name : names) list.addAsLast(name.c_str());
    });
  });
  const double emptyMs = bestOf([&] {
    for (const std::string& name : names) list.addAsLast(name.c_str());
    return timed([&] { list.removeAll(); });
  });
  std::printf("fill a list box with %ld names: %.1f ms (the yardstick); empty it: %.1f ms\n", count, fillMs, emptyMs);

  long found = 0;
  const double searchDirsMs = bestOf([&] { return timed([&] { found = searchCount(dirs.stdString() + "\\*"); }); });
  std::printf("search %ld sub-directories: %.1f ms (%ld found, \".\" and \"..\" included), %.1f times the filling\n",
              count, searchDirsMs, found, searchDirsMs / fillMs);
  const double searchFilesMs = bestOf([&] { return timed([&] { found = searchCount(files.stdString() + "\\*"); }); });
  std::printf("search %ld files for directories: %.1f ms (%ld found)\n", count, searchFilesMs, found);

  // One more backslash names the large directory again.
  Waiting one{1e300, 1e300, 1e300};
  for (int round = 0; round < kRounds; ++round) {
    dialog.entry1->setText("");
    dialog.entry1->setText(dirs);
    longestSliceUntil([&] { return list.count() == full; });
    Waiting now;
    const Clock::time_point start = Clock::now();
    now.key = timed([&] { TestInput::typeText(*dialog.entry1, "\\"); });
    now.longest = std::max(now.key, longestSliceUntil([&] { return list.count() == full; }));
    now.full = millisecondsSince(start);
    one.key = std::min(one.key, now.key);
    one.full = std::min(one.full, now.full);
    one.longest = std::min(one.longest, now.longest);
  }
  std::printf(
      "one keystroke naming %ld sub-directories: the key %.1f ms, the list full after %.1f ms; the dialog busy "
      "at most %.1f ms at a stretch, %.2f times the filling\n",
      count, one.key, one.full, one.longest, one.longest / fillMs);

  Waiting five{0, 1e300, 1e300};
  for (int round = 0; round < kRounds; ++round) {
    dialog.entry1->setText("");
    dialog.entry1->setText(dirs);
    longestSliceUntil([&] { return list.count() == full; });
    Waiting now;
    const Clock::time_point start = Clock::now();
    for (int key = 0; key < 5; ++key) {
      now.longest = std::max(now.longest, timed([&] { TestInput::typeText(*dialog.entry1, "\\"); }));
    }
    now.longest = std::max(now.longest, longestSliceUntil([&] { return list.count() == full; }));
    now.full = millisecondsSince(start);
    five.full = std::min(five.full, now.full);
    five.longest = std::min(five.longest, now.longest);
  }
  std::printf("five keystrokes in a row: the list full after %.1f ms; the dialog busy at most %.1f ms at a stretch\n",
              five.full, five.longest);

  IString big = dirs;
  Waiting build{0, 1e300, 1e300};
  for (int round = 0; round < kRounds; ++round) {
    const Clock::time_point start = Clock::now();
    MirelkanDialog both(&big, &big, nullptr);
    const double made = millisecondsSince(start);
    const double longest =
        longestSliceUntil([&] { return both.list1->count() == full && both.list2->count() == full; });
    build.full = std::min(build.full, millisecondsSince(start));
    build.longest = std::min(build.longest, std::max(made, longest));
  }
  std::printf(
      "the dialog built with it on both sides: both lists full after %.1f ms; busy at most %.1f ms at a stretch\n",
      build.full, build.longest);
  return 0;
}
