// The file list on the worker threads: the scan that refills it, and the
// commit with the hand-over through the commit semaphore.
//
// The hand-over: the left list owns the commit semaphore and has no partner;
// the right list's partner is the left list's semaphore. The main window
// resets the semaphore before it starts the two commit threads. When the
// right commit has ended it posts the semaphore and goes on; when the left
// commit has ended it waits for that post (at once if it came first), so
// the left list rebuilds and reports only after both commits are over. The
// semaphore stays posted until the next commit command resets it.
#include "ui/MirelkanCanvas.hpp"

#include "ioc/IStaticText.hpp"
#include "pm/pm.hpp"
#include "resources/ids.hpp"

void MirelkanCanvas::make_chain(IString dir, IString other)
{
  DosSetPriority(PRTYS_THREAD, PRTYC_NOCHANGE, PRTYD_MINIMUM, 0);
  hold();
  // The list stays empty while the chain is scanned and sorted, and is
  // filled once, one item per entry.
  removeAll();
  YSyncChain::make_chain(dir, other, IString());
  if (info) info->setText("ソートしています");
  sort();
  appendItems();
  if (info) updateInfo();
  release();
}

int MirelkanCanvas::Commit()
{
  hold();
  const int result = YSyncChain::Commit();
  if (info) info->setText(result == 1 ? "ｺﾐｯﾄ処理が終了しました。" : "ｺﾐｯﾄ処理はｷｬﾝｾﾙされました。");
  // A cancelled commit hands over like a finished one, so the main window
  // always hears of both. A wait on no semaphore (0) fails at once.
  if (partnerSem != 0) {
    DosPostEventSem(partnerSem);
  } else {
    DosWaitEventSem(commitSem, SEM_INDEFINITE_WAIT);
  }
  rebuildItems();
  release();
  if (frame) {
    WinPostMsg(frame->handle(), WM_COMMAND, MPFROM2SHORT(static_cast<USHORT>(cmdCommitDone), 0),
               MPFROM2SHORT(CMDSRC_OTHER, FALSE));
  }
  return 1;
}
