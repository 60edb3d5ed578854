/*
 * Adds the dialog keys and a resize step to FrameWidget. Both keys act only while this widget is a
 * window; as a plain child it passes them to the base class, from where they can travel up to the
 * dialog. makeDefault sets the flags that defaultButton later searches.
 */
#include "ioc/private/DialogWidget.hpp"

#include "ioc/private/CanvasWidget.hpp"
#include "ioc/private/Messages.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QKeyEvent>
#include <QPushButton>

namespace ioc {
namespace {

constexpr unsigned short cancelId = 2;     // DID_CANCEL
constexpr unsigned short otherSource = 3;  // CMDSRC_OTHER

}  // namespace

DialogWidget::DialogWidget(QWidget* parent, Qt::WindowFlags flags, QSize templateSize)
    : FrameWidget(parent, flags), templateSize_(templateSize)
{}

QPushButton* DialogWidget::defaultButton() const
{
  for (QPushButton* button : findChildren<QPushButton*>()) {
    // isVisibleTo also accepts buttons while the dialog itself is still hidden, but not those on a
    // hidden page.
    if (button->isDefault() && button->isVisibleTo(this) && button->isEnabled()) return button;
  }
  return nullptr;
}

void DialogWidget::makeDefault(QPushButton& button, bool on)
{
  // Switching off touches this button alone, so the window may be left without a default.
  if (on) {
    for (QPushButton* other : button.window()->findChildren<QPushButton*>()) {
      if (other != &button) other->setDefault(false);
    }
  }
  button.setDefault(on);
}

void DialogWidget::keyPressEvent(QKeyEvent* event)
{
  // The keypad's Enter carries KeypadModifier, which must not count as a modifier here.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isWindow()) {
    if (QPushButton* button = defaultButton()) {
      button->click();
      return;
    }
  }
  if (plain && event->key() == Qt::Key_Escape && isWindow()) {
    if (auto locked = core.lock()) {
      WindowCore::post(locked->handle, commandMessage, IEventData(cancelId, static_cast<unsigned short>(0)),
                       IEventData(otherSource, static_cast<unsigned short>(0)));
    }
    return;
  }
  FrameWidget::keyPressEvent(event);
}

void DialogWidget::resizeEvent(QResizeEvent* event)
{
  FrameWidget::resizeEvent(event);
  // Runs after the base class has arranged the frame's parts.
  for (QObject* object : children()) {
    if (object->isWidgetType()) keepAtBottom(*static_cast<QWidget*>(object));
  }
}

}  // namespace ioc
