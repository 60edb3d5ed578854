/*
 * Ties the object to a dialog's push button and reads or changes its default state; a widget that
 * is gone or is no QPushButton is left alone and counts as not default.
 */
#include "ioc/IPushButton.hpp"

#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/DialogWidget.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QPushButton>

using ioc::WindowCore;

IPushButton::IPushButton(unsigned long id, IWindow* dialog)
{
  ioc::ApplicationCore::ensure();
  ioc::onUiThread([&] { WindowCore::adopt(*this, dialog, id, ioc::ControlKind::pushButton); });
}

IPushButton::~IPushButton() = default;

IPushButton& IPushButton::enableDefault(bool enable)
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  ioc::onUiThread([&] {
    // Goes through DialogWidget instead of calling setDefault on the button, because a new default
    // has to displace the dialog's earlier one.
    if (auto* button = qobject_cast<QPushButton*>(core->widget.data())) ioc::DialogWidget::makeDefault(*button, enable);
  });
  return *this;
}

IPushButton& IPushButton::disableDefault()
{
  return enableDefault(false);
}

bool IPushButton::isDefault() const
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<bool>(false, [&] {
    auto* button = qobject_cast<QPushButton*>(core->widget.data());
    return button != nullptr && button->isDefault();
  });
}
