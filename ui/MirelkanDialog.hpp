// MirelkanDialog: the directory-pair dialog, in which the user chooses
// directory 1 and directory 2. Each side has an entry field with its path and
// a list of that directory's sub-directories and of the drives, and a button
// that takes the other side's directory from the pair control file in this
// side's directory.
//
// The dialog works on copies of the caller's two directories and never
// writes the caller's strings; after OK (result 1) the caller reads dir1 and
// dir2. A side's held directory (*dir1, *dir2) and its entry field always get
// the same text, except that the partner search strips the backslashes at
// both ends of the held directory it searches in and leaves that side's
// entry field as it was. Every change of an entry field's text lists the
// directory it names; nothing checks that a text names a directory.
//
// Listing a directory of 100,000 sub-directories takes a search far longer
// than filling a list with them, and the user may be typing meanwhile. So
// the dialog searches on a thread of its own: a new text empties its side's
// list at once, and the list is filled, on the user-interface thread, when
// the search of the side's newest text is done; a search that a newer text
// has overtaken is abandoned. Until then the list is empty, so no item of an
// earlier directory can be entered by mistake. The dialog takes input
// throughout and freezes only while a list is emptied or filled.
//
// User-interface thread only; the search thread touches no window.
#pragma once

#include "dos/os2types.hpp"
#include "ioc/ICommandHandler.hpp"
#include "ioc/IEditHandler.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/ISelectHandler.hpp"
#include "ioc/IString.hpp"

#include <memory>

class IEntryField;
class IListBox;

class MirelkanDialog : public IFrameWindow, public ICommandHandler, public ISelectHandler, public IEditHandler {
public:
  // Builds the dialog of template 101 owned by `owner` (the main window),
  // with copies of the two directories, fills both lists and gives the first
  // entry field the focus; not shown until showModally.
  MirelkanDialog(IString* directory1, IString* directory2, IWindow* owner);
  // Ends the search thread (a search under way stops at its next name), then
  // releases the two copies and the four control objects; the dialog's
  // deletion then destroys the controls themselves.
  ~MirelkanDialog() override;

  // Refills `list` (list1 or list2) for a directory text: its
  // sub-directories in the order the search gives them ("." never, ".." not
  // in a text of three characters, which counts as a drive root), then one
  // item "[X]" for each drive that exists, A to Z. The list is emptied at
  // once and filled when the search is done (see above); the empty text,
  // which names no directory, lists the drives at once. A text that names no
  // directory lists the drives alone. Answers 1.
  int updateList(IString directory, IListBox* list);
  // The parent of a directory text: the text before its last backslash (a
  // backslash at its very end does not count), or the first three characters
  // when that backslash is a drive root's. A text without such a backslash
  // (a drive alone, "C:", or a relative name) answers the directory it lies
  // in: the drive's root, or its current directory.
  IString gotoUp(IString* directory);
  // The partner search: strips the backslashes at both ends of `held` in
  // place, reads the pair control file in that directory (at most 261 bytes,
  // up to the first zero byte) and gives its text to the other side: its
  // list, `*otherHeld` and `otherEntry`. A file that cannot be opened shows a
  // warning box with the desktop as parent and changes nothing more.
  void readPar(IString* held, IString* otherHeld, IEntryField* otherEntry, IListBox* otherList);

  // --- Members, in this order ---------------------------------------------

  IString* dir1 = nullptr;        // side 1's held directory
  IString* dir2 = nullptr;        // side 2's held directory
  IEntryField* entry1 = nullptr;  // 104, side 1's path
  IEntryField* entry2 = nullptr;  // 105, side 2's path
  IListBox* list1 = nullptr;      // 106, side 1's sub-directories and drives
  IListBox* list2 = nullptr;      // 107, side 2's sub-directories and drives

protected:
  // OK (1) and Cancel (2) dismiss the dialog with their id; 108 and 109 are
  // the partner searches of side 1 and side 2. Any other command is left to
  // the default processing.
  bool command(ICommandEvent& event) override;
  // An item of a list was double-clicked or Enter was pressed on it: "..",
  // a drive item or a sub-directory becomes the side's directory.
  bool enter(IControlEvent& event) override;
  // The user changed an entry field's text: the side's list is refilled for
  // it and it becomes the side's held directory.
  bool edit(IControlEvent& event) override;

private:
  class Lister;

  // Lists `directory` and makes it the side's held directory and the text of
  // its entry field.
  void showDirectory(const IString& directory, IString* held, IEntryField* entry, IListBox* list);
  // Fills the side's list with the names its newest search found and the
  // drive items.
  void fillList(int side);

  // True while the dialog sets an entry field's text itself: it has just
  // listed and stored that text, so the change is not listed again.
  bool settingText_ = true;
  // The search thread, made first and ended first.
  std::unique_ptr<Lister> lister_;
};

// Reads a pair control file, which holds a path and a zero byte: at most 261
// bytes are read, and the text is the bytes up to the first zero byte, all of
// them when none is zero, none when the read fails. Answers the open's return
// code; `text` is set only when it is 0. The file may come from anywhere: its
// bytes are taken as they are, whatever they hold.
APIRET readPairControlFile(const IString& fileName, IString& text);
