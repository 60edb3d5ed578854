/*
 * Runs the frame's scan on a thread, counted from construction, not from run.
 */
#include "ui/select.hpp"

#include "ui/MirelkanFrame.hpp"

selectFn::selectFn(MirelkanFrame* frame) : frame(frame)
{
  MirelkanFrame::workerBegins();
}

selectFn::~selectFn()
{
  MirelkanFrame::workerEnds();
}

void selectFn::run()
{
  frame->make_chain();
}
