// TestInput: the test seam's half for input and pictures, beside
// TestResponder. The program never includes this header, nor links its
// library (mk_ioctest).
//
// A test works a window as the user would: QtTest delivers the mouse clicks
// and keys to the window's system window, a resize changes its size as
// dragging a border would, and a picture shows the window as it would be
// drawn now. Points are in the coordinates of the window's input area, the
// area that takes the mouse: for a list box the area of its items, for any
// other window the window itself; origin at the upper left corner, y growing
// downwards (Qt's, not the class library's window coordinates). Keys go to
// the window as if it had the focus, so a frame's accelerators work on a
// key pressed in any window inside it. A window
// whose system window is gone takes nothing and gives a null picture.
//
// User-interface thread only.
#pragma once

#include "ioc/Forward.hpp"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include <functional>

class QAction;
class QMenu;

class TestInput {
public:
  // --- Mouse and keys --------------------------------------------------------

  // A left click.
  static void click(const IWindow& window, const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // The second click of a double click: the left button's double-click
  // press and its release. A whole double click is click, then doubleClick.
  static void doubleClick(const IWindow& window, const QPoint& at);
  // Presses the left button at `from`, moves to `to` with the button down and
  // releases it there.
  static void drag(const IWindow& window, const QPoint& from, const QPoint& to);
  // Presses and releases the key (a Qt::Key), the modifiers held down
  // throughout; the presses of the modifier keys themselves are not sent.
  static void pressKey(const IWindow& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Moves the mouse, without a button, to the point of the window, through
  // the window system as the user's mouse would: the windows it leaves and
  // enters hear of it, and the window under the mouse is asked for its
  // pointer. The window's frame must be shown.
  static void hover(const IWindow& window, const QPoint& at);
  // The shape of the pointer that shows over the window's input area; an
  // override that a pointer call put up (WinSetPointer, IMousePointer)
  // counts while it lasts.
  static Qt::CursorShape cursorShape(const IWindow& window);
  // Asks for the window's pop-up menu at the point, as the mouse's menu
  // button does.
  static void requestPopUpMenu(const IWindow& window, const QPoint& at);
  // The pop-up menu shown now; none when no menu is open.
  static QMenu* shownPopUpMenu();
  // Clicks the menu's item with this id; false when the menu has none.
  static bool chooseMenuItem(QMenu& menu, unsigned long id);
  // The action of a menu's item with this id, also inside submenus; none
  // when no item has it.
  static QAction* menuAction(const IMenu& menu, unsigned long id);
  // Opens the submenu of the menu bar that holds the item and clicks the
  // item, as the user would; a disabled item stays unchosen. False when the
  // bar has no such item.
  static bool chooseMenuBarItem(const IMenuBar& menuBar, unsigned long id);

  // --- Size and pictures -----------------------------------------------------

  static void resize(const IWindow& window, const QSize& size);
  // Where the window is, in its parent's coordinates (Qt's, y downwards);
  // for a top-level window, on the screen.
  static QRect geometry(const IWindow& window);
  // Where the window is on the screen.
  static QRect screenGeometry(const IWindow& window);
  // The window as drawn now, RGB32.
  static QImage grab(const IWindow& window);
  // The font the window draws its text in.
  static QFont font(const IWindow& window);

  // --- List boxes --------------------------------------------------------------

  // Where the item is drawn, in the coordinates of the item area; empty when
  // it is not in view.
  static QRect itemRect(const IBaseListBox& list, unsigned long index);
  // The item area as drawn now, RGB32, in the coordinates of itemRect.
  static QImage grabItems(const IBaseListBox& list);
  // The item shown at the top of the item area, and scrolling it there.
  static unsigned long topIndex(const IBaseListBox& list);
  static void setTopIndex(const IBaseListBox& list, unsigned long index);

  // --- Dialog controls ---------------------------------------------------------

  // Types the text into the window (an entry field, a multi-line edit) as
  // the user would, one key per character, where its cursor is.
  static void typeText(const IWindow& window, const QString& text);
  // Where the notebook's major tab of the page is, in the notebook's
  // coordinates; empty beyond the pages.
  static QRect tabRect(const INotebook& notebook, unsigned long index);
  // Where the notebook's page area is, in the notebook's coordinates.
  static QRect pageArea(const INotebook& notebook);

  // --- Waiting ---------------------------------------------------------------

  // Runs the user-interface thread's events until `done` holds; false after
  // ten seconds, so that a hang fails the test instead of stopping it.
  static bool waitUntil(const std::function<bool()>& done);
  // Runs the user-interface thread's events for a while, for the checks that
  // something does not happen.
  static void waitFor(int milliseconds);
  // Runs the events until `done` holds, without the pauses of waitUntil and
  // without its bound: for benchmarks that time when something arrives.
  static void runUntil(const std::function<bool()>& done);

  TestInput() = delete;
};
