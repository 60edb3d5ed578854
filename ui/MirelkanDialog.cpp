#include "ui/MirelkanDialog.hpp"

#include "dos/dosdir.hpp"
#include "dos/dosfile.hpp"
#include "dos/dosfind.hpp"
#include "dos/drives.hpp"
#include "ioc/ICommandEvent.hpp"
#include "ioc/IControlEvent.hpp"
#include "ioc/IEntryField.hpp"
#include "ioc/IEvent.hpp"
#include "ioc/IHandler.hpp"
#include "ioc/IListBox.hpp"
#include "ioc/IRange.hpp"
#include "ioc/IResourceId.hpp"
#include "ioc/IWindowHandle.hpp"
#include "pm/pm.hpp"
#include "resources/ids.hpp"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The entry fields take no longer path.
constexpr unsigned long kEntryLimit = 261;
// A pair control file is read this far; it holds a path and a zero byte.
constexpr ULONG kPairFileBytes = 261;
// Drive numbers count from 1 for A; 0 names the current drive.
constexpr char kDriveLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

constexpr char kPairFileName[] = "\\TOLVARN.PAR";
constexpr char kUnreadablePairFile[] = "ﾍﾟｱ･ｺﾝﾄﾛｰﾙ･ﾌｧｲﾙが読めません";
constexpr char kPairFileTitle[] = "フロッピーの読み込み";

// A text of exactly three characters counts as a drive root ("C:\"), whatever
// it holds: names are appended to it without a backslash.
bool isDriveRootText(const IString& directory)
{
  return directory.length() == 3;
}

// A typed text in the host's form ("/home/me/work", "C:/x") becomes the drive
// form of the same place. A text without a "/" is in the drive form already,
// relative ones ("ABC", "\WORK", "C:") included, and is kept exactly as it
// is, so that a three-character text still counts as a drive root.
IString heldFormOf(const IString& typed)
{
  if (typed.indexOf('/') == 0) return typed;
  return IString(DosDriveFormOfUserPath(typed));
}

// The current directory of a drive as a directory text: `letter`, ":\" and
// the path the drive gives, empty for its root. The empty text when the
// drive gives none (it does not exist, or has no medium). A host directory
// may be longer than the platform's 260 bytes; it is asked for again with
// the room it needs.
IString driveDirectory(const IString& letter, ULONG driveNumber)
{
  std::vector<BYTE> path(CCHMAXPATH + 1);
  ULONG room = static_cast<ULONG>(path.size());
  APIRET rc = DosQueryCurrentDir(driveNumber, path.data(), &room);
  if (rc == ERROR_BUFFER_OVERFLOW) {
    path.resize(room);
    rc = DosQueryCurrentDir(driveNumber, path.data(), &room);
  }
  if (rc != NO_ERROR) return IString();
  return letter + ":\\" + reinterpret_cast<const char*>(path.data());
}

// The drive number of a letter, in either case; 0 (the current drive) for
// anything else.
ULONG driveNumberOf(const IString& letter)
{
  IString upper(letter);
  return static_cast<ULONG>(IString(kDriveLetters).indexOf(upper.upperCase()));
}

// The current directory of the current drive, as a directory text.
IString currentDirectory()
{
  ULONG current = 0;
  ULONG drives = 0;
  if (DosQueryCurrentDisk(&current, &drives) != NO_ERROR || current < 1 || current > 26) return IString();
  return driveDirectory(IString(kDriveLetters[current - 1]), 0);
}

// One item "[X]" for each drive that exists, A to Z. The current drive, which
// the call also gives, plays no part.
void addDriveItems(IListBox& list)
{
  ULONG current = 0;
  ULONG drives = 0;
  if (DosQueryCurrentDisk(&current, &drives) != NO_ERROR) return;
  for (int index = 0; index < 26; ++index) {
    if ((drives & (ULONG{1} << index)) == 0) continue;
    list.addAsLast(IString("[") + kDriveLetters[index] + "]");
  }
}

