// What the directory-pair dialog's tests share.
//
// The dialog is shown modally, as the program shows it, and worked as the
// user works it: typing into its entry fields, double-clicking list items,
// clicking its buttons (TestInput, from inside the dialog's loop through
// TestResponder). The directories are real ones in temporary trees; drives
// other than C come from MIRELKAN_DRIVES, set for one test at a time.
//
// The main window's cases (the diskette and the dialog commands) build a
// frame as the program does; its profile lies beside this test program, so
// every case starts and ends without it (FrameTest).
#pragma once

#include "../FrameFixture.hpp"
#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"

#include "ioc/IEntryField.hpp"
#include "ioc/IListBox.hpp"
#include "ioc/TestResponder.hpp"
#include "ui/MirelkanDialog.hpp"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DialogTest : public FrameTest {
protected:
  // Only drive C exists, and the test responder is cleared.
  void SetUp() override;
  void TearDown() override;

  // The drives beside C, as MIRELKAN_DRIVES gives them ("A=/x,Q=/y"). The
  // map of drive C alone comes back at the test's end.
  void mapDrives(const std::string& value);

  // Shows the dialog modally while `work` works it; `work` ends it (a
  // button, a key, dismiss). One left open is a failure, and is cancelled
  // after ten seconds. Answers the dialog's result.
  static unsigned long runShown(IFrameWindow& dialog, const std::function<void(IFrameWindow&)>& work);

private:
  std::unique_ptr<testsupport::ScopedEnv> drives_;
};

// Waits until the list has been filled: its search is done when the drive
// items are there (drive C always exists). A list that the dialog has just
// given a new text is empty until then. False after ten seconds.
bool listed(const IListBox& list);

// The items of a directory list: the sub-directories (sorted, since the
// search gives them in the host's order) and the drive items behind them.
std::vector<std::string> subDirectoriesOf(const IListBox& list);
std::vector<std::string> driveItemsOf(const IListBox& list);

// Double-clicks the item with this text, scrolled into view, once the list
// has been filled.
void enterItem(const IListBox& list, const std::string& item);
// Clicks the push button with this id in the dialog.
void pressButton(const IWindow& dialog, unsigned long id);
// Empties the entry field as the user would (select all, backspace) and
// types the text.
void retype(const IEntryField& entry, const QString& text);

// The drive form of a directory in the tree, as drive C names it.
IString onDriveC(const testsupport::TempTree& tree, const std::string& relative = "");
