/*
 * Drives windows from a test by reaching through WindowCore to their Qt widgets, sending these
 * synthetic input or reading back their geometry and pixels. Mouse input goes to the area that
 * inputAreaOf picks and keys go to the widget itself. A null widget turns an action into nothing
 * and a query into an empty or default value. Key handlers may delete the widget that receives
 * them, so pressKey and typeText watch theirs through a QPointer between events.
 */
#include "ioc/TestInput.hpp"

#include "ioc/IBaseListBox.hpp"
#include "ioc/IMenuBar.hpp"
#include "ioc/INotebook.hpp"
#include "ioc/private/MenuItems.hpp"
#include "ioc/private/ListBoxWidget.hpp"
#include "ioc/private/NotebookWidget.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

QWidget* widgetOf(const IWindow& window)
{
  return ioc::WindowCore::of(window).widget.data();
}

// The widget that takes the mouse: a scroll area's viewport, else the
// window's own widget.
QWidget* inputAreaOf(const IWindow& window)
{
  QWidget* widget = widgetOf(window);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) return area->viewport();
  return widget;
}

// Null when the widget is gone or is of another class; the list box methods below test for both
// with one check.
ioc::ListBoxWidget* listWidgetOf(const IBaseListBox& list)
{
  return qobject_cast<ioc::ListBoxWidget*>(widgetOf(list));
}

// One fixed pixel format, whatever the platform's pixmaps use, lets tests compare pictures pixel
// by pixel.
QImage asRgb32(const QPixmap& picture)
{
  return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void TestInput::click(const IWindow& window, const QPoint& at, Qt::KeyboardModifiers modifiers)
{
  QWidget* target = inputAreaOf(window);
  if (target == nullptr) return;
  QTest::mouseClick(target, Qt::LeftButton, modifiers, at);
}

void TestInput::doubleClick(const IWindow& window, const QPoint& at)
{
  QWidget* target = inputAreaOf(window);
  if (target == nullptr) return;
  QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, at);
  // The release goes out separately so that the button does not stay down after the double click.
  QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
}

void TestInput::drag(const IWindow& window, const QPoint& from, const QPoint& to)
{
  QWidget* target = inputAreaOf(window);
  if (target == nullptr) return;
  QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(target, to);
  QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, to);
}

void TestInput::pressKey(const IWindow& window, int key, Qt::KeyboardModifiers modifiers)
{
  QWidget* target = widgetOf(window);
  if (target == nullptr) return;
  // QTest::keyClick would press the modifier keys first, each a key event
  // of its own; here they are held already, as when the user keeps Ctrl
  // down over several keys.
  const char ascii = QTest::keyToAscii(static_cast<Qt::Key>(key));
  // The text a key event carries: Qt::Key_A gives "a", while Qt::Key_F1 has no character and gives
  // an empty string.
  const QString text = ascii != 0 ? QString(QChar::fromLatin1(ascii)) : QString();
  // The press alone may close and delete the window, as Escape can in a dialog; the release is
  // then left out.
  QPointer<QWidget> alive(target);
  QTest::simulateEvent(target, true, key, modifiers, text, false);
  if (alive) QTest::simulateEvent(target, false, key, modifiers, text, false);
}

void TestInput::hover(const IWindow& window, const QPoint& at)
{
  QWidget* target = inputAreaOf(window);
  if (target == nullptr) return;
  // The native window is taken from the top-level widget, since a child widget need not have one
  // of its own.
  QWindow* system = target->window()->windowHandle();
  if (system == nullptr) return;
  // Before the window is on the screen the window system delivers no
  // entries, or late ones.
  if (!system->isExposed() && !QTest::qWaitForWindowExposed(system)) return;
  // The platform's own pointer moves, so that what it reports later (when a
  // window appears or disappears under the mouse) agrees with this move.
  QCursor::setPos(target->mapToGlobal(at));
  // Lets the enter, leave and move events that are already pending arrive before the caller goes
  // on.
  QCoreApplication::processEvents();
}

Qt::CursorShape TestInput::cursorShape(const IWindow& window)
{
  if (const QCursor* override = QGuiApplication::overrideCursor()) return override->shape();
  QWidget* target = inputAreaOf(window);
  // A widget without a pointer of its own answers with its parent's, as Qt inherits cursors.
  return target != nullptr ? target->cursor().shape() : Qt::ArrowCursor;
}

void TestInput::requestPopUpMenu(const IWindow& window, const QPoint& at)
{
  QWidget* target = inputAreaOf(window);
  if (target == nullptr) return;
  // QtTest has no menu request of its own; the mouse's menu button sends
  // this event.
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
  // Delivered synchronously: the window's handler has run by the time this returns.
  QCoreApplication::sendEvent(target, &request);
}

QMenu* TestInput::shownPopUpMenu()
{
  // Another kind of popup, such as a combo box's open list, fails the cast and counts as no menu.
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

bool TestInput::chooseMenuItem(QMenu& menu, unsigned long id)
{
  for (QAction* action : menu.actions()) {
    // An action without data reads as id 0, so separators are skipped explicitly or they could
    // match that id. Items inside submenus are not searched.
    if (action->isSeparator() || action->data().toULongLong() != id) continue;
    // actionGeometry is in the menu's own coordinates, as mouseClick expects. A disabled item is
    // clicked too and also answers true, though Qt does not trigger it.
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(action).center());
    return true;
  }
  return false;
}

