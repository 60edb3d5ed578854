#include "ioc/IFlyText.hpp"

#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

using ioc::WindowCore;

IFlyText::IFlyText(unsigned long id, IWindow* owner) : IStaticText(id, owner, owner, IRectangle(), Style(0))
{
  ioc::onUiThread([this] {
    auto* label = qobject_cast<QLabel*>(WindowCore::of(*this).widget.data());
    if (label == nullptr) return;
    // A tool tip's window: above its owner, without a frame, never active.
    label->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    label->setAttribute(Qt::WA_ShowWithoutActivating);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setForegroundRole(QPalette::ToolTipText);
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(2);
    label->setAlignment(Qt::AlignCenter);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label->hide();
  });
}

IFlyText::~IFlyText() = default;

IFlyText& IFlyText::showBeside(const IWindow& control, const char* text)
{
  std::string bytes = text != nullptr ? text : "";
  setText(bytes.c_str());
  ioc::onUiThread([&] {
    QWidget* label = WindowCore::of(*this).widget.data();
    QWidget* beside = WindowCore::of(control).widget.data();
    if (label == nullptr) return;
    if (bytes.empty() || beside == nullptr) {
      label->hide();
      return;
    }
    label->adjustSize();
    QPoint at = beside->mapToGlobal(QPoint(0, beside->height() + 2));
    if (QScreen* screen = beside->screen()) {
      const QRect area = screen->availableGeometry();
      if (at.y() + label->height() > area.bottom() + 1) {
        at.setY(beside->mapToGlobal(QPoint(0, 0)).y() - label->height() - 2);
      }
      at.setX(std::min(at.x(), area.right() + 1 - label->width()));
    }
    label->move(at);
    label->show();
  });
  return *this;
}
