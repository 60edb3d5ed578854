#include "ioc/private/FrameWidget.hpp"

#include "ioc/private/Messages.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QChildEvent>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>

namespace ioc {

FrameWidget::FrameWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void FrameWidget::setMenuBar(QMenuBar* menuBar)
{
  if (menuBar_ != nullptr && menuBar_ != menuBar) menuBar_->hide();
  menuBar_ = menuBar;
  arrange();
}

void FrameWidget::addExtension(QWidget* extension, Location location, int height, bool thinLine)
{
  if (extension == nullptr) return;
  std::erase_if(extensions_, [&](const Extension& known) { return known.widget == extension; });
  if (client_ == extension) client_ = nullptr;
  extensions_.push_back(Extension{extension, location, std::max(height, 0), thinLine});
  arrange();
}

void FrameWidget::setClient(QWidget* client)
{
  if (client != nullptr) {
    std::erase_if(extensions_, [&](const Extension& known) { return known.widget == client; });
  }
  client_ = client;
  arrange();
}

void FrameWidget::arrange()
{
  std::erase_if(extensions_, [](const Extension& known) { return known.widget.isNull(); });
  lines_.clear();
  const int width = this->width();
  int top = 0;
  if (menuBar_ != nullptr) {
    const int height =
        menuBar_->heightForWidth(width) > 0 ? menuBar_->heightForWidth(width) : menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width, height);
    top = height;
  }
  for (const Extension& extension : extensions_) {
    if (extension.location != Location::above) continue;
    extension.widget->setGeometry(0, top, width, extension.height);
    top += extension.height;
    if (!extension.thinLine) continue;
    lines_.emplace_back(0, top, width, 1);
    top += 1;
  }
  // Below the client the first extension is the nearest to it, so the last
  // one lies at the bottom edge.
  int bottom = height();
  for (auto it = extensions_.rbegin(); it != extensions_.rend(); ++it) {
    if (it->location != Location::below) continue;
    bottom -= it->height;
    it->widget->setGeometry(0, bottom, width, it->height);
    if (!it->thinLine) continue;
    bottom -= 1;
    lines_.emplace_back(0, bottom, width, 1);
  }
  if (client_ != nullptr) client_->setGeometry(0, top, width, std::max(bottom - top, 0));
  update();
}

QSize FrameWidget::sizeHint() const
{
  // What a frame made without a rectangle starts with.
  return QSize(640, 480);
}

void FrameWidget::closeEvent(QCloseEvent* event)
{
  // The frame's handlers and its default processing decide; the default
  // hides the widget rather than closing it, so this is not entered twice.
  event->ignore();
  if (auto locked = core.lock()) locked->dispatchMessage(closeMessage, 0, 0);
}

void FrameWidget::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  arrange();
}

void FrameWidget::paintEvent(QPaintEvent*)
{
  if (lines_.empty()) return;
  QPainter painter(this);
  for (const QRect& line : lines_) painter.fillRect(line, palette().color(QPalette::Dark));
}

void FrameWidget::childEvent(QChildEvent* event)
{
  QWidget::childEvent(event);
  // A window that goes away leaves its place to the others.
  if (event->removed() && event->child()->isWidgetType()) arrange();
}

}  // namespace ioc