QAction* TestInput::menuAction(const IMenu& menu, unsigned long id)
{
  QWidget* widget = widgetOf(menu);
  return widget != nullptr ? ioc::findMenuAction(*widget, id) : nullptr;
}

bool TestInput::chooseMenuBarItem(const IMenuBar& menuBar, unsigned long id)
{
  QAction* action = menuAction(menuBar, id);
  if (action == nullptr) return false;
  // The action's parent tells where it sits: a QMenu is the submenu to open, anything else means
  // an item directly on the bar.
  auto* submenu = qobject_cast<QMenu*>(action->parent());
  if (submenu == nullptr) {
    // No submenu has to open here, so the action is triggered without a click; trigger does
    // nothing for a disabled action.
    action->trigger();
    return true;
  }
  // The submenu must be showing before the click, so that its items are laid out and it takes the
  // mouse. It opens at the screen's origin, not below the bar.
  submenu->popup(QPoint(0, 0));
  QTest::mouseClick(submenu, Qt::LeftButton, Qt::NoModifier, submenu->actionGeometry(action).center());
  // A click on a disabled item leaves the menu open, so it is closed here in either case.
  submenu->hide();
  return true;
}

void TestInput::resize(const IWindow& window, const QSize& size)
{
  if (QWidget* widget = widgetOf(window)) widget->resize(size);
}

QRect TestInput::geometry(const IWindow& window)
{
  QWidget* widget = widgetOf(window);
  return widget != nullptr ? widget->geometry() : QRect();
}

QRect TestInput::screenGeometry(const IWindow& window)
{
  QWidget* widget = widgetOf(window);
  if (widget == nullptr) return QRect();
  // Maps the widget's own origin, so a top-level window's title bar and borders are not included.
  return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QImage TestInput::grab(const IWindow& window)
{
  QWidget* widget = widgetOf(window);
  return widget != nullptr ? asRgb32(widget->grab()) : QImage();
}

QFont TestInput::font(const IWindow& window)
{
  QWidget* widget = widgetOf(window);
  return widget != nullptr ? widget->font() : QFont();
}

QRect TestInput::itemRect(const IBaseListBox& list, unsigned long index)
{
  ioc::ListBoxWidget* widget = listWidgetOf(list);
  return widget != nullptr ? widget->itemGeometry(index) : QRect();
}

QImage TestInput::grabItems(const IBaseListBox& list)
{
  ioc::ListBoxWidget* widget = listWidgetOf(list);
  // Grabs the viewport alone, without scroll bars or border, so that the picture's origin is that
  // of itemRect.
  return widget != nullptr ? asRgb32(widget->viewport()->grab()) : QImage();
}

unsigned long TestInput::topIndex(const IBaseListBox& list)
{
  ioc::ListBoxWidget* widget = listWidgetOf(list);
  // 0 is also the answer when there is no list widget.
  return widget != nullptr ? static_cast<unsigned long>(widget->topIndex()) : 0;
}

void TestInput::setTopIndex(const IBaseListBox& list, unsigned long index)
{
  if (ioc::ListBoxWidget* widget = listWidgetOf(list)) widget->setTopIndex(index);
}

void TestInput::typeText(const IWindow& window, const QString& text)
{
  QPointer<QWidget> target = widgetOf(window);
  for (int at = 0; at < text.size() && target != nullptr; ++at) {
    // One key per character: a line feed is the Enter key, any other
    // character comes as the text of a key the keyboard has no code for
    // (QTest's own typing knows Latin-1 only).
    if (text.at(at) == QLatin1Char('\n')) {
      QTest::simulateEvent(target, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
      if (target) QTest::simulateEvent(target, false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
      continue;
    }
    // A character beyond the 16-bit range takes two QChars and must go out as one key. In a text
    // of "a", such a pair and "b", the size is 4: the pair starts at 1, at moves to 2, and the
    // loop's increment brings it to "b" at 3.
    const int length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(at, length);
    at += length - 1;
    // Only a single ASCII character gets a key code; others are sent with key 0 and are known by
    // their text alone.
    const char ascii = character.size() == 1 && character.at(0).unicode() < 0x80 ? character.at(0).toLatin1() : 0;
    const int key = ascii != 0 ? QTest::asciiToKey(ascii) : 0;
    QTest::simulateEvent(target, true, key, Qt::NoModifier, character, false);
    if (target) QTest::simulateEvent(target, false, key, Qt::NoModifier, character, false);
  }
}

QRect TestInput::tabRect(const INotebook& notebook, unsigned long index)
{
  auto* widget = dynamic_cast<ioc::NotebookWidget*>(widgetOf(notebook));
  // The cast gives null for a missing widget as well as for one of another class.
  return widget != nullptr ? widget->tabRect(static_cast<int>(index)) : QRect();
}

QRect TestInput::pageArea(const INotebook& notebook)
{
  auto* widget = dynamic_cast<ioc::NotebookWidget*>(widgetOf(notebook));
  return widget != nullptr ? widget->pageArea() : QRect();
}

bool TestInput::waitUntil(const std::function<bool()>& done)
{
  // The limit is in milliseconds. A condition that already holds returns without waiting.
  return QTest::qWaitFor(done, 10000);
}

void TestInput::waitFor(int milliseconds)
{
  QTest::qWait(milliseconds);
}

// Tests done first, then handles pending events for about 5 ms at most and tests again. With
// nothing pending it does not sleep but keeps the processor busy, and it does not return while
// done stays false.
void TestInput::runUntil(const std::function<bool()>& done)
{
  while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
