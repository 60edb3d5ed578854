/*
 * Runs directory searches through DosFindFirst, DosFindNext and DosFindClose against real files in
 * a temporary tree and checks names, attributes, dates, sizes, error codes and handles. Many tests
 * go through search, which drives one search to its end, checks handle and count on the way and
 * hands back the records; namesOf and nameSet cut those down to names. Tests about buffers, counts
 * and handle lifetime call the three functions directly, because search hides those steps. The
 * FindTest fixture builds its tree anew for each test, so an entry added to its SetUp changes the
 * name sets that several tests expect.
 */
#include "dos/dos.hpp"

#include "tests/support/FileTimes.hpp"
#include "tests/support/Host.hpp"
#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

using testsupport::localTime;
using testsupport::runningAsRoot;
using testsupport::ScopedEnv;
using testsupport::ScopedTmpfs;
using testsupport::TempTree;

namespace {

// MUST_HAVE_DIRECTORY keeps plain files out, and FILE_DIRECTORY lets directories in. Hidden
// directories still stay out because FILE_HIDDEN is missing, so .hdir is not found with this mask.
constexpr ULONG kDirectories = MUST_HAVE_DIRECTORY | FILE_DIRECTORY;                 // 0x1010
// Lets in hidden and read-only files. Without FILE_DIRECTORY no directory matches, so looking up
// "sub" with this mask gives ERROR_NO_MORE_FILES.
constexpr ULONG kFiles = FILE_ARCHIVED | FILE_SYSTEM | FILE_HIDDEN | FILE_READONLY;  // 0x27
// No must-have bit is set, so this only widens the search: kFiles plus directories, 0x37.
constexpr ULONG kEverything = FILE_ARCHIVED | FILE_SYSTEM | FILE_HIDDEN | FILE_READONLY | FILE_DIRECTORY;
// Bytes in front of the name. A record whose name has n bytes takes kRecordHead + n + 1, the last
// one for the terminating zero.
constexpr std::size_t kRecordHead = offsetof(FILEFINDBUF3, achName);

// Every record of a search, in the order returned; the search is closed.
std::vector<FILEFINDBUF3> search(const std::string& spec, ULONG mask, APIRET* first = nullptr)
{
  std::vector<FILEFINDBUF3> records;
  // HDIR_CREATE asks for a new handle. A failed start must leave it as it is, which is what tells
  // a caller that there is nothing to close.
  HDIR handle = HDIR_CREATE;
  FILEFINDBUF3 record;
  ULONG count = 5;  // asks for one record as any other count does
  APIRET rc = DosFindFirst(spec.c_str(), &handle, mask, &record, sizeof record, &count, FIL_STANDARD);
  // Stored before the early return, so the caller gets the code of a failed start too. A caller
  // that passes no pointer sees just an empty vector, the same as for a search without matches.
  if (first != nullptr) *first = rc;
  if (rc != NO_ERROR) {
    EXPECT_EQ(handle, HDIR_CREATE) << "no handle after a failed start";
    EXPECT_EQ(count, 0u) << "no record after a failed start";
    return records;
  }
  EXPECT_EQ(count, 1u);
  // DosFindFirst has already filled the record, so the body has to run once before the first
  // DosFindNext.
  do {
    EXPECT_EQ(record.cchName, std::strlen(record.achName));
    EXPECT_EQ(record.oNextEntryOffset, 0u);
    records.push_back(record);
    // count is both request and answer. Setting it to 1 before each call means that the 0 checked
    // after the loop was written by the call that ended the search.
    count = 1;
  } while (DosFindNext(handle, &record, sizeof record, &count) == NO_ERROR);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(DosFindClose(handle), NO_ERROR);
  return records;
}

std::vector<std::string> namesOf(const std::vector<FILEFINDBUF3>& records)
{
  std::vector<std::string> names;
  for (const FILEFINDBUF3& record : records) names.emplace_back(record.achName, record.cchName);
  return names;
}

// A set drops the order and would hide a name returned twice; tests that care about either look at
// the vector instead.
std::set<std::string> nameSet(const std::string& spec, ULONG mask)
{
  std::vector<std::string> names = namesOf(search(spec, mask));
  return {names.begin(), names.end()};
}

// A directory with one entry of every kind a search tells apart.
class FindTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    tree.writeFile("a.txt", "alpha");
    tree.writeFile("b.c", "beta");
    // Without write permission the file is reported as FILE_READONLY, which makes b.c the one
    // match for MUST_HAVE_READONLY.
    tree.setMode("b.c", 0444);
    tree.writeFile("README");
    // The leading dot is what makes an entry hidden; no other mark is set on the host file.
    tree.writeFile(".hidden");
    tree.makeDir("sub");
    tree.makeDir(".hdir");
    tree.makeLink("link", tree.path("a.txt"));
    tree.makeLink("dirlink", tree.path("sub"));
    // A fatal failure in SetUp keeps the test body from running, so no test sees a tree without
    // its pipe.
    ASSERT_EQ(::mkfifo(tree.path("pipe").c_str(), 0644), 0);
  }

  TempTree tree;
};

