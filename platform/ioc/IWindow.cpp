/*
 * Carries window operations over to the user-interface thread and works there on the Qt widget
 * that core_ tracks. The lambdas may capture by reference because the caller waits for them. The
 * first argument of onUiThread is the answer for work that did not run, and a null widget, whose
 * system window is gone, leads to the same neutral answer. The methods id and handle read core_
 * directly on the calling thread.
 */
#include "ioc/IWindow.hpp"

#include "ioc/IEvent.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <deque>

using ioc::onUiThread;
using ioc::WindowCore;

// core_ starts null and the methods below dereference it unchecked, so it must be set before they
// are called.
IWindow::IWindow() = default;

IWindow::~IWindow()
{
  onUiThread([this] { WindowCore::detach(*this); });
}

unsigned long IWindow::id() const noexcept
{
  return core_->id;
}

IWindowHandle IWindow::handle() const noexcept
{
  return core_->handle;
}

IWindow* IWindow::parent() const
{
  return onUiThread<IWindow*>(nullptr, [this] { return core_->parent; });
}

IWindow* IWindow::owner() const
{
  return onUiThread<IWindow*>(nullptr, [this] { return core_->owner; });
}

IWindow* IWindow::windowWithId(unsigned long id) const
{
  return onUiThread<IWindow*>(nullptr, [&]() -> IWindow* {
    // The queue is first in, first out, so the search goes level by level: with children A (id 1)
    // and B (id 7), and another id 7 inside A, the answer is B. The starting window itself is not
    // compared.
    std::deque<const IWindow*> pending{this};
    while (!pending.empty()) {
      const IWindow* window = pending.front();
      pending.pop_front();
      for (IWindow* child : window->core_->children) {
        if (child->core_->id == id) return child;
        pending.push_back(child);
      }
    }
    return nullptr;
  });
}

IWindow* IWindow::windowWithHandle(const IWindowHandle& handle)
{
  // The shared pointer keeps the core alive until facade has been read on the other thread.
  std::shared_ptr<WindowCore> core = WindowCore::fromHandle(handle);
  if (!core) return nullptr;
  return onUiThread<IWindow*>(nullptr, [&] { return core->facade; });
}

ISize IWindow::size() const
{
  return onUiThread<ISize>(ISize(), [this] {
    QWidget* widget = core_->widget.data();
    if (widget == nullptr) return ISize();
    return ISize(widget->width(), widget->height());
  });
}

ISize IWindow::minimumSize() const
{
  return onUiThread<ISize>(ISize(), [this] {
    QWidget* widget = core_->widget.data();
    if (widget == nullptr) return ISize();
    return ISize(widget->minimumWidth(), widget->minimumHeight());
  });
}

IWindow& IWindow::setMinimumSize(const ISize& size)
{
  onUiThread([&] {
    if (QWidget* widget = core_->widget.data()) {
      widget->setMinimumSize(static_cast<int>(size.width()), static_cast<int>(size.height()));
    }
  });
  return *this;
}

IWindow& IWindow::show(bool showWindow)
{
  onUiThread([&] {
    if (QWidget* widget = core_->widget.data()) widget->setVisible(showWindow);
  });
  return *this;
}

IWindow& IWindow::hide()
{
  // Goes through the virtual show, so an override of show sees hiding too.
  return show(false);
}

// Qt also answers false while an ancestor is hidden, even after show(true).
bool IWindow::isVisible() const
{
  return onUiThread<bool>(false, [this] {
    QWidget* widget = core_->widget.data();
    return widget != nullptr && widget->isVisible();
  });
}

IWindow& IWindow::enable(bool enableWindow)
{
  onUiThread([&] {
    if (QWidget* widget = core_->widget.data()) widget->setEnabled(enableWindow);
  });
  return *this;
}

IWindow& IWindow::disable()
{
  return enable(false);
}

// Likewise false while a parent widget is disabled.
bool IWindow::isEnabled() const
{
  return onUiThread<bool>(false, [this] {
    QWidget* widget = core_->widget.data();
    return widget != nullptr && widget->isEnabled();
  });
}

IWindow& IWindow::setFocus()
{
  onUiThread([this] {
    QWidget* widget = core_->widget.data();
    if (widget == nullptr) return;
    // Focus on a top-level window means activating it, as on the desktop.
    if (widget->isWindow()) widget->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
  });
  return *this;
}

bool IWindow::hasFocus() const
{
  return onUiThread<bool>(false, [this] {
    QWidget* widget = core_->widget.data();
    return widget != nullptr && widget->hasFocus();
  });
}

IEventResult IWindow::sendEvent(unsigned long eventId, const IEventParameter1& parameter1,
                                const IEventParameter2& parameter2) const
{
  // This copy keeps the core alive through the dispatch, even if a handler deletes the window; the
  // lambda therefore uses core and not this.
  std::shared_ptr<WindowCore> core = core_;
  return onUiThread<IEventResult>(IEventResult(),
                                  [&] { return core->dispatchMessage(eventId, parameter1, parameter2); });
}

bool IWindow::postEvent(unsigned long eventId, const IEventParameter1& parameter1,
                        const IEventParameter2& parameter2) const
{
  // Posts by handle, not by pointer, since the window may be gone before the event is dispatched.
  return WindowCore::post(core_->handle, eventId, parameter1, parameter2);
}

bool IWindow::defaultProcedure(IEvent&)
{
  return false;
}
