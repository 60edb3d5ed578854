#include "ioc/IFont.hpp"

#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QApplication>
#include <QFontMetrics>

IFont::IFont(const IWindow* window)
{
  ioc::ApplicationCore::ensure();
  ioc::onUiThread([&] {
    QWidget* widget = window != nullptr ? ioc::WindowCore::of(*window).widget.data() : nullptr;
    QFontMetrics metrics(widget != nullptr ? widget->font() : QApplication::font());
    avgCharWidth_ = static_cast<unsigned long>(metrics.averageCharWidth());
    maxCharHeight_ = static_cast<unsigned long>(metrics.height());
  });
}