TEST_F(FindTest, DotsComeFirstAndLinksAndPipesNever)
{
  std::vector<std::string> names = namesOf(search(tree.onDriveC("*"), kEverything));
  // Has to end the test on failure: begin() + 2 below would step past the end of a shorter vector.
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0], ".");
  EXPECT_EQ(names[1], "..");
  std::set<std::string> rest(names.begin() + 2, names.end());
  EXPECT_EQ(rest, (std::set<std::string>{"a.txt", "b.c", "README", ".hidden", "sub", ".hdir"}));
}

// A plain attribute bit admits entries, while a must-have bit demands the attribute. With
// FILE_NORMAL b.c still appears although it is read-only, but hidden entries and directories need
// their own bit. Two must-have bits add up: hidden and directory together leave only .hdir.
// Nothing in the tree has the system attribute, so the last mask finds nothing.
TEST_F(FindTest, AttributeMasks)
{
  struct Case {
    ULONG mask;
    std::set<std::string> names;
  } cases[] = {
      {kDirectories, {".", "..", "sub"}},
      {kFiles, {"a.txt", "b.c", "README", ".hidden"}},
      {FILE_NORMAL, {"a.txt", "b.c", "README"}},
      {FILE_DIRECTORY, {".", "..", "a.txt", "b.c", "README", "sub"}},
      {FILE_HIDDEN | FILE_DIRECTORY, {".", "..", "a.txt", "b.c", "README", ".hidden", "sub", ".hdir"}},
      {MUST_HAVE_HIDDEN | FILE_HIDDEN, {".hidden"}},
      {MUST_HAVE_HIDDEN | FILE_HIDDEN | kDirectories, {".hdir"}},
      {MUST_HAVE_READONLY | kFiles, {"b.c"}},
      {MUST_HAVE_SYSTEM | kEverything, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(nameSet(tree.onDriveC("*.*"), c.mask), c.names) << std::hex << c.mask;
}

TEST_F(FindTest, Patterns)
{
  tree.writeFile("日本.txt");
  // Two dots show that a star may run across a dot: in "*.gz" it covers "x.tar", in "x.*" it
  // covers "tar.gz". "README.*" in turn finds a name that has no dot.
  tree.writeFile("x.tar.gz");
  struct Case {
    const char* pattern;
    std::set<std::string> names;
  } cases[] = {
      {"*.*", {"a.txt", "b.c", "README", "日本.txt", "x.tar.gz"}},
      {"*", {"a.txt", "b.c", "README", "日本.txt", "x.tar.gz"}},
      {"*.txt", {"a.txt", "日本.txt"}},
      {"?.txt", {"a.txt"}},
      {"??.txt", {"日本.txt"}},
      {"*.gz", {"x.tar.gz"}},
      {"x.*", {"x.tar.gz"}},
      {"README.*", {"README"}},
      {"readme", {}},  // letter case follows the host
      {"*.TXT", {}},
      {"?", {}},
  };
  // FILE_NORMAL keeps .hidden and the directories of the fixture out, so the sets depend on the
  // pattern alone.
  for (const Case& c : cases) EXPECT_EQ(nameSet(tree.onDriveC(c.pattern), FILE_NORMAL), c.names) << c.pattern;
}

TEST_F(FindTest, RecordOfAFile)
{
  // Seconds are kept in units of two, so 9 is stored as 9 / 2 = 4 and would read back as 8.
  tree.writeFile("dated", "0123456789", localTime(2021, 3, 4, 5, 6, 9));
  tree.setMode("dated", 0444);
  std::vector<FILEFINDBUF3> found = search(tree.onDriveC("dated"), kFiles);
  ASSERT_EQ(found.size(), 1u);
  const FILEFINDBUF3& r = found[0];
  EXPECT_EQ(r.cbFile, 10u);
  EXPECT_GE(r.cbFileAlloc, 0u);
  // Compares the whole attribute value, so an additional FILE_ARCHIVED on a plain file would fail
  // here.
  EXPECT_EQ(r.attrFile, FILE_READONLY);
  // The year field counts from 1980, so 2021 is stored as 41.
  EXPECT_EQ(r.fdateLastWrite.year, 2021 - 1980);
  EXPECT_EQ(r.fdateLastWrite.month, 3);
  EXPECT_EQ(r.fdateLastWrite.day, 4);
  EXPECT_EQ(r.ftimeLastWrite.hours, 5);
  EXPECT_EQ(r.ftimeLastWrite.minutes, 6);
  EXPECT_EQ(r.ftimeLastWrite.twosecs, 4);  // 9 seconds
  EXPECT_EQ(r.fdateLastAccess.year, 2021 - 1980);

  std::vector<FILEFINDBUF3> directory = search(tree.onDriveC("sub"), kDirectories);
  ASSERT_EQ(directory.size(), 1u);
  EXPECT_EQ(directory[0].attrFile, FILE_DIRECTORY);
  // A directory's size is 0 in the record, whatever size the host gives for the directory itself.
  EXPECT_EQ(directory[0].cbFile, 0u);
  std::vector<FILEFINDBUF3> hidden = search(tree.onDriveC(".hidden"), kFiles);
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(hidden[0].attrFile, FILE_HIDDEN);
}

TEST_F(FindTest, SizesAreSixtyFourBit)
{
  int fd = ::open(tree.path("big").c_str(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  // 5 << 30 is 5368709120, which needs more than 32 bits; cut to 32 bits it would come out as
  // 1073741824. Growing the file with ftruncate gives it this size without writing data.
  ASSERT_EQ(::ftruncate(fd, 5LL << 30), 0);  // sparse
  ::close(fd);
  std::vector<FILEFINDBUF3> found = search(tree.onDriveC("big"), kFiles);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].cbFile, 5ULL << 30);
  // The file holds no data, so its allocated size must come from the blocks in use; a value
  // rounded up from cbFile would fail.
  EXPECT_LT(found[0].cbFileAlloc, found[0].cbFile);
}

TEST_F(FindTest, DatesAreClampedToTheRecordsRange)
{
  tree.writeFile("old", "", localTime(1975, 6, 1, 12, 0, 0));
  tree.writeFile("future", "", localTime(2150, 6, 1, 12, 0, 0));
  std::vector<FILEFINDBUF3> old = search(tree.onDriveC("old"), kFiles);
  std::vector<FILEFINDBUF3> future = search(tree.onDriveC("future"), kFiles);
  ASSERT_EQ(old.size(), 1u);
  ASSERT_EQ(future.size(), 1u);
  // The whole moment moves to the start of the range, not just the year: noon on 1 June 1975
  // becomes midnight on 1 January 1980.
  EXPECT_EQ(old[0].fdateLastWrite.year, 0);
  EXPECT_EQ(old[0].fdateLastWrite.month, 1);
  EXPECT_EQ(old[0].fdateLastWrite.day, 1);
  EXPECT_EQ(old[0].ftimeLastWrite.hours, 0);
  // 2107 - 1980 is 127, the largest value that seven bits hold. The rest moves to the end as well,
  // 31 December 23:59:58, with the 58 seconds stored as 29.
  EXPECT_EQ(future[0].fdateLastWrite.year, 2107 - 1980);
  EXPECT_EQ(future[0].fdateLastWrite.month, 12);
  EXPECT_EQ(future[0].fdateLastWrite.day, 31);
  EXPECT_EQ(future[0].ftimeLastWrite.hours, 23);
  EXPECT_EQ(future[0].ftimeLastWrite.minutes, 59);
  EXPECT_EQ(future[0].ftimeLastWrite.twosecs, 29);
}

// The answers the scan and the commit tell apart.
// Times beyond what a calendar year in an int holds (a file system such as
// tmpfs keeps them) still belong at the far end of the range.
TEST(FindDates, TimesBeyondTheCalendarAreClampedToTheirEnd)
{
  if (!runningAsRoot()) GTEST_SKIP() << "mounting a file system that keeps such times needs root";
  TempTree tree;
  tree.makeDir("far");
  // Declared after tree and therefore destroyed before it, while the directory it is mounted on
  // still exists.
  ScopedTmpfs far(tree.path("far"), "1m");
  if (!far.mounted()) GTEST_SKIP() << "no tmpfs mount here";
  const time_t cases[] = {
      67768034582329704,    // a year just below the largest int
      67768036191676800,    // the first year beyond it
      0x3fffffffffffffff,   // far beyond
      -0x3fffffffffffffff,  // far before
  };
  for (time_t when : cases) {
    tree.writeFile("far/file");
    tree.setTime("far/file", when);
    struct stat info;
    ASSERT_EQ(::stat(tree.path("far/file").c_str(), &info), 0);
    // Reads the time back, because a file system that had already clamped it would leave the
    // search an ordinary date and the case would prove nothing.
    if (info.st_mtim.tv_sec != when) GTEST_SKIP() << "this tmpfs clamps times";
    std::vector<FILEFINDBUF3> found = search(tree.onDriveC("far\\file"), kFiles);
    ASSERT_EQ(found.size(), 1u);
    // The sign picks the end of the range: positive times land on 31 December 2107, the negative
    // one on 1 January 1980.
    const bool late = when > 0;
    EXPECT_EQ(found[0].fdateLastWrite.year, late ? 2107 - 1980 : 0) << when;
    EXPECT_EQ(found[0].fdateLastWrite.month, late ? 12 : 1) << when;
    EXPECT_EQ(found[0].fdateLastWrite.day, late ? 31 : 1) << when;
    EXPECT_EQ(found[0].ftimeLastWrite.hours, late ? 23 : 0) << when;
  }
}

// Three failures are told apart. A missing last name gives ERROR_FILE_NOT_FOUND, and so do links
// and pipes, as if they were not there. A missing directory on the way, or a file used as one,
// gives ERROR_PATH_NOT_FOUND. An entry that exists but does not pass the mask gives
// ERROR_NO_MORE_FILES, as does a wildcard without matches.
TEST_F(FindTest, LookupsOfOnePath)
{
  struct Case {
    std::string path;
    ULONG mask;
    APIRET rc;
  } cases[] = {
      {tree.onDriveC("a.txt"), kFiles, NO_ERROR},
      {tree.onDriveC("nothing.txt"), kFiles, ERROR_FILE_NOT_FOUND},
      {tree.onDriveC("nodir\\a.txt"), kFiles, ERROR_PATH_NOT_FOUND},
      {tree.onDriveC("nodir\\deeper\\a.txt"), kFiles, ERROR_PATH_NOT_FOUND},
      {tree.onDriveC("a.txt\\x"), kFiles, ERROR_PATH_NOT_FOUND},
      {tree.onDriveC("sub"), kFiles, ERROR_NO_MORE_FILES},  // a directory where a file is sought
      {tree.onDriveC("sub"), kDirectories, NO_ERROR},
      {tree.onDriveC("a.txt"), kDirectories, ERROR_NO_MORE_FILES},
      {tree.onDriveC(".hdir"), kDirectories, ERROR_NO_MORE_FILES},
      {tree.onDriveC("link"), kFiles, ERROR_FILE_NOT_FOUND},
      {tree.onDriveC("dirlink"), kDirectories, ERROR_FILE_NOT_FOUND},
      {tree.onDriveC("pipe"), kFiles, ERROR_FILE_NOT_FOUND},
      {"C:\\", kDirectories, NO_ERROR},
      {tree.onDriveC("nodir\\*"), kEverything, ERROR_PATH_NOT_FOUND},
      {tree.onDriveC("a.txt\\*"), kEverything, ERROR_PATH_NOT_FOUND},
      {tree.onDriveC("*.none"), kEverything, ERROR_NO_MORE_FILES},
  };
  for (const Case& c : cases) {
    // Starts at a value that no case expects, so a code that was never stored cannot pass for a
    // result.
    APIRET rc = 0xDEAD;
    search(c.path, c.mask, &rc);
    EXPECT_EQ(rc, c.rc) << c.path << " mask " << std::hex << c.mask;
  }
}

TEST_F(FindTest, BadArguments)
{
  FILEFINDBUF3 record;
  HDIR handle = HDIR_CREATE;
  ULONG count = 1;
  std::string spec = tree.onDriveC("*");
  EXPECT_EQ(DosFindFirst(nullptr, &handle, kFiles, &record, sizeof record, &count, FIL_STANDARD),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosFindFirst(spec.c_str(), nullptr, kFiles, &record, sizeof record, &count, FIL_STANDARD),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosFindFirst(spec.c_str(), &handle, kFiles, nullptr, sizeof record, &count, FIL_STANDARD),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosFindFirst(spec.c_str(), &handle, kFiles, &record, sizeof record, nullptr, FIL_STANDARD),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosFindFirst(spec.c_str(), &handle, kFiles, &record, sizeof record, &count, 2), ERROR_INVALID_LEVEL);
  // count went in as 1, so a refused call has set it to 0, and a caller that looks only at count
  // sees no record.
  EXPECT_EQ(count, 0u);
  // 0x0040 lies outside kEverything (0x37). An unknown attribute bit is refused, not ignored.
  EXPECT_EQ(DosFindFirst(spec.c_str(), &handle, 0x0040, &record, sizeof record, &count, FIL_STANDARD),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(handle, HDIR_CREATE);
  // HDIR_CREATE only has a meaning for DosFindFirst; the other two calls treat it as an invalid
  // handle, like a number that was never given out.
  EXPECT_EQ(DosFindNext(HDIR_CREATE, &record, sizeof record, &count), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosFindNext(12345, &record, sizeof record, &count), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosFindClose(0), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosFindClose(HDIR_CREATE), ERROR_INVALID_HANDLE);
}

// The count that the end of a search leaves at 0 asks for one record again.
TEST_F(FindTest, CountLeftByTheLastSearch)
{
  FILEFINDBUF3 record;
  HDIR handle = HDIR_CREATE;
  ULONG count = 0;
  ASSERT_EQ(DosFindFirst(tree.onDriveC("a.txt").c_str(), &handle, kFiles, &record, sizeof record, &count, FIL_STANDARD),
            NO_ERROR);
  EXPECT_EQ(count, 1u);
  // An exact path yields one record at most, so the second call already ends the search.
  EXPECT_EQ(DosFindNext(handle, &record, sizeof record, &count), ERROR_NO_MORE_FILES);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(DosFindClose(handle), NO_ERROR);
  // Only the handle is reset, since it still holds the number of the closed search. count goes
  // into the next call with the 0 left by the last one.
  handle = HDIR_CREATE;
  EXPECT_EQ(DosFindFirst(tree.onDriveC("*").c_str(), &handle, kFiles, &record, sizeof record, &count, FIL_STANDARD),
            NO_ERROR);
  EXPECT_EQ(count, 1u);
  // The search is closed with entries still unread, which is allowed at any point.
  EXPECT_EQ(DosFindClose(handle), NO_ERROR);
}

TEST_F(FindTest, PathsTheDriveMapRefuses)
{
  APIRET rc = 0;
  search("Q:\\*", kEverything, &rc);
  EXPECT_EQ(rc, ERROR_INVALID_DRIVE);
  // One byte more than the 255 that OddNamesAreReturnedAndFoundAgain finds without trouble.
  search(tree.onDriveC(std::string(256, 'n')), kEverything, &rc);
  EXPECT_EQ(rc, ERROR_FILENAME_EXCED_RANGE);
  // Each round adds 201 bytes until the path is longer than 4200, beyond Linux's limit of 4096 for
  // a path. The single names stay at 200 bytes, so only the total length can be the cause of the
  // refusal.
  std::string deep = tree.onDriveC();
  while (deep.size() <= 4200) deep += "\\" + std::string(200, 'd');
  search(deep + "\\*", kEverything, &rc);
  EXPECT_EQ(rc, ERROR_FILENAME_EXCED_RANGE);
}

// The record is written up to the end of its name and no further; a record
// that does not fit is kept for the next call.
TEST_F(FindTest, BufferSizes)
{
  tree.makeDir("one");
  tree.writeFile("one/name5");
  // Five bytes for "name5" and one for the terminating zero: the smallest buffer that holds this
  // record.
  const ULONG exact = static_cast<ULONG>(kRecordHead + 5 + 1);
  for (ULONG size : {0u, 1u, exact - 1}) {
    alignas(FILEFINDBUF3) unsigned char buffer[sizeof(FILEFINDBUF3)];
    std::memset(buffer, 0xAA, sizeof buffer);
    HDIR handle = HDIR_CREATE;
    ULONG count = 1;
    EXPECT_EQ(DosFindFirst(tree.onDriveC("one\\*").c_str(), &handle, kFiles, buffer, size, &count, FIL_STANDARD),
              ERROR_BUFFER_OVERFLOW)
        << size;
    // A start that overflows opens no search, so the loop has nothing to close.
    EXPECT_EQ(handle, HDIR_CREATE);
    // The fill byte is still there: a record that does not fit is not written in part.
    EXPECT_EQ(buffer[0], 0xAA);
  }
  alignas(FILEFINDBUF3) unsigned char buffer[sizeof(FILEFINDBUF3)];
  std::memset(buffer, 0xAA, sizeof buffer);
  HDIR handle = HDIR_CREATE;
  ULONG count = 1;
  ASSERT_EQ(DosFindFirst(tree.onDriveC("one\\*").c_str(), &handle, kFiles, buffer, exact, &count, FIL_STANDARD),
            NO_ERROR);
  const FILEFINDBUF3* record = reinterpret_cast<const FILEFINDBUF3*>(buffer);
  EXPECT_STREQ(record->achName, "name5");
  // The first byte past the size passed in. It lies inside buffer, which has room for a full
  // record, so reading it is valid.
  EXPECT_EQ(buffer[exact], 0xAA);
  EXPECT_EQ(DosFindNext(handle, buffer, exact, &count), ERROR_NO_MORE_FILES);
  EXPECT_EQ(DosFindClose(handle), NO_ERROR);

  // DosFindNext keeps an entry that did not fit.
  tree.writeFile("one/second");
  handle = HDIR_CREATE;
  count = 1;
  FILEFINDBUF3 full;
  ASSERT_EQ(DosFindFirst(tree.onDriveC("one\\*").c_str(), &handle, kFiles, &full, sizeof full, &count, FIL_STANDARD),
            NO_ERROR);
  std::string firstName = full.achName;
  // Leaves room for the terminating zero only, so whichever name comes next is too long.
  EXPECT_EQ(DosFindNext(handle, &full, static_cast<ULONG>(kRecordHead + 1), &count), ERROR_BUFFER_OVERFLOW);
  EXPECT_EQ(count, 0u);
  ASSERT_EQ(DosFindNext(handle, &full, sizeof full, &count), NO_ERROR);
  // The host's directory order is not fixed, so the test asks for the other of the two names, not
  // for a certain one. The ERROR_NO_MORE_FILES that follows shows that the overflow neither lost
  // nor repeated an entry.
  EXPECT_NE(std::string(full.achName), firstName);
  EXPECT_EQ(DosFindNext(handle, &full, sizeof full, &count), ERROR_NO_MORE_FILES);
  EXPECT_EQ(DosFindClose(handle), NO_ERROR);
}

TEST_F(FindTest, OddNamesAreReturnedAndFoundAgain)
{
  tree.makeDir("odd");
  std::vector<std::string> odd = {
      std::string(255, 'x'), "bad\xff\xfe utf8", "with blank", "new\nline", ".dot", " lead"};
  // Each file contains its own name, so its size equals the length of the name and the exact
  // lookups below can check it through cbFile.
  for (const std::string& name : odd) tree.writeFile("odd/" + name, name);
  // A backslash separates directories in a drive-form path, so this name could not be passed back
  // to a lookup. The search leaves the file out, and the expected set does not list it.
  tree.writeFile("odd/back\\slash");  // no drive-form path can name it
  std::set<std::string> found = nameSet(tree.onDriveC("odd\\*"), kFiles);
  EXPECT_EQ(found, std::set<std::string>(odd.begin(), odd.end()));
  for (const std::string& name : odd) {
    std::vector<FILEFINDBUF3> one = search(tree.onDriveC("odd\\" + name), kFiles);
    ASSERT_EQ(one.size(), 1u) << name;
    EXPECT_EQ(one[0].cbFile, name.size());
  }
}

TEST_F(FindTest, LeftoverTemporaryFilesAreNeverReturned)
{
  tree.makeDir("t");
  // Six characters follow the last hyphen here and five in the next name; only this one is taken
  // for a leftover.
  tree.writeFile("t/.a.txt.mirelkan-Ab3dE9");
  tree.writeFile("t/.a.txt.mirelkan-short");  // not of the form: a user's file
  tree.writeFile("t/a.txt");
  EXPECT_EQ(nameSet(tree.onDriveC("t\\*"), kFiles), (std::set<std::string>{"a.txt", ".a.txt.mirelkan-short"}));
  APIRET rc = 0;
  // Asking for the exact name does not reveal the file either: the answer is the one for a missing
  // file.
  search(tree.onDriveC("t\\.a.txt.mirelkan-Ab3dE9"), kFiles, &rc);
  EXPECT_EQ(rc, ERROR_FILE_NOT_FOUND);
}

TEST_F(FindTest, DriveRootsHaveNoDots)
{
  // Maps D: to the root of the tree. Handing over dos::reloadDriveMap lets the drive map follow
  // the variable.
  ScopedEnv drives("MIRELKAN_DRIVES", ("D=" + tree.root()).c_str(), dos::reloadDriveMap);
  EXPECT_EQ(nameSet("D:\\*", kDirectories), (std::set<std::string>{"sub"}));
  EXPECT_EQ(nameSet("D:*", kDirectories), (std::set<std::string>{"sub"}));
  EXPECT_EQ(nameSet("D:\\sub\\*", kDirectories), (std::set<std::string>{".", ".."}));
  // The same directory reached through C: is an ordinary subdirectory and does show its dots; what
  // counts is the path used, not the directory on the host.
  EXPECT_EQ(nameSet(tree.onDriveC("*"), kDirectories), (std::set<std::string>{".", "..", "sub"}));
  // The root itself exists as a directory: the commit's test of a partner
  // root held as "D:" finds it.
  std::vector<FILEFINDBUF3> root = search("D:", kDirectories);
  ASSERT_EQ(root.size(), 1u);
  EXPECT_EQ(root[0].attrFile, FILE_DIRECTORY);
  EXPECT_EQ(nameSet("C:\\*", kDirectories).count(".."), 0u);
}

TEST_F(FindTest, HandlesAreFreedAndNeverReusedStale)
{
  HDIR first = HDIR_CREATE;
  FILEFINDBUF3 record;
  ULONG count = 1;
  ASSERT_EQ(DosFindFirst(tree.onDriveC("*").c_str(), &first, kFiles, &record, sizeof record, &count, FIL_STANDARD),
            NO_ERROR);
  EXPECT_NE(first, HDIR_CREATE);
  EXPECT_EQ(DosFindClose(first), NO_ERROR);
  EXPECT_EQ(DosFindClose(first), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosFindNext(first, &record, sizeof record, &count), ERROR_INVALID_HANDLE);

  HDIR second = HDIR_CREATE;
  ASSERT_EQ(DosFindFirst(tree.onDriveC("*").c_str(), &second, kFiles, &record, sizeof record, &count, FIL_STANDARD),
            NO_ERROR);
  // The number of a closed search is not given to the next one, so a caller holding on to the old
  // handle gets an error instead of someone else's search.
  EXPECT_NE(second, first);
  EXPECT_EQ(DosFindClose(first), ERROR_INVALID_HANDLE) << "a stale handle must not close a new search";
  // An open handle can start a new search in place of its old one.
  HDIR reused = second;
  ASSERT_EQ(
      DosFindFirst(tree.onDriveC("sub").c_str(), &reused, kDirectories, &record, sizeof record, &count, FIL_STANDARD),
      NO_ERROR);
  // The handle keeps its value when it starts a new search, so second still names it and one
  // DosFindClose is enough.
  EXPECT_EQ(reused, second);
  EXPECT_STREQ(record.achName, "sub");
  EXPECT_EQ(DosFindNext(reused, &record, sizeof record, &count), ERROR_NO_MORE_FILES);
  EXPECT_EQ(DosFindClose(second), NO_ERROR);
}

TEST(FindLarge, ADirectoryLargerThanOneBatch)
{
  TempTree tree;
  // The names alone come to about 160 KB, so reading the directory takes several steps, and
  // entries could be lost or doubled where two of them meet.
  constexpr int kFilesInDir = 5000;
  std::set<std::string> made;
  for (int i = 0; i < kFilesInDir; ++i) {
    std::string name = "file-with-a-longish-name-" + std::to_string(i) + ".dat";
    int fd = ::open(tree.path(name).c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    made.insert(name);
  }
  std::vector<std::string> names = namesOf(search(tree.onDriveC("*.*"), kFiles));
  // The size of the vector reveals a name returned twice, which the comparison of sets below would
  // miss.
  EXPECT_EQ(names.size(), made.size());
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), made);
}

// Two scans and commits search at the same time.
TEST(FindThreads, SearchesOnSeveralThreads)
{
  TempTree tree;
  for (int d = 0; d < 4; ++d) {
    tree.makeDir("d" + std::to_string(d));
    for (int f = 0; f < 50; ++f) tree.writeFile("d" + std::to_string(d) + "/f" + std::to_string(f));
  }
  // The workers only count mistakes; the one assertion runs on the main thread after the joins.
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // t is copied because the loop goes on changing it. The rest may be captured by reference, as
    // the threads are joined before those objects go away.
    threads.emplace_back([&, t] {
      std::string spec = tree.onDriveC("d" + std::to_string(t) + "\\*");
      for (int round = 0; round < 50; ++round) {
        HDIR handle = HDIR_CREATE;
        FILEFINDBUF3 record;
        ULONG count = 1;
        int seen = 0;
        if (DosFindFirst(spec.c_str(), &handle, kFiles, &record, sizeof record, &count, FIL_STANDARD) == NO_ERROR) {
          do ++seen;
          while (DosFindNext(handle, &record, sizeof record, &count) == NO_ERROR);
          DosFindClose(handle);
        }
        // A search that fails to start leaves seen at 0 and is counted as wrong here as well.
        if (seen != 50) ++wrong;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