// Posted by the search thread to the dialog: a side's search is done. The
// first parameter is the side, 0 or 1. The program's own message ids begin
// at 0x1000 (WM_USER); no window of the platform uses them.
constexpr unsigned long kListingDone = 0x1000 + 1;

}  // namespace

// The dialog's search thread, and the handler that hears of its results. The
// user-interface thread asks for a side's search (request); the thread
// searches, keeps the names it found and posts kListingDone to the dialog,
// whose user-interface thread then takes them (take). A side's newest
// request supersedes those before it: a search under way for an older one
// stops at its next name, and no older result is ever taken. The thread
// touches no window and no member of the dialog.
class MirelkanDialog::Lister : public IHandler {
public:
  explicit Lister(MirelkanDialog& dialog) : dialog_(dialog), dialogHandle_(dialog.handle())
  {
    handleEventsFor(&dialog);
    thread_ = std::thread([this] { run(); });
  }

  // Abandons the search under way and waits for the thread to end.
  ~Lister() override
  {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  // The search of `pattern` for the side, ".." left out below a drive root.
  void request(int side, const IString& pattern, bool driveRoot)
  {
    {
      std::lock_guard lock(mutex_);
      Side& wanted = sides_[side];
      ++wanted.newest;
      wanted.pattern = pattern;
      wanted.driveRoot = driveRoot;
      wanted.pending = true;
    }
    wake_.notify_all();
  }

  // Nothing comes of the side's requests made so far.
  void forget(int side)
  {
    std::lock_guard lock(mutex_);
    ++sides_[side].newest;
    sides_[side].pending = false;
  }

  // The names of the side's newest request, once; false while its search is
  // not done or when it has been taken or forgotten.
  bool take(int side, std::vector<std::string>& names)
  {
    std::lock_guard lock(mutex_);
    Side& done = sides_[side];
    if (done.found != done.newest) return false;
    names = std::move(done.names);
    done.names.clear();
    done.found = 0;
    return true;
  }

protected:
  bool dispatchHandlerEvent(IEvent& event) override
  {
    if (event.eventId() != kListingDone) return false;
    dialog_.fillList(event.parameter1().asUnsignedLong() == 0 ? 0 : 1);
    return true;
  }

private:
  struct Side {
    // The number of the newest request; written under the lock, read
    // without it by a search that asks whether it has been overtaken.
    std::atomic<unsigned long> newest{0};
    bool pending = false;  // the newest request waits for the thread
    IString pattern;
    bool driveRoot = false;
    unsigned long found = 0;  // the request whose names these are
    std::vector<std::string> names;
  };

  void run()
  {
    for (;;) {
      int side = 0;
      unsigned long number = 0;
      IString pattern;
      bool driveRoot = false;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stop_.load() || sides_[0].pending || sides_[1].pending; });
        if (stop_.load()) return;
        side = sides_[0].pending ? 0 : 1;
        Side& wanted = sides_[side];
        wanted.pending = false;
        number = wanted.newest.load();
        pattern = wanted.pattern;
        driveRoot = wanted.driveRoot;
      }
      std::vector<std::string> names;
      if (!search(side, number, pattern, driveRoot, names)) continue;
      {
        std::lock_guard lock(mutex_);
        Side& done = sides_[side];
        if (done.newest.load() != number) continue;
        done.found = number;
        done.names = std::move(names);
      }
      dialogHandle_.postEvent(kListingDone, side);
    }
  }

  bool overtaken(int side, unsigned long number) const { return stop_.load() || sides_[side].newest.load() != number; }

  // The sub-directories that a search of `pattern` finds, in its order: "."
  // never, ".." not below a drive root. A pattern that names nothing finds
  // none. False when the search was overtaken.
  bool search(int side, unsigned long number, const IString& pattern, bool driveRoot, std::vector<std::string>& names)
  {
    FILEFINDBUF3 record;
    HDIR handle = HDIR_CREATE;
    ULONG count = 1;
    APIRET rc = DosFindFirst(pattern, &handle, MUST_HAVE_DIRECTORY | FILE_DIRECTORY, &record, sizeof record, &count,
                             FIL_STANDARD);
    if (rc != NO_ERROR) return !overtaken(side, number);
    bool abandoned = false;
    while (rc == NO_ERROR) {
      if (overtaken(side, number)) {
        abandoned = true;
        break;
      }
      const std::string_view name(record.achName);
      if (name != "." && !(name == ".." && driveRoot)) names.emplace_back(name);
      count = 1;
      rc = DosFindNext(handle, &record, sizeof record, &count);
    }
    DosFindClose(handle);
    return !abandoned;
  }

  MirelkanDialog& dialog_;
  const IWindowHandle dialogHandle_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::atomic<bool> stop_{false};
  Side sides_[2];
  std::thread thread_;
};

