// The commit: the partner directories that the entries need, this side's
// pair control file, then the copies to the partner and the deletions on
// this side, with the progress in the info line.
#include "engine/sync2.hpp"

#include "dos/confine.hpp"
#include "dos/copygroup.hpp"
#include "engine/eas.hpp"
#include "engine/sync2lookup.hpp"
#include "ioc/IMessageBox.hpp"
#include "ioc/IStaticText.hpp"

#include <cstdio>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

constexpr char kPairControlFile[] = "TOLVARN.PAR";

// The byte counts are kept in 128 bits: sizes are 64-bit here, and no sum of
// them, nor done x 100, can wrap.
using Wide = unsigned __int128;

IString directoryOf(const IString& root, const IString& subDir)
{
  if (subDir.empty()) return root;
  return root + '\\' + subDir;
}

IString fileOf(const IString& root, const ChainEntry& entry)
{
  return directoryOf(root, entry.subDir) + '\\' + entry.name;
}

bool isMissing(APIRET rc) noexcept
{
  return rc == ERROR_FILE_NOT_FOUND || rc == ERROR_NO_MORE_FILES || rc == ERROR_PATH_NOT_FOUND;
}

// The same version of a file as far as a directory-search record tells:
// the same last write, to the two seconds the record keeps, and the same
// size. The host's own time decides (the local date and time repeat in the
// hour a clock change turns back); the local date is compared as well, for
// an all-zero record, which stands for no file, must never pass for one.
bool isSameVersion(const FILEFINDBUF3& now, const FILEFINDBUF3& seen) noexcept
{
  const FDATE& a = now.fdateLastWrite;
  const FDATE& b = seen.fdateLastWrite;
  const FTIME& x = now.ftimeLastWrite;
  const FTIME& y = seen.ftimeLastWrite;
  return now.lastWriteUtc2s == seen.lastWriteUtc2s && a.year == b.year && a.month == b.month && a.day == b.day &&
         x.hours == y.hours && x.minutes == y.minutes && x.twosecs == y.twosecs && now.cbFile == seen.cbFile;
}

// A partner file that appeared or changed since the scan is the user's newer
// work, which the copy of the scan's view would destroy: the copy goes ahead
// only over no file, over the partner the scan saw, or over this side's own
// version, which an earlier commit of the same entry left there. Only
// reasons 1 and 5 carry a partner record; the others' is all zero, and no
// search reports a file of day 0 in month 0, so a partner that appeared
// since never passes. A lookup that fails otherwise tells nothing about the
// target, and nothing is risked on it.
bool mayReplace(const IString& target, const ChainEntry& entry)
{
  FILEFINDBUF3 now;
  const APIRET rc = lookUpFile(target.c_str(), entry.name.view(), now);
  if (isMissing(rc)) return true;
  return rc == NO_ERROR && (isSameVersion(now, entry.partner) || isSameVersion(now, entry.mine));
}

// Likewise a file edited since it was marked for deletion is newer work than
// the mark: it is deleted only as the scan saw it. A file already gone is
// left to the deletion, which fails on it.
bool mayDelete(const IString& source, const ChainEntry& entry)
{
  FILEFINDBUF3 now;
  const APIRET rc = lookUpFile(source.c_str(), entry.name.view(), now);
  if (isMissing(rc)) return true;
  return rc == NO_ERROR && isSameVersion(now, entry.mine);
}

// The attributes of the source directory go onto the directory just made;
// a refusal stops the copying for that directory without a word.
void copyDirectoryAttributes(const IString& source, const IString& created)
{
  FileEA attributes(asDirectory(source));
  attributes.WriteEAs(created);
}

bool askToCreate(IWindow* owner, const IString& directory)
{
  const IString question = IString("ﾃﾞｨﾚｸﾄﾘｰ ") + directory + " は存在しません。`\n作成しますか?";
  IMessageBox box(owner);
  const IMessageBox::Style style = IMessageBox::queryIcon | IMessageBox::defButton1 | IMessageBox::yesNoButton |
                                   IMessageBox::applicationModal | IMessageBox::moveable;
  // A box that can no longer be answered (the window has closed) creates
  // nothing, as No does.
  return box.show(question, style) == IMessageBox::yes;
}

IString progressText(Wide done, Wide total, Wide remaining)
{
  // With a total of 0 every counted entry has size 0: no byte remains, so
  // the whole of it is done.
  const Wide percent = total == 0 ? 100 : done * 100 / total;
  char number[8];
  std::snprintf(number, sizeof number, "% 3ld", static_cast<long>(percent));
  return IString("ｺﾐｯﾄ中 ") + number + "％終了：残りバイト数[" + YSyncChain::addComma(clampTo<ULONGLONG>(remaining)) +
         "]";
}

}  // namespace

