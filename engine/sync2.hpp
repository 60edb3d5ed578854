// YSyncChain: one side of a directory pair, the files of this side's tree
// that need an action, each a ChainEntry with this side's and the partner's
// directory-search record, a reason code and a state code.
//
// Exactly two chains exist, one inside each file list, which derives from
// YSyncChain; the class therefore has no virtual operations and is not final.
// The chain holds no lock: it is scanned, committed, sorted or toggled by one
// thread at a time, and only `cancel` is written by another thread while a
// worker runs: the user-interface thread sets it to stop the worker, which
// reads it before each file, copy or deletion. It is an atomic byte so that
// this store and these loads are well defined, and relaxed because no other
// data is handed over through it.
//
// Sizes and byte counts are 64-bit throughout.
#pragma once

#include "dos/dos.hpp"
#include "ioc/IString.hpp"

#include <atomic>

class CommitWrites;
class IStaticText;
class IWindow;
namespace sync2scan {
struct PairReadings;
}

// The chain flag word. MirelkanFrame::setFlags sets or clears each bit from
// the options; no other bit is ever set or read.
inline constexpr ULONG flagHideExcepted = 0x0001;          // ExceptDisp off: excluded files get no entry
inline constexpr ULONG flagIgnoreCase = 0x0002;            // patterns match without regard to case
inline constexpr ULONG flagDecending = 0x0004;             // the sort order is reversed
inline constexpr ULONG flagNotSubDir = 0x0008;             // sub-directories are not scanned
inline constexpr ULONG flagAutoMakeDir = 0x0010;           // missing partner directories made without asking
inline constexpr ULONG flagDispBySubDir = 0x0020;          // the sorted chain is grouped by directory
inline constexpr ULONG flagCopySubDirEA = 0x0040;          // created directories get their source's EAs
inline constexpr ULONG flagMakePareFile = 0x0080;          // a commit writes the pair control file
inline constexpr ULONG flagPreferThis = 0x0100;            // this side is the preferred side
inline constexpr ULONG flagPreferOther = 0x0200;           // the partner is the preferred side
inline constexpr ULONG flagPrefOldCopy = 0x0400;           // the preferred side wins also when older
inline constexpr ULONG flagPrefDelDel = 0x0800;            // a file missing there is deleted here
inline constexpr ULONG flagIgnoreExceptedSubDir = 0x1000;  // excluded directories are not scanned

// Reason codes (ChainEntry::why). 0 is no reason: the scan makes no entry.
inline constexpr LONG whyNewer = 1;    // "新": this side's file is newer
inline constexpr LONG whyMissing = 2;  // "無": the partner file does not exist
inline constexpr LONG whyNoDir = 3;    // "デ": the partner's directory does not exist
inline constexpr LONG whyError = 4;    // "×": the lookup of the partner failed otherwise
inline constexpr LONG whyOlder = 5;    // "古": older, but this side is preferred and wins

// State codes (ChainEntry::state).
inline constexpr LONG stNone = 0;          // "○　　　"
inline constexpr LONG stSelected = 1;      // "●　　　" selected for copying to the partner
inline constexpr LONG stDelete = 2;        // "消　　　" marked for deletion on this side
inline constexpr LONG stCopied = 3;        // "COPIED  "
inline constexpr LONG stDeleted = 4;       // "DELETED "
inline constexpr LONG stCopyFailed = 5;    // "COPY失敗"
inline constexpr LONG stDeleteFailed = 6;  // "DEL失敗 "

// Sort keys (YSyncChain::sortKey). A chain starts with sortUnset: no sort
// operation has chosen a key yet (the profile named none), and `sort` leaves
// the entries in scan order, as under sortNone.
inline constexpr UCHAR sortUnset = 0;
inline constexpr UCHAR sortName = 1;
inline constexpr UCHAR sortExt = 2;
inline constexpr UCHAR sortSize = 3;
inline constexpr UCHAR sortNone = 4;

// One file of a chain.
struct ChainEntry {
  ChainEntry* next = nullptr;
  IString name;    // the file's name, from this side's record
  IString subDir;  // relative directory: no leading or trailing backslash, "" for the root
  FILEFINDBUF3 mine{};
  // Meaningful for reasons 1 and 5; for 2, 3 and 4 the whole record is zero,
  // so its size is 0.
  FILEFINDBUF3 partner{};
  LONG why = 0;
  LONG state = stNone;
};

class YSyncChain {
public:
  explicit YSyncChain(const IString& exceptions);
  // Deletes every entry, as clearChain does, but writes nothing to the info line.
  ~YSyncChain();
  YSyncChain(const YSyncChain&) = delete;
  YSyncChain& operator=(const YSyncChain&) = delete;

  // --- Entries and cursor (sync2.cpp) -------------------------------------

  // Deletes every entry and, with an info line attached, shows the empty
  // chain's summary. The cursor becomes none: it would name a freed entry.
  void clearChain();

  LONG QueryNumberOfItems() const noexcept { return count; }
  void SetCursorFirst() noexcept { cursor = first; }
  // 1 and the cursor on the next entry; 0 at the last entry (the cursor stays)
  // and without a cursor entry.
  int SetCursorNext() noexcept;
  // Entries count from 0. n not below count: 0, cursor unchanged; otherwise
  // the cursor goes to the first entry and n steps on (none for a negative n).
  int SetCursorByNumber(LONG n) noexcept;

