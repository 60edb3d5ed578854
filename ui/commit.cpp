/*
 * Commits one view's list on a thread, counted as a worker even before run starts.
 */
#include "ui/commit.hpp"

#include "ui/MirelkanCanvas.hpp"
#include "ui/MirelkanFrame.hpp"
#include "ui/MirelkanView.hpp"

commitFn::commitFn(MirelkanView* view) : view(view)
{
  MirelkanFrame::workerBegins();
}

commitFn::~commitFn()
{
  MirelkanFrame::workerEnds();
}

void commitFn::run()
{
  view->list->Commit();
}
