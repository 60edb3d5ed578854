// OptionDialog: the option notebook, the modal dialog of the options
// command. A notebook of three pages, exclusion ("除外"), priority ("優先")
// and the other options ("その他"), above the buttons "保管" (save, result 1)
// and "ｷｬﾝｾﾙ" (result 2).
//
// The dialog builds its pages and the objects of their controls, ends
// itself with the button pressed, and keeps the four priority radio buttons
// enabled only while the priority check box is ticked. It sets no control
// of its own: every control starts as its template has it, enabled, and the
// main window fills the controls before it shows the dialog and reads them
// back after a save, through the public members.
#pragma once

#include "ioc/ICheckBox.hpp"
#include "ioc/ICommandHandler.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IMultiLineEdit.hpp"
#include "ioc/INotebook.hpp"
#include "ioc/IRadioButton.hpp"
#include "ioc/ISelectHandler.hpp"

class OptionDialog : public IFrameWindow, public ICommandHandler, public ISelectHandler {
public:
  // Builds the dialog (template 103) owned by `owner`, its notebook and its
  // three pages, without showing them.
  explicit OptionDialog(IWindow* owner);
  // The members go in the reverse order of their declaration, then the
  // dialog with its controls.
  ~OptionDialog() override;

  // --- Members, in this order ---------------------------------------------

  INotebook notebook;                 // 128 of the dialog
  IFrameWindow exceptPage;            // template 126, tab "除外"
  IFrameWindow priorityPage;          // template 120, tab "優先"
  IFrameWindow otherPage;             // template 127, tab "その他"
  ICheckBox notSubDirBox;             // 111, other page: NotSubDir
  ICheckBox exceptDispBox;            // 112, exclusion page: ExceptDisp
  ICheckBox decendingBox;             // 113, other page: Decending
  ICheckBox ignoreCaseBox;            // 114, exclusion page: IgnoreCase
  ICheckBox autoMakeDirBox;           // 115, other page: AutoMakeDir
  ICheckBox dispBySubDirBox;          // 117, other page: DispBySubDir
  ICheckBox copySubDirEABox;          // 118, other page: CopySubDirEA
  ICheckBox makePareFileBox;          // 119, other page: MakePareFile
  ICheckBox ignoreExceptedSubDirBox;  // 131, exclusion page: IgnoreExceptedSubDir
  ICheckBox preferenceBox;            // 121, priority page: Preference
  IRadioButton prefOldCopyButton;     // 122: PrefOldCopy on
  IRadioButton prefOldRestoreButton;  // 123: PrefOldCopy off
  IRadioButton prefDelDelButton;      // 124: PrefDelDel on
  IRadioButton prefDelRestoreButton;  // 125: PrefDelDel off
  IMultiLineEdit exceptEdit;          // 110, exclusion page: the patterns, one per line

protected:
  // "保管" (1) and "ｷｬﾝｾﾙ" (2) end the dialog with their id as its result;
  // any other command is left to the dialog's default processing.
  bool command(ICommandEvent& event) override;
  // The priority check box enables or disables the four radio buttons;
  // every other control's selection is left alone.
  bool selected(IControlEvent& event) override;
};