APIRET readPairControlFile(const IString& fileName, IString& text)
{
  HFILE file = 0;
  ULONG action = 0;
  const APIRET rc =
      DosOpen(fileName, &file, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
              OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, nullptr);
  if (rc != NO_ERROR) return rc;
  char bytes[kPairFileBytes];
  ULONG read = 0;
  if (DosRead(file, bytes, sizeof bytes, &read) != NO_ERROR) read = 0;
  DosClose(file);
  const void* zero = std::memchr(bytes, '\0', read);
  text = IString(bytes, zero != nullptr ? static_cast<const char*>(zero) - bytes : read);
  return NO_ERROR;
}

MirelkanDialog::MirelkanDialog(IString* directory1, IString* directory2, IWindow* owner)
    : IFrameWindow(IResourceId(dialogSelectDirs), owner), ICommandHandler(), ISelectHandler(), IEditHandler()
{
  lister_ = std::make_unique<Lister>(*this);
  ICommandHandler::handleEventsFor(this);
  ISelectHandler::handleEventsFor(this);
  IEditHandler::handleEventsFor(this);
  dir1 = new IString(*directory1);
  dir2 = new IString(*directory2);
  entry1 = new IEntryField(controlEntryDir1, this);
  entry1->setLimit(kEntryLimit);
  entry2 = new IEntryField(controlEntryDir2, this);
  entry2->setLimit(kEntryLimit);
  list1 = new IListBox(controlListDir1, this);
  list2 = new IListBox(controlListDir2, this);

  // What the user types replaces everything behind "C:\".
  entry1->setText(*dir1);
  entry1->selectRange(IRange(3, static_cast<unsigned long>(dir1->length())));
  entry2->setText(*dir2);
  settingText_ = false;

  updateList(*dir1, list1);
  updateList(*dir2, list2);
  entry1->setFocus();
}

MirelkanDialog::~MirelkanDialog()
{
  lister_.reset();
  delete dir1;
  delete dir2;
  delete entry1;
  delete entry2;
  delete list1;
  delete list2;
}

// The empty text names no directory: nothing is searched, and only the
// drives are listed, at once.
int MirelkanDialog::updateList(IString directory, IListBox* list)
{
  const int side = list == list1 ? 0 : 1;
  const bool driveRoot = isDriveRootText(directory);
  const IString pattern = directory + (driveRoot ? "*" : "\\*");
  list->removeAll();
  if (!directory.empty()) {
    lister_->request(side, pattern, driveRoot);
    return 1;
  }
  lister_->forget(side);
  addDriveItems(*list);
  return 1;
}

void MirelkanDialog::fillList(int side)
{
  std::vector<std::string> names;
  if (!lister_->take(side, names)) return;
  IListBox& list = side == 0 ? *list1 : *list2;
  for (const std::string& name : names) list.addAsLast(name.c_str());
  addDriveItems(list);
}