  // The queries, tests and toggles act on the cursor entry. Without one the
  // queries answer the empty string, the tests 0, and the toggles do nothing.
  IString QueryName() const;
  IString QueryBytes() const;
  IString QueryWhy() const;
  int IsSelected() const noexcept;
  int IsDeleted() const noexcept;
  int wasCopied() const noexcept;
  int wasDeleted() const noexcept;
  // Each then refreshes the summary when an info line is attached.
  void SwSelect();
  void SwDelete();

  void attachFrame(IWindow* owner) noexcept { frame = owner; }
  void attachInfo(IStaticText* line) noexcept { info = line; }

  // The value right-aligned in 13 characters with a comma every three digits.
  static IString addComma(ULONGLONG value);

  // --- Scan (sync2scan.cpp) -----------------------------------------------

  // Scans `relative` under ownRoot (and, unless flagNotSubDir, everything
  // below it) against partnerRoot; an empty `relative` is a top-level scan,
  // which empties the chain first and writes the summary at its end.
  // No symbolic link below either root is followed: a partner reached
  // through one, or one that is no file (a FIFO, a device), is a failed
  // lookup. A directory that cannot be searched is listed itself as one.
  // A top-level scan keeps what it read of both trees for the top-level scan
  // of the reverse pair that comes next on the same thread with the same
  // flags and patterns, which takes that instead of reading both trees again
  // (engine/sync2scancache.hpp); any other scan, and the one after a cancel,
  // reads the disk.
  // Answers 1, also after a cancel.
  int make_chain(const IString& ownRoot, const IString& partnerRoot, const IString& relative);
  // Looks up the partner of this side's file, decides reason and state, and
  // appends the entry. Answers 1.
  int addNewChain(const FILEFINDBUF3& record, const IString& partnerRoot, const IString& relative);
  // 1 when a's last write is later (isNew) or earlier (isOld) than b's.
  static int isNew(const FILEFINDBUF3& a, const FILEFINDBUF3& b) noexcept;
  static int isOld(const FILEFINDBUF3& a, const FILEFINDBUF3& b) noexcept;
  // 1 when a pattern of exceptList matches the file `name` in `relative`, or
  // (empty name) the directory named `relative`.
  int isExcluded(const IString& name, const IString& relative) const;

  // --- Free space and summary (sync2space.cpp) ----------------------------

  // Recomputes growth and peak (in bytes) over the selected entries in chain
  // order and answers how many bytes the partner's file system lacks for
  // the peak, counted in its allocation units: each file takes whole units.
  LONGLONG notEnough();
  // Writes the space summary, with its colour, into the attached info line.
  void updateInfo();

  // --- Sorting (sync2sort.cpp) --------------------------------------------

  void sort();
  void SortByName();
  void SortByExt();
  void SortBySize();
  void SortNone() noexcept { sortKey = sortNone; }

  // --- Commit (sync2commit.cpp) -------------------------------------------

  // 1 when every entry was gone through, 0 when a cancel stopped it. No
  // symbolic link below either root is followed or replaced, and the file
  // systems written are flushed to their media before it answers.
  int Commit();

  // --- Members, in this order ---------------------------------------------

  ULONG flags = 0;
  IString exceptList;  // patterns separated by white space
  // Set by the user-interface thread, read by the worker before each file,
  // copy or deletion.
  std::atomic<char> cancel{0};
  LONGLONG growth = 0;  // net growth of the partner by the selected copies
  LONGLONG peak = 0;    // largest growth while the copies run
  IString dir1;         // this side's root, as the last top-level scan received it
  IString dir2;         // the partner's root
  LONG count = 0;
  ChainEntry* first = nullptr;
  ChainEntry* last = nullptr;
  ChainEntry* cursor = nullptr;
  IStaticText* info = nullptr;
  UCHAR sortKey = sortUnset;
  IWindow* frame = nullptr;

private:
  // Deletes the entries without touching the info line.
  void freeEntries() noexcept;

  // The walk below make_chain: `here` is the stripped relative directory,
  // `directory` its record from the parent's search (none for the root).
  // `produced` keeps what the walk reads of both sides for the scan of the
  // reverse pair; `consumed` holds what the scan of the reverse pair read,
  // taken instead of reading the disk where it holds the directory.
  void scanDirectory(const IString& ownRoot, const IString& partnerRoot, const IString& here,
                     const FILEFINDBUF3* directory, sync2scan::PairReadings* produced,
                     sync2scan::PairReadings* consumed);
  // addNewChain with the partner's record where the partner directory's
  // reading holds it (otherwise, null, the partner is looked up).
  void addEntry(const FILEFINDBUF3& record, const IString& partnerRoot, const IString& relative,
                const FILEFINDBUF3* found);
  // Lists a directory whose search failed as a failed lookup ("×").
  void addUnreadableDirectory(const FILEFINDBUF3& record, const IString& here);
  // A new entry linked in behind `last`; none when memory ran out, which
  // stops the scan as a cancel does.
  ChainEntry* linkNewEntry();

  // The three phases of Commit, in the order it runs them: the partner
  // directories that the marked entries need, this side's pair control file
  // (only with flagMakePareFile), then the copies and deletions, whose
  // answer Commit passes on.
  // Each tells `writes` where it wrote, so that Commit can flush the file
  // systems it wrote before it answers.
  void makePartnerDirectories(CommitWrites& writes);
  void writePairControlFile(CommitWrites& writes);
  int copyAndDelete(CommitWrites& writes);
};
