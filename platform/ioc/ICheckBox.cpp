/*
 * Binds the object to the check box with the given id in a dialog, on the user-interface thread.
 */
#include "ioc/ICheckBox.hpp"

#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

ICheckBox::ICheckBox(unsigned long id, IWindow* dialog)
{
  ioc::ApplicationCore::ensure();
  ioc::onUiThread([&] { ioc::WindowCore::adopt(*this, dialog, id, ioc::ControlKind::checkBox); });
}

ICheckBox::~ICheckBox() = default;
