#include "ioc/IHandler.hpp"

#include "ioc/IWindow.hpp"
#include "ioc/private/ProcessRegistry.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <algorithm>

IHandler::IHandler()
{
  ioc::ProcessRegistry::keep(this);
}

IHandler::~IHandler()
{
  ioc::onUiThread([this] {
    for (const auto& weak : windows_) {
      if (auto core = weak.lock()) core->detachHandler(this);
    }
    windows_.clear();
  });
  ioc::ProcessRegistry::release(this);
}

IHandler& IHandler::handleEventsFor(IWindow* window)
{
  if (window == nullptr) return *this;
  ioc::onUiThread([&] {
    const auto& core = ioc::WindowCore::shared(*window);
    core->attachHandler(this);
    bool known = std::any_of(windows_.begin(), windows_.end(), [&](const auto& weak) { return weak.lock() == core; });
    if (!known) windows_.push_back(core);
  });
  return *this;
}

IHandler& IHandler::stopHandlingEventsFor(IWindow* window)
{
  if (window == nullptr) return *this;
  ioc::onUiThread([&] {
    const auto& core = ioc::WindowCore::shared(*window);
    core->detachHandler(this);
    std::erase_if(windows_, [&](const auto& weak) {
      auto locked = weak.lock();
      return !locked || locked == core;
    });
  });
  return *this;
}
