/*
 * Ties the object to the dialog's multi-line edit of the given id, once the application core has
 * been ensured.
 */
#include "ioc/IMultiLineEdit.hpp"

#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

IMultiLineEdit::IMultiLineEdit(unsigned long id, IWindow* dialog)
{
  ioc::ApplicationCore::ensure();
  ioc::onUiThread([&] { ioc::WindowCore::adopt(*this, dialog, id, ioc::ControlKind::multiLineEdit); });
}

IMultiLineEdit::~IMultiLineEdit() = default;
