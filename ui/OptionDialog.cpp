// The option notebook: its construction and its two handler operations.
#include "ui/OptionDialog.hpp"

#include "ioc/ICommandEvent.hpp"
#include "ioc/IControlEvent.hpp"
#include "ioc/IFont.hpp"
#include "ioc/IPushButton.hpp"
#include "ioc/IResourceId.hpp"
#include "ioc/ISize.hpp"
#include "resources/ids.hpp"

namespace {

// A major tab is seven average characters wide and 1.4 lines high, the
// fraction cut off: 56 x 22 pixels for a font of 8 by 16.
ISize majorTabSizeFor(const IFont& font)
{
  return ISize(static_cast<long>(7 * font.avgCharWidth()), static_cast<long>(font.maxCharHeight() * 14 / 10));
}

}  // namespace

OptionDialog::OptionDialog(IWindow* owner)
    : IFrameWindow(IResourceId(dialogOptions), owner),
      ICommandHandler(),
      ISelectHandler(),
      notebook(controlNotebook, this),
      exceptPage(IResourceId(dialogPageExcept), &notebook, &notebook),
      priorityPage(IResourceId(dialogPagePriority), &notebook, &notebook),
      otherPage(IResourceId(dialogPageOther), &notebook, &notebook),
      notSubDirBox(controlNotSubDir, &otherPage),
      exceptDispBox(controlExceptDisp, &exceptPage),
      decendingBox(controlDecending, &otherPage),
      ignoreCaseBox(controlIgnoreCase, &exceptPage),
      autoMakeDirBox(controlAutoMakeDir, &otherPage),
      dispBySubDirBox(controlDispBySubDir, &otherPage),
      copySubDirEABox(controlCopySubDirEA, &otherPage),
      makePareFileBox(controlMakePareFile, &otherPage),
      ignoreExceptedSubDirBox(controlIgnoreExceptedSubDir, &exceptPage),
      preferenceBox(controlPreference, &priorityPage),
      prefOldCopyButton(controlPrefOldCopy, &priorityPage),
      prefOldRestoreButton(controlPrefOldRestore, &priorityPage),
      prefDelDelButton(controlPrefDelDel, &priorityPage),
      prefDelRestoreButton(controlPrefDelRestore, &priorityPage),
      exceptEdit(controlExceptEdit, &exceptPage)
{
  IPushButton(controlOk, this).enableDefault(true);

  // One set of page settings serves all three pages: a major tab each, and
  // the page sized to the notebook's page area.
  INotebook::PageSettings settings(INotebook::PageSettings::majorTab | INotebook::PageSettings::autoPageSize);
  notebook.setMajorTabBackgroundColor(notebook.backgroundColor());
  notebook.setMajorTabSize(majorTabSizeFor(IFont(this)));
  notebook.setMinorTabSize(ISize(0, 0));

  // Each page goes behind the ones there already: the notebook opens on the
  // exclusion page.
  settings.setTabText(IResourceId(stringTabExcept));
  notebook.addLastPage(settings, &exceptPage);
  settings.setTabText(IResourceId(stringTabPriority));
  notebook.addLastPage(settings, &priorityPage);
  settings.setTabText(IResourceId(stringTabOther));
  notebook.addLastPage(settings, &otherPage);

  // The buttons report to the dialog; a check box or radio button reports
  // to the page that holds it.
  ICommandHandler::handleEventsFor(this);
  ISelectHandler::handleEventsFor(this);
  ISelectHandler::handleEventsFor(&exceptPage);
  ISelectHandler::handleEventsFor(&priorityPage);
  ISelectHandler::handleEventsFor(&otherPage);
  setFocus();
}

OptionDialog::~OptionDialog() = default;

bool OptionDialog::command(ICommandEvent& event)
{
  switch (event.commandId()) {
  case controlOk: dismiss(controlOk); return true;
  case controlCancel: dismiss(controlCancel); return true;
  default: return false;
  }
}

// Enabling or disabling a radio button keeps its state: ticked again, the
// box gives back the choices the buttons had.
bool OptionDialog::selected(IControlEvent& event)
{
  if (event.controlId() != controlPreference) return false;
  const bool ticked = preferenceBox.isSelected();
  for (IRadioButton* button : {&prefOldCopyButton, &prefOldRestoreButton, &prefDelDelButton, &prefDelRestoreButton}) {
    if (ticked) {
      button->enable();
    } else {
      button->disable();
    }
  }
  return true;
}
