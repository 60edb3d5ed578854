// Internal to the class library: the mouse pointer, as the Presentation
// Manager has it.
//
// Whenever the mouse enters or moves over a widget, the window that the
// widget belongs to (the nearest one up its widget parents) is asked for its
// pointer: the request (controlPointerMessage) goes to that window's
// handlers and, while none takes it, to those of each window further up the
// window parents. The pointer a handler answers becomes the widget's cursor;
// when none answers, the widget shows its own again. A widget that set a
// cursor of its own (a split bar's handle) keeps it and asks nobody.
//
// When the mouse leaves a window's widget, the window and the windows
// further up hear of it (mouseLeaveMessage), for the fly-over help.
//
// show puts a pointer up over everything at once (Qt's override cursor)
// until the next request, which takes it down again, as WinSetPointer's
// pointer lasts until the next mouse move.
//
// User-interface thread only. Made and installed when the application is.
#pragma once

#include "ioc/IPointerHandle.hpp"

#include <QCursor>
#include <QObject>

#include <optional>

class QWidget;

namespace ioc {

class PointerRouting : public QObject {
public:
  static PointerRouting& instance();
  // Watches the application's mouse events; the application must exist.
  static void install();

  // The cursor of a pointer the library knows; none for another handle.
  static std::optional<QCursor> cursorOf(const IPointerHandle& pointer);
  // The system pointer that looks like the cursor; the arrow for a shape
  // that has none.
  static IPointerHandle pointerOf(const QCursor& cursor);

  bool show(const IPointerHandle& pointer);
  IPointerHandle shown() const { return shown_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  PointerRouting() = default;
  void request(QWidget& widget);
  void leave(QWidget& widget);
  void endOverride();

  IPointerHandle shown_;
  bool overriding_ = false;
};

}  // namespace ioc
