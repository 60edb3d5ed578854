/*
 * Ties the object to the dialog's radio button of the given id; the grouping is not handled here.
 */
#include "ioc/IRadioButton.hpp"

#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

IRadioButton::IRadioButton(unsigned long id, IWindow* dialog)
{
  ioc::ApplicationCore::ensure();
  ioc::onUiThread([&] { ioc::WindowCore::adopt(*this, dialog, id, ioc::ControlKind::radioButton); });
}

IRadioButton::~IRadioButton() = default;
