// Internal to the class library: what stands behind an IWindow.
//
// The core outlives its window object for as long as a queued call or a
// running dispatch holds it, so such code can always ask whether the window
// is still there (facade) and whether its system window is (widget). Apart
// from the immutable id and handle, every member belongs to the
// user-interface thread.
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IEventData.hpp"
#include "ioc/IWindow.hpp"
#include "ioc/IWindowHandle.hpp"
#include "ioc/private/Messages.hpp"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace ioc {

// What a window is, where the handlers must tell controls apart: the
// notification codes of the different control classes overlap, as on the
// Presentation Manager.
enum class ControlKind {
  none,
  listBox,
  entryField,
  pushButton,
  checkBox,
  radioButton,
  staticText,
  groupBox,
  icon,
  multiLineEdit,
  notebook,
};

class WindowCore : public std::enable_shared_from_this<WindowCore> {
public:
  // Makes the core of `window` around its new widget, gives it a handle and
  // links it to its parent and owner. `widget` must already have the parent's
  // widget as its Qt parent (parentWidget below).
  static void attach(IWindow& window, QWidget* widget, unsigned long id, IWindow* parent, IWindow* owner,
                     const IRectangle& rectangle);
  // Undoes attach and destroys the widget; called by ~IWindow. For an
  // object that controls a dialog's control (adopt), it only lets go: the
  // control stays, and the dialog's own object stands for it again.
  static void detach(IWindow& window);
  // Makes `window` the object that controls the control with this id and
  // kind among the direct children of `dialog`. Without such a control the
  // window gets a core of its own without a widget, which answers
  // neutrally. User-interface thread.
  static void adopt(IWindow& window, IWindow* dialog, unsigned long id, ControlKind kind);
  // Moves the window's widget into `widget` and the window among the
  // children of `parent`.
  static void reparent(IWindow& window, IWindow* parent, QWidget* widget);

  static WindowCore& of(const IWindow& window) { return *window.core_; }
  static const std::shared_ptr<WindowCore>& shared(const IWindow& window) { return window.core_; }
  // The widget a child of `parent` is made in; none for a top-level window.
  static QWidget* parentWidget(IWindow* parent);
  // The window that the widget belongs to: the nearest one up the widget's
  // parents, the widget itself included. User-interface thread.
  static std::shared_ptr<WindowCore> containing(const QWidget& widget);
  // The window behind a handle, if it still exists. Any thread.
  static std::shared_ptr<WindowCore> fromHandle(const IWindowHandle& handle);
  static bool exists(const IWindowHandle& handle);
  // Queues the event for the window behind the handle.
  static bool post(const IWindowHandle& handle, unsigned long eventId, const IEventParameter1& parameter1,
                   const IEventParameter2& parameter2);

  WindowCore(unsigned long id, IWindowHandle handle) : id(id), handle(handle) {}

  // Offers the event to the handlers, newest first, then to the default
  // processing. Keeps itself alive throughout, so a handler may delete the
  // window (or itself); the dispatch then stops.
  bool dispatch(IEvent& event);
  // Builds the event for the window and dispatches it; answers its result.
  IEventResult dispatchMessage(unsigned long eventId, const IEventParameter1& parameter1,
                               const IEventParameter2& parameter2);

  void attachHandler(IHandler* handler);
  void detachHandler(IHandler* handler);

  // A text queued for this window by another thread has arrived.
  void applyQueuedText(std::string&& text);

  const unsigned long id;
  const IWindowHandle handle;

  IWindow* facade = nullptr;  // none once the window object is gone
  QPointer<QWidget> widget;   // none once the system window is gone
  IWindow* parent = nullptr;
  IWindow* owner = nullptr;
  std::vector<IHandler*> handlers;  // in the order of attachment
  std::vector<IWindow*> children;
  std::vector<IWindow*> owned;

  // Static texts: the bytes as set (Qt keeps only UTF-16), and how a queued
  // text is shown.
  std::string text;
  void (*applyText)(WindowCore& core, std::string&& text) = nullptr;

  ControlKind kind = ControlKind::none;
  // A control made from a dialog template: the dialog's own object for it,
  // which stands for the control whenever no other object controls it.
  IWindow* base = nullptr;
  // A dialog: the objects of its template's controls, and its result.
  std::vector<std::unique_ptr<IWindow>> templateControls;
  bool dialog = false;
  bool modal = false;  // while showModally runs
  unsigned long result = 0;
};

}  // namespace ioc
