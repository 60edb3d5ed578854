/*
 * Does the whole grab on the user-interface thread, and answers false for a null path, a missing
 * widget or a failed save.
 */
#include "ioc/WindowGrab.hpp"

#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QPixmap>

bool WindowGrab::toPng(const IWindow& window, const char* path)
{
  if (path == nullptr) return false;
  return ioc::onUiThread<bool>(false, [&] {
    QWidget* widget = ioc::WindowCore::of(window).widget.data();
    if (widget == nullptr) return false;
    return widget->grab().save(QString::fromUtf8(path), "PNG");
  });
}
