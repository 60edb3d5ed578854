#include "ioc/IThread.hpp"

#include "ioc/private/ProcessRegistry.hpp"

#include <system_error>
#include <thread>

IThread::IThread(const IReference<IThreadFn>& function, bool)
{
  ioc::ProcessRegistry::keep(this);
  if (!function) return;
  try {
    std::thread([reference = IReference<IThreadFn>(function)]() mutable {
      reference->run();
      reference.reset();
    }).detach();
  } catch (const std::system_error&) {
    // The copy of the reference in the thread's start data is gone again.
  }
}

IThread::~IThread()
{
  ioc::ProcessRegistry::release(this);
}
