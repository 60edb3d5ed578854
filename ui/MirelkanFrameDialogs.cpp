// The main window's commands that open the About box and the option
// notebook.
#include "ui/MirelkanFrame.hpp"

#include "profile/iniFile.hpp"
#include "ui/MirelkanCanvas.hpp"
#include "ui/MirelkanView.hpp"
#include "ui/OptionDialog.hpp"
#include "ui/SimpleDialog.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace {

// Each of the nine options that have a check box of their own, in the order
// in which the notebook is filled and read back.
struct BoxOption {
  LONG MirelkanFrame::*value;
  ICheckBox OptionDialog::*box;
};

constexpr BoxOption kBoxOptions[] = {
    {&MirelkanFrame::notSubDir, &OptionDialog::notSubDirBox},
    {&MirelkanFrame::exceptDisp, &OptionDialog::exceptDispBox},
    {&MirelkanFrame::decending, &OptionDialog::decendingBox},
    {&MirelkanFrame::ignoreCase, &OptionDialog::ignoreCaseBox},
    {&MirelkanFrame::ignoreExceptedSubDir, &OptionDialog::ignoreExceptedSubDirBox},
    {&MirelkanFrame::autoMakeDir, &OptionDialog::autoMakeDirBox},
    {&MirelkanFrame::dispBySubDir, &OptionDialog::dispBySubDirBox},
    {&MirelkanFrame::copySubDirEA, &OptionDialog::copySubDirEABox},
    {&MirelkanFrame::makePareFile, &OptionDialog::makePareFileBox},
};

// The twelve options as the save writes them to the profile, in this order.
struct ProfileOption {
  const char* key;
  LONG MirelkanFrame::*value;
};

constexpr ProfileOption kProfileOptions[] = {
    {"ExceptDisp", &MirelkanFrame::exceptDisp},
    {"IgnoreCase", &MirelkanFrame::ignoreCase},
    {"IgnoreExceptedSubDir", &MirelkanFrame::ignoreExceptedSubDir},
    {"Decending", &MirelkanFrame::decending},
    {"NotSubDir", &MirelkanFrame::notSubDir},
    {"AutoMakeDir", &MirelkanFrame::autoMakeDir},
    {"DispBySubDir", &MirelkanFrame::dispBySubDir},
    {"CopySubDirEA", &MirelkanFrame::copySubDirEA},
    {"MakePareFile", &MirelkanFrame::makePareFile},
    {"Preference", &MirelkanFrame::preference},
    {"PrefOldCopy", &MirelkanFrame::prefOldCopy},
    {"PrefDelDel", &MirelkanFrame::prefDelDel},
};

// Sets one radio button of a pair and clears the other.
void choose(IRadioButton& on, IRadioButton& off)
{
  on.select();
  off.deselect();
}

// Runs `work` on the user-interface thread once no worker holds either
// list. It waits for the left list, then for the right one. When the right
// one is free too, its part runs at once, still inside the left one's, and
// finds leftStillFree set; when it had to wait, a worker may have taken the
// left list again meanwhile, and the whole wait starts over.
void runWhenBothFree(MirelkanCanvas& left, MirelkanCanvas& right, std::function<void()> work)
{
  left.runWhenFree([&left, &right, work = std::move(work)] {
    auto leftStillFree = std::make_shared<bool>(true);
    right.runWhenFree([&left, &right, work, leftStillFree] {
      if (*leftStillFree) {
        work();
        return;
      }
      runWhenBothFree(left, right, work);
    });
    *leftStillFree = false;
  });
}

// The notebook shows the exclusion list one pattern per line, and each
// option on its control. An option that is off leaves its check box as the
// notebook opened it.
void fillNotebook(MirelkanFrame& frame, OptionDialog& dialog)
{
  IString lines = frame.except;
  lines.translate(";", "\n");
  lines.translate(" ", "\n");
  dialog.exceptEdit.setText(lines);

  for (const BoxOption& option : kBoxOptions) {
    if (frame.*option.value == 1) (dialog.*option.box).select();
  }

  if (frame.preference == 1) {
    dialog.preferenceBox.select();
  } else {
    // Ticking the box enables the buttons again (OptionDialog::selected).
    dialog.preferenceBox.deselect();
    dialog.prefOldCopyButton.disable();
    dialog.prefOldRestoreButton.disable();
    dialog.prefDelDelButton.disable();
    dialog.prefDelRestoreButton.disable();
  }
  if (frame.prefOldCopy == 1) {
    choose(dialog.prefOldCopyButton, dialog.prefOldRestoreButton);
  } else {
    choose(dialog.prefOldRestoreButton, dialog.prefOldCopyButton);
  }
  if (frame.prefDelDel == 1) {
    choose(dialog.prefDelDelButton, dialog.prefDelRestoreButton);
  } else {
    choose(dialog.prefDelRestoreButton, dialog.prefDelDelButton);
  }
}

// Takes every control back into the frame and the profile, then gives the
// exclusion list and the options to both chains and rebuilds both lists.
//
// Every line break of the edit text becomes one ";", so an empty line, or a
// carriage return with its line feed, gives two in a row. All thirteen keys
// are written, changed or not.
//
// The notebook may have been opened while a scan or a commit runs; the
// chains' exclusion lists and flag words are what that worker reads, and
// setFlags re-sorts the chains it walks. So the frame and the profile take
// the values at once, and the chains and lists get them once neither list
// is held, in the order: exclusion lists, setFlags, left list, right list.
// A scan that ran meanwhile used the old values; the new ones count from
// the next scan, as they would have anyway.
void saveNotebook(MirelkanFrame& frame, OptionDialog& dialog)
{
  IString list = dialog.exceptEdit.text();
  list.translate("\n\r", "  ");
  list.translate(" ", ";");
  frame.except = list;
  frame.profile->update(MirelkanFrame::profileSection, "Except", frame.except);

  for (const BoxOption& option : kBoxOptions) frame.*option.value = (dialog.*option.box).isSelected() ? 1 : 0;
  frame.preference = dialog.preferenceBox.isSelected() ? 1 : 0;
  frame.prefOldCopy = dialog.prefOldCopyButton.isSelected() ? 1 : 0;
  frame.prefDelDel = dialog.prefDelDelButton.isSelected() ? 1 : 0;

  frame.except.translate(";", " ");
  for (const ProfileOption& option : kProfileOptions) {
    frame.profile->update(MirelkanFrame::profileSection, option.key, frame.*option.value == 1 ? "YES" : "NO");
  }

  MirelkanCanvas& left = *frame.view1->list;
  MirelkanCanvas& right = *frame.view2->list;
  runWhenBothFree(left, right, [&frame, &left, &right, exceptions = frame.except] {
    left.exceptList = exceptions;
    right.exceptList = exceptions;
    frame.setFlags();
    left.resetList();
    right.resetList();
  });
}

}  // namespace

void MirelkanFrame::aboutCommand()
{
  auto about = std::make_unique<SimpleDialog>(this);
  about->showModally();
}

// Cancel, or the dialog closed any other way, changes nothing and writes
// nothing.
void MirelkanFrame::optionsCommand()
{
  auto dialog = std::make_unique<OptionDialog>(this);
  fillNotebook(*this, *dialog);
  dialog->showModally();
  setFocus();
  if (dialog->result() == 1) saveNotebook(*this, *dialog);
}
