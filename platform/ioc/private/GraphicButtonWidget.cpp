/*
 * Paints a push button's picture in one of two ways, chosen by sizeToPicture_: bare, or centred on
 * the style's button bevel.
 */
#include "ioc/private/GraphicButtonWidget.hpp"

#include "ioc/private/CanvasWidget.hpp"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <utility>

namespace ioc {

GraphicButtonWidget::GraphicButtonWidget(QWidget* parent, QPixmap picture)
    : QAbstractButton(parent), picture_(std::move(picture))
{}

void GraphicButtonWidget::setSizeToPicture(bool on)
{
  sizeToPicture_ = on;
  // Switching off keeps the present size; only the hint and the drawing change.
  if (on) {
    resize(picture_.size());
    keepAtBottom(*this);
  }
  update();
}

QSize GraphicButtonWidget::sizeHint() const
{
  // With a face, a 32 by 32 picture asks for 40 by 40, which leaves 4 pixels on each side.
  return sizeToPicture_ ? picture_.size() : picture_.size() + QSize(8, 8);
}

void GraphicButtonWidget::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  QPixmap shown = picture_;
  // The disabled look is made anew at each paint, so picture_ itself stays unchanged.
  if (!isEnabled()) {
    QStyleOptionButton option;
    option.initFrom(this);
    shown = style()->generatedIconPixmap(QIcon::Disabled, picture_, &option);
  }
  // Pressed, the picture moves a pixel towards the lower right, as on a face
  // that is pushed in.
  const QPoint pushed = isDown() ? QPoint(1, 1) : QPoint(0, 0);
  if (sizeToPicture_) {
    painter.drawPixmap(pushed, shown);
    return;
  }
  QStyleOptionButton option;
  option.initFrom(this);
  option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
  // For a picture larger than the button the offset is negative, and both sides are cut alike.
  const QPoint at((width() - shown.width()) / 2, (height() - shown.height()) / 2);
  painter.drawPixmap(at + pushed, shown);
}

}  // namespace ioc