// The file systems that one commit wrote, each named by a directory in it
// (one drive may span several, and a tree may hold another's mount point),
// so that each is flushed once, whatever the number of files written to it.
class CommitWrites {
public:
  // A directory in which the commit created, replaced or removed something.
  void wrote(const IString& directory)
  {
    const IString place = asDirectory(directory);
    if (!directories_.insert(place.stdString()).second) return;
    FSALLOCATE allocation{};
    if (DosQueryFSInfoOfPath(place, FSIL_ALLOC, &allocation, sizeof allocation) != NO_ERROR) {
      // Which file system it is cannot be told: it is flushed on its own.
      systems_.emplace_back(false, 0, place);
      return;
    }
    for (const System& system : systems_) {
      if (system.known && system.id == allocation.idFileSystem) return;
    }
    systems_.emplace_back(true, allocation.idFileSystem, place);
  }

  // Writes each file system out to its medium and waits for it. A failure
  // to write back has nothing left to undo and no text of its own; the
  // copies themselves have answered for their content.
  void flush() const
  {
    for (const System& system : systems_) DosSyncFileSystem(system.place);
  }

private:
  struct System {
    System(bool isKnown, ULONG identity, const IString& directory) : known(isKnown), id(identity), place(directory) {}
    bool known;
    ULONG id;
    IString place;
  };
  std::unordered_set<std::string> directories_;
  std::vector<System> systems_;
};

namespace {

// The copies of one commit. A copy onto no file goes into place at once; a
// copy that replaces a file waits, complete in its temporary file, in a
// group (DosCopyGroup) whose copies reach their targets together after one
// flush per file system, so that a target holds its old content or its new
// one after a power cut without a flush per file. The group is committed
// when it is full, and before the commit ends or stops for a cancel: no
// copy waits past the end, and none is cut off.
class CommitCopies {
public:
  explicit CommitCopies(CommitWrites& writes) : writes_(writes) {}
  CommitCopies(const CommitCopies&) = delete;
  CommitCopies& operator=(const CommitCopies&) = delete;
  ~CommitCopies() { finish(); }

  void copy(ChainEntry& entry, const IString& source, const IString& target, const IString& targetDirectory)
  {
    bool waiting = false;
    if (group_.add(source, target, DCPY_EXISTING, waiting) != NO_ERROR) {
      entry.state = stCopyFailed;
      return;
    }
    if (!waiting) {
      entry.state = stCopied;
      writes_.wrote(targetDirectory);
      return;
    }
    waiting_.push_back({&entry, targetDirectory});
    waitingBytes_ += entry.mine.cbFile;
    if (waiting_.size() >= kMostCopies || waitingBytes_ >= kMostBytes) finish();
  }

  // Commits the waiting copies and gives their entries their states.
  void finish()
  {
    if (waiting_.empty()) return;
    const std::vector<APIRET> answers = group_.commit();
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
      const bool copied = i < answers.size() && answers[i] == NO_ERROR;
      waiting_[i].entry->state = copied ? stCopied : stCopyFailed;
      if (copied) writes_.wrote(waiting_[i].directory);
    }
    waiting_.clear();
    waitingBytes_ = 0;
  }

private:
  // Each waiting copy holds its target directory open, and its temporary
  // file takes room beside the old target until the group is committed.
  static constexpr std::size_t kMostCopies = 128;
  static constexpr ULONGLONG kMostBytes = 256ULL << 20;

  struct Waiting {
    ChainEntry* entry;
    IString directory;
  };
  CommitWrites& writes_;
  DosCopyGroup group_;
  std::vector<Waiting> waiting_;
  ULONGLONG waitingBytes_ = 0;
};

}  // namespace

// The directory step and the copy step strip the roots in place for every
// entry they handle, and the pair control file strips the own root, so the
// partner root written into that file has the form the chain holds then.
//
// Nothing below either root is reached through a symbolic link while the
// commit runs: no lookup, copy, created directory, deletion, attribute or
// pair control file goes through one, dangling or not, nor replaces one.
// And the end of the commit, which the list shows once it returns, is
// reported only when what it wrote is on the medium: a stick is pulled when
// the window says the commit is over, and a new file that is not yet
// written out could come back empty with its source's time and then look
// in step for ever.
int YSyncChain::Commit()
{
  const dos::ConfinedRoots confined(dir1.c_str(), dir2.c_str());
  CommitWrites writes;
  makePartnerDirectories(writes);
  if ((flags & flagMakePareFile) != 0) writePairControlFile(writes);
  const int result = copyAndDelete(writes);
  writes.flush();
  return result;
}

