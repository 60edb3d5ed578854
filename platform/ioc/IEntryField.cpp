/*
 * Binds the object to an entry field in a dialog and works on its widget on the user-interface
 * thread. Each method takes the shared window core first and looks for the widget inside the call;
 * without one, setters do nothing and queries give a neutral answer. Byte offsets in the interface
 * are converted to and from positions in the Qt string.
 */
#include "ioc/IEntryField.hpp"

#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/DialogControls.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

using ioc::EntryFieldWidget;
using ioc::WindowCore;

namespace {

// Null when the core has no widget or one of another type.
EntryFieldWidget* fieldOf(const WindowCore& core)
{
  return dynamic_cast<EntryFieldWidget*>(core.widget.data());
}

}  // namespace

IEntryField::IEntryField(unsigned long id, IWindow* dialog)
{
  ioc::ApplicationCore::ensure();
  ioc::onUiThread([&] { WindowCore::adopt(*this, dialog, id, ioc::ControlKind::entryField); });
}

IEntryField::~IEntryField() = default;

IEntryField& IEntryField::setLimit(unsigned long bytes)
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  ioc::onUiThread([&] {
    if (EntryFieldWidget* field = fieldOf(*core)) field->setLimit(bytes);
  });
  return *this;
}

unsigned long IEntryField::limit() const
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<unsigned long>(0, [&]() -> unsigned long {
    EntryFieldWidget* field = fieldOf(*core);
    return field != nullptr ? field->limit() : 0;
  });
}

IEntryField& IEntryField::selectRange(const IRange& range)
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  ioc::onUiThread([&] {
    EntryFieldWidget* field = fieldOf(*core);
    if (field == nullptr) return;
    // Both bounds are converted against this one copy of the text.
    const QString text = field->text();
    const int lower = ioc::positionOfByte(text, range.lowerBound());
    // A reversed range becomes an empty one: positions 5 and 2 give 5 and 5, so the length below
    // is 0 and not -3.
    const int upper = std::max(lower, ioc::positionOfByte(text, range.upperBound()));
    field->setSelection(lower, upper - lower);
  });
  return *this;
}

IRange IEntryField::selectedRange() const
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<IRange>(IRange(), [&] {
    EntryFieldWidget* field = fieldOf(*core);
    if (field == nullptr) return IRange();
    const QString text = field->text();
    // Without a selection the cursor is both bounds. Behind a first character of three UTF-8
    // bytes, cursor position 1 is answered as 3 and 3.
    if (!field->hasSelectedText()) {
      const unsigned long cursor = ioc::byteOfPosition(text, field->cursorPosition());
      return IRange(cursor, cursor);
    }
    const int start = field->selectionStart();
    return IRange(ioc::byteOfPosition(text, start), ioc::byteOfPosition(text, start + field->selectedText().size()));
  });
}
