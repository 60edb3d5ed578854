/*
 * Turns key presses into posted commands through one event filter on the application object. The
 * filter finds the frame at the top of the pressed widget's window, looks the key up in that
 * frame's table, checks the menu bar for a disabled item and then posts the command. Answering
 * true stops the key; answering false lets Qt deliver it as usual.
 */
#include "ioc/private/Accelerators.hpp"

#include "ioc/private/ControlMessages.hpp"
#include "ioc/private/FrameWidget.hpp"
#include "ioc/private/KeyTranslation.hpp"
#include "ioc/private/MenuItems.hpp"
#include "ioc/private/Messages.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace ioc {
namespace {

constexpr unsigned short acceleratorSource = 3;  // CMDSRC_ACCELERATOR

// The character the key types. With Ctrl held Qt hands a control character
// as the text, so a letter is taken from the key and Shift.
unsigned short characterOf(const QKeyEvent& key)
{
  // Ctrl+C gives 'c' and Ctrl+Shift+C gives 'C' (offset 2). Caps Lock plays no part here, since
  // the case follows the Shift modifier alone.
  if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
    const int offset = key.key() - Qt::Key_A;
    return static_cast<unsigned short>(((key.modifiers() & Qt::ShiftModifier) ? 'A' : 'a') + offset);
  }
  // Digits, punctuation and the like come from the text; 0 means that no character entry can
  // match.
  const QString text = key.text();
  if (text.size() == 1 && text[0].isPrint()) return text[0].unicode();
  return 0;
}

bool statesMatch(unsigned short flags, const QKeyEvent& key, bool withShift)
{
  const Qt::KeyboardModifiers modifiers = key.modifiers();
  const bool ctrl = (modifiers & Qt::ControlModifier) != 0;
  const bool alt = (modifiers & Qt::AltModifier) != 0;
  const bool shift = (modifiers & Qt::ShiftModifier) != 0;
  if (ctrl != ((flags & IAcceleratorEntry::controlFlag) != 0)) return false;
  if (alt != ((flags & IAcceleratorEntry::altFlag) != 0)) return false;
  return !withShift || shift == ((flags & IAcceleratorEntry::shiftFlag) != 0);
}

}  // namespace

void Accelerators::install()
{
  // The one static object makes repeated calls harmless: Qt moves a filter that is already
  // installed instead of adding it twice.
  static Accelerators* const filter = new Accelerators;
  QCoreApplication::instance()->installEventFilter(filter);
}

std::optional<unsigned long> Accelerators::commandOf(const std::vector<IAcceleratorEntry>& table, const QKeyEvent& key)
{
  const unsigned short character = characterOf(key);
  const unsigned short virtualKey = keyMessageOf(key).parameter2.number2();
  for (const IAcceleratorEntry& entry : table) {
    // The kinds are tested in a fixed order, and the continue keeps an entry flagged as a
    // character from being tried as a virtual key too.
    if ((entry.flags & IAcceleratorEntry::charFlag) != 0) {
      if (character != 0 && entry.key == character && statesMatch(entry.flags, key, false)) return entry.command;
      continue;
    }
    if ((entry.flags & IAcceleratorEntry::virtualKeyFlag) != 0) {
      if (virtualKey != 0 && entry.key == virtualKey && statesMatch(entry.flags, key, true)) return entry.command;
      continue;
    }
    if ((entry.flags & IAcceleratorEntry::scanCodeFlag) != 0 && entry.key == key.nativeScanCode() &&
        statesMatch(entry.flags, key, true)) {
      return entry.command;
    }
  }
  return std::nullopt;
}

bool Accelerators::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() != QEvent::KeyPress) return false;
  // An application filter also sees events for objects that are not widgets, such as the QWindow
  // that gets the key first; those pass on.
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return false;
  auto* frame = dynamic_cast<FrameWidget*>(widget->window());
  if (frame == nullptr || frame->accelerators.empty()) return false;
  std::optional<unsigned long> command = commandOf(frame->accelerators, *static_cast<QKeyEvent*>(event));
  if (!command) return false;
  if (QMenuBar* menuBar = frame->menuBar()) {
    QAction* item = findMenuAction(*menuBar, *command);
    if (item != nullptr && !item->isEnabled()) return true;
  }
  // When the frame's core is already gone nothing is posted, yet the key is still consumed.
  if (auto core = frame->core.lock()) {
    WindowCore::post(core->handle, commandMessage,
                     IEventData(static_cast<unsigned short>(*command), static_cast<unsigned short>(0)),
                     IEventData(acceleratorSource, static_cast<unsigned short>(0)));
  }
  return true;
}

}  // namespace ioc
