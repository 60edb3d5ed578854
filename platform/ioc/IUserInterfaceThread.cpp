/*
 * Forwards each request to the one UiCallQueue instance.
 */
#include "ioc/IUserInterfaceThread.hpp"

#include "ioc/private/UiCallQueue.hpp"

bool IUserInterfaceThread::isCurrent() noexcept
{
  return ioc::UiCallQueue::instance().runsOnUiThread();
}

bool IUserInterfaceThread::call(const std::function<void()>& work)
{
  return ioc::UiCallQueue::instance().call(work);
}

bool IUserInterfaceThread::post(std::function<void()> work)
{
  // The work is moved on because the caller does not wait for it.
  return ioc::UiCallQueue::instance().post(std::move(work));
}
