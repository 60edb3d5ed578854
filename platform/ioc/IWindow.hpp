// IWindow: the base of every window of the class library.
//
// A window has an id, a parent (which contains it; none for a top-level
// window) and an owner (which it reports to), and a handle for the
// Presentation Manager calls. Events reach the window at one dispatch point,
// which offers them to the attached handlers, the most recently attached
// first; a handler that answers false leaves the event to the next one and
// finally to the window's default processing.
//
// Threads: every operation may be called on any thread. Off the
// user-interface thread it is carried out on that thread while the caller
// waits; once the message loop has ended, or the window's system window is
// gone, it returns at once with a neutral answer (0, empty, false).
//
// Lifetime: deleting a window destroys its system window and those of its
// children; the child objects stay and answer neutrally from then on. A
// window object that the program never deletes stays reachable until the
// process ends.
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IEventData.hpp"
#include "ioc/ISize.hpp"
#include "ioc/IWindowHandle.hpp"

#include <memory>

class IWindow {
public:
  // Event types for sendEvent and postEvent; the values are the message ids.
  enum EventType : unsigned long {
    command = 0x0020,  // WM_COMMAND
  };

  IWindow(const IWindow&) = delete;
  IWindow& operator=(const IWindow&) = delete;
  virtual ~IWindow();

  unsigned long id() const noexcept;
  IWindowHandle handle() const noexcept;
  IWindow* parent() const;
  IWindow* owner() const;

  // The first window with this id among the descendants, nearest first.
  IWindow* windowWithId(unsigned long id) const;
  // The window that a handle names; none for a handle whose window is gone.
  static IWindow* windowWithHandle(const IWindowHandle& handle);

  ISize size() const;
  ISize minimumSize() const;
  // The size below which a layout does not shrink the window.
  IWindow& setMinimumSize(const ISize& size);

  virtual IWindow& show(bool showWindow = true);
  IWindow& hide();
  bool isVisible() const;

  IWindow& enable(bool enableWindow = true);
  IWindow& disable();
  bool isEnabled() const;

  IWindow& setFocus();
  bool hasFocus() const;

  // Delivers the event to this window's dispatch point and waits until it
  // has been handled; answers the result that the handler set.
  IEventResult sendEvent(unsigned long eventId, const IEventParameter1& parameter1 = 0,
                         const IEventParameter2& parameter2 = 0) const;
  // Queues the event and returns at once; the user-interface thread
  // dispatches it after everything this thread queued before. False when
  // the window is gone or the message loop has ended.
  bool postEvent(unsigned long eventId, const IEventParameter1& parameter1 = 0,
                 const IEventParameter2& parameter2 = 0) const;

protected:
  IWindow();

  // What happens to an event that no handler took; answers true when it was
  // handled. The base handles nothing.
  virtual bool defaultProcedure(IEvent& event);

private:
  friend class ioc::WindowCore;
  std::shared_ptr<ioc::WindowCore> core_;
};
