#include "ioc/private/FrameWidget.hpp"

#include "ioc/private/Messages.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QCloseEvent>

namespace ioc {

FrameWidget::FrameWidget(QWidget* parent) : QWidget(parent, Qt::Window) {}

void FrameWidget::closeEvent(QCloseEvent* event)
{
  // The frame's handlers and its default processing decide; the default
  // hides the widget rather than closing it, so this is not entered twice.
  event->ignore();
  if (auto locked = core.lock()) locked->dispatchMessage(closeMessage, 0, 0);
}

}  // namespace ioc