// Only whole characters are looked at, so no byte inside a multi-byte
// character is ever taken for a backslash.
IString MirelkanDialog::gotoUp(IString* directory)
{
  const IString& text = *directory;
  std::size_t lastBackslash = 0;
  for (std::size_t position = 1; position < text.length(); position += text.characterLength(position))
    if (text.charAt(position) == '\\') lastBackslash = position;
  if (lastBackslash == 3) return text.subString(1, 3);
  if (lastBackslash != 0) return text.subString(1, lastBackslash - 1);
  if (text.empty()) return IString();

  // No backslash before the last character. "C:" and "C:\" name the root
  // of drive C, which is its own parent; "C:WORK" and a relative "WORK" lie
  // in the current directory of their drive.
  const IString letter = text.subString(1, 1);
  const bool hasDrive = text.charAt(2) == ':' && driveNumberOf(letter) != 0;
  if (!hasDrive) return currentDirectory();
  if (text.length() == 2 || text == letter + ":\\") return letter + ":\\";
  const IString directoryOfDrive = driveDirectory(letter, driveNumberOf(letter));
  return directoryOfDrive.empty() ? letter + ":\\" : directoryOfDrive;
}

void MirelkanDialog::readPar(IString* held, IString* otherHeld, IEntryField* otherEntry, IListBox* otherList)
{
  held->strip('\\');
  IString text;
  if (readPairControlFile(*held + kPairFileName, text) != NO_ERROR) {
    WinMessageBox(HWND_DESKTOP, nullptr, kUnreadablePairFile, kPairFileTitle, 0, MB_OK | MB_WARNING);
    return;
  }
  showDirectory(text, otherHeld, otherEntry, otherList);
}

void MirelkanDialog::showDirectory(const IString& directory, IString* held, IEntryField* entry, IListBox* list)
{
  updateList(directory, list);
  *held = directory;
  settingText_ = true;
  entry->setText(directory);
  settingText_ = false;
}

bool MirelkanDialog::command(ICommandEvent& event)
{
  switch (event.commandId()) {
  case controlOk: dismiss(1); return true;
  case controlCancel: dismiss(2); return true;
  case controlPartnerOf1: readPar(dir1, dir2, entry2, list2); return true;
  case controlPartnerOf2: readPar(dir2, dir1, entry1, list1); return true;
  default: return false;
  }
}

// The first highlighted item of the list decides; without one nothing
// happens. An item that begins with "[" is a drive item, also when it is a
// sub-directory's name: its second character names the drive.
bool MirelkanDialog::enter(IControlEvent& event)
{
  IWindow* control = event.controlWindow();
  if (control == nullptr) return true;
  const bool side1 = control->id() == controlListDir1;
  IString* held = side1 ? dir1 : dir2;
  IEntryField* entry = side1 ? entry1 : entry2;
  IListBox* list = side1 ? list1 : list2;

  IListBox::Cursor cursor(*list);
  if (!cursor.setToFirst()) return true;
  const IString item = list->elementAt(cursor);

  IString directory;
  if (item == "..") {
    directory = gotoUp(held);
  } else if (item.charAt(1) == '[') {
    const IString letter = item.subString(2, 1);
    directory = driveDirectory(letter, IString(kDriveLetters).indexOf(letter));
  } else if (isDriveRootText(*held)) {
    directory = *held + item;
  } else {
    directory = *held + "\\" + item;
  }
  showDirectory(directory, held, entry, list);
  return true;
}

bool MirelkanDialog::edit(IControlEvent& event)
{
  IWindow* control = event.controlWindow();
  if (settingText_ || control == nullptr) return true;
  const bool side1 = control->id() == controlEntryDir1;
  IString* held = side1 ? dir1 : dir2;
  IListBox* list = side1 ? list1 : list2;
  const IString directory = heldFormOf((side1 ? entry1 : entry2)->text());
  updateList(directory, list);
  *held = directory;
  return true;
}