// Every partner directory that a marked entry needs and that does not exist
// is made, with its missing parents, when flagAutoMakeDir or the user's Yes
// allows it.
void YSyncChain::makePartnerDirectories(CommitWrites& writes)
{
  // The relative directories whose partner directory was found or made: the
  // next entry in one of them needs no test. (A missing one is tested again
  // for each entry, so that the question comes again after a No.)
  std::unordered_set<std::string> present;
  for (ChainEntry* entry = first; entry; entry = entry->next) {
    if (entry->state == stNone) continue;
    dir1.strip('\\');
    dir2.strip('\\');
    if (present.count(entry->subDir.stdString()) != 0) continue;
    const IString source = directoryOf(dir1, entry->subDir);
    const IString target = directoryOf(dir2, entry->subDir);
    // A directory that exists needs nothing; one that cannot be looked up
    // (a symbolic link in its place or on its way) is not to be made nor
    // asked about, and the copies into it fail.
    const DirectoryLookup found = lookUpDirectory(target);
    if (found == DirectoryLookup::exists) present.insert(entry->subDir.stdString());
    if (found != DirectoryLookup::missing) continue;

    bool create = (flags & flagAutoMakeDir) != 0;
    if (!create && frame) create = askToCreate(frame, target);
    // A bare drive is the drive's root, which is never made: a missing one is
    // a medium that is not there (a stick not mounted), and a directory made
    // in its place would take the copies as though they had reached it.
    if (!create || isBareDrive(target)) continue;

    const bool withAttributes = (flags & flagCopySubDirEA) != 0;
    // The drive's root (positions 1 to 3) is never made; every level below
    // it is tried from the left, and a level that exists simply fails.
    for (std::size_t separator = target.indexOf('\\', 4); separator != 0;
         separator = target.indexOf('\\', separator + 1)) {
      const IString part = target.subString(1, separator - 1);
      if (DosCreateDir(part, nullptr) != NO_ERROR) continue;
      writes.wrote(part);
      if (!withAttributes) continue;
      copyDirectoryAttributes(source, part);
      if (info) info->setText(IString("ﾃﾞｨﾚｸﾄﾘｰ:") + target + "を作成しました");
    }
    if (DosCreateDir(target, nullptr) != NO_ERROR) continue;
    present.insert(entry->subDir.stdString());
    writes.wrote(target);
    if (withAttributes) copyDirectoryAttributes(source, target);
  }
}

// The pair control file in this side's root holds the partner root and its
// terminating zero; it is made read-only and hidden (here the name alone
// decides hiddenness). It is written whole beside its old self and renamed
// into place, so that it holds its old path or its new one and never a part:
// a half-written file would stay read-only, and every later commit would
// pass it over.
void YSyncChain::writePairControlFile(CommitWrites& writes)
{
  dir1.strip('\\');
  const IString path = dir1 + '\\' + kPairControlFile;
  // The partner root and its terminating zero, which c_str() carries.
  const ULONG length = static_cast<ULONG>(dir2.length() + 1);
  const APIRET rc = DosWriteFileAtomically(path, dir2.c_str(), length, FILE_READONLY | FILE_HIDDEN);
  if (rc == NO_ERROR) {
    writes.wrote(dir1);
    return;
  }
  // A read-only pair control file is the one an earlier commit left: it
  // stays as it is, and its refusal is passed over without a word. So is
  // anything else in its place that is not a plain file (a link).
  if (rc == ERROR_ACCESS_DENIED) return;
  const IString message =
      IString("ﾍﾟｱ･ｺﾝﾄﾛｰﾙ･ﾌｧｲﾙ\n") + path + " が\nオープンできませんでした。\nrc = " + IString(static_cast<long>(rc));
  IMessageBox box(frame);
  box.show(message, IMessageBox::errorIcon | IMessageBox::okButton | IMessageBox::applicationModal);
}

// The copies to the partner and the deletions on this side, in chain order,
// each file checked against the scan's view first. The progress sets the
// bytes of the selected and deleted entries against the total of every entry
// whose state is not stNone (an earlier commit's results count in the total
// but are not gone through again). A cancel stops before the next entry and
// answers 0.
int YSyncChain::copyAndDelete(CommitWrites& writes)
{
  Wide total = 0;
  for (const ChainEntry* entry = first; entry; entry = entry->next) {
    if (entry->state != stNone) total += entry->mine.cbFile;
  }
  Wide done = 0;
  Wide remaining = total;
  CommitCopies copies(writes);
  for (ChainEntry* entry = first; entry; entry = entry->next) {
    if (cancel.load(std::memory_order_relaxed) != 0) {
      copies.finish();
      return 0;
    }
    dir1.strip('\\');
    dir2.strip('\\');
    const IString source = fileOf(dir1, *entry);
    if (entry->state == stSelected || entry->state == stDelete) {
      if (entry->state == stSelected) {
        const IString target = fileOf(dir2, *entry);
        if (mayReplace(target, *entry)) {
          copies.copy(*entry, source, target, directoryOf(dir2, entry->subDir));
        } else {
          entry->state = stCopyFailed;
        }
      } else {
        const bool deleted = mayDelete(source, *entry) && DosDelete(source) == NO_ERROR;
        entry->state = deleted ? stDeleted : stDeleteFailed;
        if (deleted) writes.wrote(directoryOf(dir1, entry->subDir));
      }
      const Wide size = entry->mine.cbFile;
      remaining -= size;
      done += size;
    }
    if (info) info->setText(progressText(done, total, remaining));
  }
  copies.finish();
  return 1;
}
