/*
 * Packs a Qt key event into the two parameters of a key message, flags in the first, character and
 * virtual key in the second. A flag tells whether the character or the virtual key is present,
 * since either may be 0. The list box builds the message for its handlers this way before it
 * handles a key itself.
 */
#include "ioc/private/KeyTranslation.hpp"

#include "ioc/IKeyboardEvent.hpp"
#include "ioc/private/ControlMessages.hpp"

#include <QKeyEvent>

namespace ioc {
namespace {

// 0 for a key that has no virtual key.
unsigned short virtualKeyOf(int key)
{
  // Relies on the function keys being numbered consecutively on both sides: F5 becomes f1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
    return static_cast<unsigned short>(IKeyboardEvent::f1 + (key - Qt::Key_F1));
  }
  switch (key) {
  case Qt::Key_Backspace: return IKeyboardEvent::backSpace;
  case Qt::Key_Tab: return IKeyboardEvent::tab;
  // Qt reports Shift+Tab as this key of its own.
  case Qt::Key_Backtab: return IKeyboardEvent::backTab;
  // Return is the main key and Enter, further down, the keypad's; they stay distinct for the
  // handlers.
  case Qt::Key_Return: return IKeyboardEvent::newLine;
  case Qt::Key_Shift: return IKeyboardEvent::shift;
  case Qt::Key_Control: return IKeyboardEvent::ctrl;
  case Qt::Key_Alt: return IKeyboardEvent::alt;
  case Qt::Key_AltGr: return IKeyboardEvent::altGraf;
  case Qt::Key_Pause: return IKeyboardEvent::pause;
  case Qt::Key_CapsLock: return IKeyboardEvent::capsLock;
  case Qt::Key_Escape: return IKeyboardEvent::esc;
  case Qt::Key_Space: return IKeyboardEvent::space;
  case Qt::Key_PageUp: return IKeyboardEvent::pageUp;
  case Qt::Key_PageDown: return IKeyboardEvent::pageDown;
  case Qt::Key_End: return IKeyboardEvent::end;
  case Qt::Key_Home: return IKeyboardEvent::home;
  case Qt::Key_Left: return IKeyboardEvent::left;
  case Qt::Key_Up: return IKeyboardEvent::up;
  case Qt::Key_Right: return IKeyboardEvent::right;
  case Qt::Key_Down: return IKeyboardEvent::down;
  case Qt::Key_Print: return IKeyboardEvent::printScreen;
  case Qt::Key_Insert: return IKeyboardEvent::insert;
  case Qt::Key_Delete: return IKeyboardEvent::deleteKey;
  case Qt::Key_ScrollLock: return IKeyboardEvent::scrollLock;
  case Qt::Key_NumLock: return IKeyboardEvent::numLock;
  case Qt::Key_Enter: return IKeyboardEvent::enter;
  case Qt::Key_SysReq: return IKeyboardEvent::sysRq;
  }
  // Letters and digits end here and are described by their character alone.
  return 0;
}

}  // namespace

KeyMessage keyMessageOf(const QKeyEvent& event)
{
  unsigned short flags = 0;
  const unsigned short virtualKey = virtualKeyOf(event.key());
  if (virtualKey != 0) flags |= keyVirtual;
  const QString text = event.text();
  // Takes a single printable UTF-16 unit. The control character of Return and a surrogate pair,
  // whose size is 2, both give 0. Space is printable, so it sets the virtual key flag and the
  // character flag.
  const unsigned short character = text.size() == 1 && text[0].isPrint() ? text[0].unicode() : 0;
  if (character != 0) flags |= keyCharacter;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers & Qt::ShiftModifier) flags |= keyShift;
  if (modifiers & Qt::ControlModifier) flags |= keyCtrl;
  if (modifiers & Qt::AltModifier) flags |= keyAlt;
  if (event.type() == QEvent::KeyRelease) flags |= keyUp;
  // A press of Shift+A gives keyCharacter and keyShift, with character 65 and virtual key 0.
  return KeyMessage{IEventData(flags, static_cast<unsigned short>(0)), IEventData(character, virtualKey)};
}

}  // namespace ioc
