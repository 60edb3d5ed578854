// commitFn: the work of one commit thread, the commit of one side view's
// file list (MirelkanCanvas::Commit), which ends by reporting to the main
// window with command 2018.
//
// A commit starts two, one per view, each a new object made with new and
// handed to a new IThread through a counted reference; the thread releases
// it when run has returned. While the object lives the main window counts it
// among its running workers, which the window's destruction waits for.
#pragma once

#include "ioc/IThreadFn.hpp"

class MirelkanView;

class commitFn : public IThreadFn {
public:
  explicit commitFn(MirelkanView* view);
  ~commitFn() override;

  void run() override;

  MirelkanView* view = nullptr;  // not owned
};
