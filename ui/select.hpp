// selectFn: the work of one scan thread, the main window's scan body
// (MirelkanFrame::make_chain).
//
// Each scan gets a new object, made with new and handed to a new IThread
// through a counted reference; the thread releases it when run has returned.
// While the object lives the main window counts it among its running
// workers, which the window's destruction waits for.
#pragma once

#include "ioc/IThreadFn.hpp"

class MirelkanFrame;

class selectFn : public IThreadFn {
public:
  explicit selectFn(MirelkanFrame* frame);
  ~selectFn() override;

  // Scans both sides and, with -C or -S, goes on to the commit or the exit.
  void run() override;

  MirelkanFrame* frame = nullptr;  // not owned
};
