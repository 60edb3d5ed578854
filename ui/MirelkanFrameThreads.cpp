// The main window's worker threads: the scan and commit commands that start
// them, the scan thread's body, the pair that neither may work on, and the
// count of running workers that the window's destruction waits for.
//
// A worker is started with a new thread function held by nothing but its
// thread; neither the reference nor the IThread is kept, and no thread is
// ever joined.
#include "ui/MirelkanFrame.hpp"

#include "dos/drives.hpp"
#include "ioc/IReference.hpp"
#include "ioc/IResourceId.hpp"
#include "ioc/IStaticText.hpp"
#include "ioc/IThread.hpp"
#include "resources/ids.hpp"
#include "ui/MirelkanCanvas.hpp"
#include "ui/MirelkanView.hpp"
#include "ui/commit.hpp"
#include "ui/select.hpp"

#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>

namespace {

void startThread(IThreadFn* function)
{
  new IThread(IReference<IThreadFn>(function), IThread::defaultAutoInitGUI());
}

// --- The running workers -----------------------------------------------------

struct Workers {
  std::mutex mutex;
  std::condition_variable none;
  int running = 0;
};

Workers& workers()
{
  static auto* const kept = new Workers;
  return *kept;
}

// --- The pair ----------------------------------------------------------------

// The host directory that `dir` names, symbolic links resolved as far as the
// path exists; the part that does not exist yet follows as written. Empty
// when the path names no mapped drive.
std::string resolvedOnHost(const IString& dir)
{
  std::string host;
  if (dos::hostPathOf(dir, host) != NO_ERROR) return std::string();
  std::string existing = host;
  std::string missing;  // the components below `existing`
  for (;;) {
    if (char* real = ::realpath(existing.c_str(), nullptr)) {
      std::string resolved = real;
      std::free(real);
      if (missing.empty()) return resolved;
      return resolved == "/" ? "/" + missing : resolved + "/" + missing;
    }
    if (existing == "/") return host;
    const std::size_t slash = existing.rfind('/');
    missing = existing.substr(slash + 1) + (missing.empty() ? "" : "/" + missing);
    existing = slash == 0 ? std::string("/") : existing.substr(0, slash);
  }
}

// Whether `inner` is `outer` or lies below it.
bool liesWithin(const std::string& inner, const std::string& outer)
{
  if (inner == outer || outer == "/") return true;
  return inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0 && inner[outer.size()] == '/';
}

// Why the pair may not be scanned or committed; empty when it may. An empty
// directory would name the root of the current drive, so a scan would list
// the whole file system and a commit copy into it or delete from it. Of two
// directories one inside the other, each commit would copy the inner one
// into itself once more. A directory on a drive that is not mapped names
// nothing, and its scan finds nothing.
std::string refusalOf(const IString& one, const IString& other)
{
  if (one.length() == 0 && other.length() == 0) return "both directories are empty";
  if (one.length() == 0) return "directory 1 is empty";
  if (other.length() == 0) return "directory 2 is empty";
  const std::string hostOne = resolvedOnHost(one);
  const std::string hostOther = resolvedOnHost(other);
  if (hostOne.empty() || hostOther.empty()) return std::string();
  const std::string named1 = one.stdString() + " (" + hostOne + ")";
  const std::string named2 = other.stdString() + " (" + hostOther + ")";
  if (hostOne == hostOther) return named1 + " and " + named2 + " are the same directory";
  if (liesWithin(hostOther, hostOne)) return named2 + " lies inside " + named1;
  if (liesWithin(hostOne, hostOther)) return named1 + " lies inside " + named2;
  return std::string();
}

}  // namespace

void MirelkanFrame::workerBegins() noexcept
{
  Workers& all = workers();
  std::lock_guard lock(all.mutex);
  ++all.running;
}

void MirelkanFrame::workerEnds() noexcept
{
  Workers& all = workers();
  std::lock_guard lock(all.mutex);
  if (--all.running == 0) all.none.notify_all();
}

void MirelkanFrame::waitForWorkers()
{
  Workers& all = workers();
  std::unique_lock lock(all.mutex);
  all.none.wait(lock, [&] { return all.running == 0; });
}

// Also ends a refused command of the diskette or the directory-pair dialog,
// which may have entered the busy state first: the frame is idle afterwards.
void MirelkanFrame::refusePair(const std::string& reason)
{
  exitBusy();
  statusText->setText(IResourceId(stringSelectTwoDirs));
  if (scanAndExit == 0 && commitAndExit == 0) return;
  std::cerr << "mirelkan: " << reason << "; nothing is scanned or committed" << std::endl;
  exitStatus = 1;
  // Posted: the start-up scan's refusal comes before the message loop runs,
  // and the window closes from inside the loop, as after a scan.
  postEvent(IWindow::command, cmdExit);
}

void MirelkanFrame::startScan()
{
  const std::string refusal = refusalOf(dir1, dir2);
  if (!refusal.empty()) {
    refusePair(refusal);
    return;
  }
  enterBusy();
  startThread(new selectFn(this));
  statusText->setText("内容を確認して、ｺﾐｯﾄをおこなってください。");
}

// The chains commit between the roots that their last scan took, which the
// commit strips in place ("A:\" becomes "A:"); both forms name the same
// directory. Before any scan they hold none.
void MirelkanFrame::startCommit()
{
  MirelkanCanvas& left = *view1->list;
  MirelkanCanvas& right = *view2->list;
  std::string refusal;
  if (left.dir1.length() == 0 && left.dir2.length() == 0) {
    refusal = "no pair has been scanned";
  } else {
    refusal = refusalOf(left.dir1, left.dir2);
    if (refusal.empty()) refusal = refusalOf(right.dir1, right.dir2);
  }
  if (!refusal.empty()) {
    refusePair(refusal);
    return;
  }

  enterBusy();
  // A post left over from an earlier commit must not release the left
  // list's wait in this one. The right list holds no semaphore: its reset
  // does nothing.
  DosResetEventSem(left.commitSem, nullptr);
  DosResetEventSem(right.commitSem, nullptr);
  left.cancel = 0;
  right.cancel = 0;
  commitsDone = 0;
  startThread(new commitFn(view1));
  startThread(new commitFn(view2));
}

// On the scan thread. dir1 and dir2 are read without a lock: the commands
// that change them are disabled, and dropped, while the frame is busy.
int MirelkanFrame::make_chain()
{
  view1->list->cancel = 0;
  view2->list->cancel = 0;
  view1->make_chain(dir1, dir2);
  view2->make_chain(dir2, dir1);
  exitBusy();
  // -S with -C acts as -C: the exit follows the second commit's report.
  if (commitAndExit != 0) {
    sendEvent(IWindow::command, cmdCommit);
  } else if (scanAndExit != 0) {
    sendEvent(IWindow::command, cmdExit);
  }
  return 1;
}
