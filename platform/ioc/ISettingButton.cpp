/*
 * Reads and sets the checked state of the Qt button behind the window, inside calls handed to
 * onUiThread. The state lives in the widget alone, so without a QAbstractButton select() does
 * nothing and isSelected() answers false.
 */
#include "ioc/ISettingButton.hpp"

#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QAbstractButton>
#include <QButtonGroup>

using ioc::WindowCore;

ISettingButton::ISettingButton() = default;

ISettingButton::~ISettingButton() = default;

ISettingButton& ISettingButton::select(bool selectButton)
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  ioc::onUiThread([&] {
    auto* button = qobject_cast<QAbstractButton*>(core->widget.data());
    if (button == nullptr) return;
    QButtonGroup* group = button->group();
    // An exclusive group never lets its set button go by itself; the
    // program may leave a group with none set.
    if (!selectButton && group != nullptr && group->exclusive()) {
      // Qt ignores setChecked(false) on the checked button of an exclusive group. Exclusivity is
      // lifted just for this call and restored so that a later selection clears the others again.
      group->setExclusive(false);
      button->setChecked(false);
      group->setExclusive(true);
      return;
    }
    button->setChecked(selectButton);
  });
  return *this;
}

ISettingButton& ISettingButton::deselect()
{
  return select(false);
}

bool ISettingButton::isSelected() const
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<bool>(false, [&] {
    auto* button = qobject_cast<QAbstractButton*>(core->widget.data());
    return button != nullptr && button->isChecked();
  });
}
