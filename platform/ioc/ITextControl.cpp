/*
 * Sets and reads a control's text as bytes, touching the widget only inside calls passed to
 * onUiThread. Entry fields and multi-line edits hold their own text; for other widgets the core
 * keeps the bytes and the widget only displays them. Without a widget, setText changes nothing and
 * text() is empty.
 */
#include "ioc/ITextControl.hpp"

#include "ioc/IResourceLibrary.hpp"
#include "ioc/private/DialogControls.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using ioc::WindowCore;

ITextControl::ITextControl() = default;

ITextControl::~ITextControl() = default;

ITextControl& ITextControl::setText(const char* text)
{
  std::string bytes = text != nullptr ? text : "";
  // The shared pointer keeps the core alive during the call, but not the widget, so that is tested
  // inside.
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  ioc::onUiThread([&] {
    QWidget* widget = core->widget.data();
    if (widget == nullptr) return;
    if (auto* field = dynamic_cast<ioc::EntryFieldWidget*>(widget)) {
      field->setBytes(bytes);
      return;
    }
    if (auto* edit = dynamic_cast<ioc::MultiLineEditWidget*>(widget)) {
      edit->setBytes(bytes);
      return;
    }
    // Stored unconverted, since text() answers these bytes and never reads a button, label or
    // group box back.
    core->text = bytes;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(ioc::labelOf(bytes));
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(ioc::qtText(bytes));
    if (auto* box = qobject_cast<QGroupBox*>(widget)) box->setTitle(ioc::labelOf(bytes));
  });
  return *this;
}

ITextControl& ITextControl::setText(const IResourceId& stringId)
{
  return setText(IResourceLibrary::loadString(stringId.id()));
}

IString ITextControl::text() const
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<IString>(IString(), [&] {
    QWidget* widget = core->widget.data();
    if (widget == nullptr) return IString();
    if (auto* field = qobject_cast<QLineEdit*>(widget)) return IString(ioc::bytesOf(field->text()));
    if (auto* edit = dynamic_cast<ioc::MultiLineEditWidget*>(widget)) return IString(edit->bytes());
    return IString(core->text);
  });
}
