/*
 * Exercises DosCopy against real files in a temporary tree, from plain copies and refusals to
 * copies that are raced, starved of space or killed. What the copy did is read back through the
 * host side of the tree, so a wrong drive mapping cannot hide a wrong result. The tests share one
 * idea: a target holds its old content or the whole new one, and a copy that returned leaves no
 * temporary file. Tests that need root, fanotify or a mount skip themselves where these are not to
 * be had.
 */
#include "dos/dos.hpp"

#include "tests/support/FileTimes.hpp"
#include "tests/support/FirstReadGate.hpp"
#include "tests/support/Host.hpp"
#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

using testsupport::FirstReadGate;
using testsupport::localTime;
using testsupport::runningAsRoot;
using testsupport::ScopedTmpfs;
using testsupport::TempTree;

namespace {

// FILE_DIRECTORY is left out, so a search for "*" counts files only and not the entries "." and
// "..".
constexpr ULONG kFiles = FILE_ARCHIVED | FILE_SYSTEM | FILE_HIDDEN | FILE_READONLY;

// Temporary files a copy left in a directory of the tree.
int temporaryFiles(const TempTree& tree, const std::string& relative = {})
{
  // Looks at the host directory itself, because a DosFindFirst search does not list these files.
  // It does not descend, so a test must name the directory the target lies in.
  int count = 0;
  for (auto& entry : std::filesystem::directory_iterator(tree.path(relative)))
    if (entry.path().filename().string().find(".mirelkan-") != std::string::npos) ++count;
  return count;
}

FILEFINDBUF3 recordOf(const std::string& path)
{
  FILEFINDBUF3 record{};
  // HDIR_CREATE asks for a search handle of its own, which is closed again below; count is 1
  // because record has room for a single entry.
  HDIR handle = HDIR_CREATE;
  ULONG count = 1;
  EXPECT_EQ(DosFindFirst(path.c_str(), &handle, kFiles, &record, sizeof record, &count, FIL_STANDARD), NO_ERROR)
      << path;
  DosFindClose(handle);
  return record;
}

struct timespec modificationTime(const std::string& host)
{
  struct stat info {};
  EXPECT_EQ(::stat(host.c_str(), &info), 0);
  return info.st_mtim;
}

TEST(Copy, CopiesContentPermissionsTimeAndUserAttributes)
{
  TempTree tree;
  tree.makeDir("to");
  // The even second matters little to the host but suits the DOS time format, which counts in
  // steps of two seconds. The leap day and the last minute of the day try the limits of the date
  // conversion.
  tree.writeFile("source", "the content", localTime(2020, 2, 29, 23, 59, 58));
  tree.setMode("source", 0640);
  // Four bytes of header and five letters make 9 bytes; sizeof counts the literal's own zero too,
  // hence the - 1. The zero inside means that the length has to be passed along, as a C string
  // would end after three bytes.
  const char value[] = "\xFD\xFF\x05\x00hello";
  // Where the file system keeps no user attributes only that part of the test is left out;
  // content, mode and time are still checked.
  bool attributes = ::setxattr(tree.path("source").c_str(), "user.KEY", value, sizeof value - 1, 0) == 0;
  ASSERT_EQ(DosCopy(tree.onDriveC("source").c_str(), tree.onDriveC("to\\source").c_str(), DCPY_EXISTING), NO_ERROR);
  EXPECT_EQ(tree.readFile("to/source"), "the content");
  EXPECT_EQ(tree.mode("to/source"), 0640u);
  struct timespec a = modificationTime(tree.path("source")), b = modificationTime(tree.path("to/source"));
  // Seconds and nanoseconds are both compared, so a copy that rounds the time to whole seconds
  // fails here.
  EXPECT_EQ(a.tv_sec, b.tv_sec);
  EXPECT_EQ(a.tv_nsec, b.tv_nsec);
  if (attributes) {
    char copied[64] = {};
    ssize_t size = ::getxattr(tree.path("to/source").c_str(), "user.KEY", copied, sizeof copied);
    EXPECT_EQ(std::string(copied, size > 0 ? size : 0), std::string(value, sizeof value - 1));
  }
  // A rescan sees the pair as equal.
  FILEFINDBUF3 mine = recordOf(tree.onDriveC("source")), partner = recordOf(tree.onDriveC("to\\source"));
  EXPECT_EQ(std::memcmp(&mine.fdateLastWrite, &partner.fdateLastWrite, sizeof mine.fdateLastWrite), 0);
  EXPECT_EQ(std::memcmp(&mine.ftimeLastWrite, &partner.ftimeLastWrite, sizeof mine.ftimeLastWrite), 0);
  EXPECT_EQ(temporaryFiles(tree, "to"), 0);
}

TEST(Copy, ReadOnlySourceGivesAReadOnlyCopyAndLargeFilesArriveWhole)
{
  TempTree tree;
  std::string big(3 << 20, '\0');
  // Within a block of 4096 bytes the pattern i * 7 repeats every 256 bytes, so all blocks would
  // look alike. Adding i / 4096 makes block 0 start with 0, block 1 with 1 and so on, and a
  // neighbouring block that is lost, doubled or swapped changes the comparison.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 4096);
  tree.writeFile("big", big);
  // The copy must end without write bits although its 3 MiB still have to be written, so the mode
  // cannot get in the way of the writing.
  tree.setMode("big", 0444);
  tree.writeFile("empty", "");
  ASSERT_EQ(DosCopy(tree.onDriveC("big").c_str(), tree.onDriveC("big.copy").c_str(), DCPY_EXISTING), NO_ERROR);
  ASSERT_EQ(DosCopy(tree.onDriveC("empty").c_str(), tree.onDriveC("empty.copy").c_str(), DCPY_EXISTING), NO_ERROR);
  EXPECT_EQ(tree.readFile("big.copy"), big);
  EXPECT_EQ(tree.mode("big.copy"), 0444u);
  EXPECT_EQ(tree.readFile("empty.copy"), "");
}

TEST(Copy, ReplacesOnlyWritableTargets)
{
  TempTree tree;
  tree.writeFile("new", "new content");
  tree.writeFile("writable", "old");
  tree.writeFile("locked", "old and locked");
  tree.setMode("locked", 0444);
  tree.writeFile("other", "what the link names");
  tree.makeLink("link", tree.path("other"));
  tree.makeDir("dir");

  EXPECT_EQ(DosCopy(tree.onDriveC("new").c_str(), tree.onDriveC("writable").c_str(), 0), ERROR_FILE_EXISTS);
  EXPECT_EQ(tree.readFile("writable"), "old");
  EXPECT_EQ(DosCopy(tree.onDriveC("new").c_str(), tree.onDriveC("writable").c_str(), DCPY_EXISTING), NO_ERROR);
  EXPECT_EQ(tree.readFile("writable"), "new content");

  // A rename needs write permission on the directory, not on the file it replaces. The host would
  // therefore let the replacement through, and the refusal has to come from a look at the target's
  // mode.
  EXPECT_EQ(DosCopy(tree.onDriveC("new").c_str(), tree.onDriveC("locked").c_str(), DCPY_EXISTING), ERROR_ACCESS_DENIED);
  EXPECT_EQ(tree.readFile("locked"), "old and locked");
  EXPECT_EQ(tree.mode("locked"), 0444u);

  // A link is replaced by the copy; what it named stays as it was.
  EXPECT_EQ(DosCopy(tree.onDriveC("new").c_str(), tree.onDriveC("link").c_str(), DCPY_EXISTING), NO_ERROR);
  struct stat info;
  // lstat looks at the name itself. With stat a link left in place would be followed to "other"
  // and pass as a regular file.
  ASSERT_EQ(::lstat(tree.path("link").c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(tree.readFile("link"), "new content");
  EXPECT_EQ(tree.readFile("other"), "what the link names");

  EXPECT_EQ(DosCopy(tree.onDriveC("new").c_str(), tree.onDriveC("dir").c_str(), DCPY_EXISTING), ERROR_ACCESS_DENIED);
  EXPECT_EQ(temporaryFiles(tree), 0);
}

TEST(Copy, Failures)
{
  TempTree tree;
  tree.writeFile("file", "x");
  tree.makeDir("dir");
  tree.makeLink("link", tree.path("file"));
  // The rows separate what is missing: the last component of the source gives
  // ERROR_FILE_NOT_FOUND, a directory on the way gives ERROR_PATH_NOT_FOUND, and so does a file
  // used as a directory ("file\\t").
  struct Case {
    std::string source, target;
    APIRET rc;
  } cases[] = {
      {tree.onDriveC("missing"), tree.onDriveC("t"), ERROR_FILE_NOT_FOUND},
      {tree.onDriveC("nodir\\missing"), tree.onDriveC("t"), ERROR_PATH_NOT_FOUND},
      {tree.onDriveC("file"), tree.onDriveC("nodir\\t"), ERROR_PATH_NOT_FOUND},
      {tree.onDriveC("file"), tree.onDriveC("file\\t"), ERROR_PATH_NOT_FOUND},
      {tree.onDriveC("dir"), tree.onDriveC("t"), ERROR_ACCESS_DENIED},
      {tree.onDriveC("link"), tree.onDriveC("t"), ERROR_ACCESS_DENIED},
      {"Q:\\file", tree.onDriveC("t"), ERROR_INVALID_DRIVE},
      {tree.onDriveC("file"), "Q:\\t", ERROR_INVALID_DRIVE},
      {tree.onDriveC("file"), "C:\\", ERROR_ACCESS_DENIED},
      {tree.onDriveC("file"), tree.onDriveC(std::string(256, 'l')), ERROR_FILENAME_EXCED_RANGE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DosCopy(c.source.c_str(), c.target.c_str(), DCPY_EXISTING), c.rc) << c.source << " -> " << c.target;
  // Five rows name "t" as their target and nothing removes it in between, so one look after the
  // loop covers them all.
  EXPECT_FALSE(tree.exists("t"));
  EXPECT_EQ(DosCopy(nullptr, tree.onDriveC("t").c_str(), DCPY_EXISTING), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosCopy(tree.onDriveC("file").c_str(), nullptr, DCPY_EXISTING), ERROR_INVALID_PARAMETER);
  // An option bit that DosCopy does not take fails the call instead of being ignored.
  EXPECT_EQ(DosCopy(tree.onDriveC("file").c_str(), tree.onDriveC("t").c_str(), 0x0002), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(temporaryFiles(tree), 0);
}

TEST(Copy, OddNames)
{
  TempTree tree;
  // 255 bytes is the longest name the host takes. The others hold bytes that are not UTF-8, a line
  // break, blanks at both ends and a leading dot; none of them may be changed on the way.
  std::string names[] = {std::string(255, 'n'), "bad\xff\xfe", "new\nline", " blank ", ".dot"};
  for (const std::string& name : names) {
    tree.writeFile(name, "odd");
    // With ".copy" added the long name would have 260 bytes and be refused, so its target is
    // another name of 255. A temporary name made by lengthening the target's name would not fit
    // either.
    std::string target = name.size() == 255 ? std::string(255, 'm') : name + ".copy";
    EXPECT_EQ(DosCopy(tree.onDriveC(name).c_str(), tree.onDriveC(target).c_str(), DCPY_EXISTING), NO_ERROR) << name;
    EXPECT_EQ(tree.readFile(target), "odd");
  }
  EXPECT_EQ(temporaryFiles(tree), 0);
}

// A target that another program creates while the copy runs is never
// replaced: it was not checked when the copy began, and it holds someone's
// newest content.
TEST(Copy, ATargetThatAppearsDuringTheCopyIsLeftAsItIs)
{
  if (!runningAsRoot()) GTEST_SKIP() << "fanotify permission events need root";
  // The option decides the answer, not the mode of the file that appeared: where replacing was
  // allowed it is ERROR_SHARING_VIOLATION, where it was not it is ERROR_FILE_EXISTS.
  struct Case {
    mode_t mode;
    ULONG option;
    APIRET rc;
  } cases[] = {
      {0444, DCPY_EXISTING, ERROR_SHARING_VIOLATION},
      {0644, DCPY_EXISTING, ERROR_SHARING_VIOLATION},
      {0644, 0, ERROR_FILE_EXISTS},
  };
  for (const Case& c : cases) {
    TempTree tree;
    tree.writeFile("source", "the source");
    // The target has to come into being while DosCopy is running. Made before the call it would be
    // an ordinary existing target, which the 0644 row would see replaced. The check of fired()
    // below rules out a pass in which the callback never ran.
    FirstReadGate gate(tree.path("source"), [&] {
      tree.writeFile("target", "appeared");
      tree.setMode("target", c.mode);
    });
    if (!gate.armed()) GTEST_SKIP() << "no fanotify permission events here";
    EXPECT_EQ(DosCopy(tree.onDriveC("source").c_str(), tree.onDriveC("target").c_str(), c.option), c.rc) << c.option;
    EXPECT_TRUE(gate.fired());
    EXPECT_EQ(tree.readFile("target"), "appeared");
    EXPECT_EQ(tree.mode("target"), c.mode);
    EXPECT_EQ(temporaryFiles(tree), 0);
  }
}

// A source rewritten while it is being copied (same size, a new last-write
// time) is not copied: the target would get the old time with the new bytes,
// and a rescan would then never copy the newer content again. The rewrite
// comes as soon as the temporary file appears, which needs no privileges. A
// copy may still succeed when the rewrite came only after its last read, so
// that it saw the old source whole; then it holds none of the new bytes, and
// the test tries again.
TEST(Copy, ASourceRewrittenDuringTheCopyIsNotCopied)
{
  // The source is 32 MiB and the rewrite touches its last 64 KiB, from offset 33488896 on. A copy
  // that reads from front to back gets there last, which gives the rewriter the most time.
  const std::string old(32 << 20, 'o');
  const std::string tail(64 << 10, 'n');
  // Once the target is new and once it replaces an old one; in the second case the old content
  // must survive the refusal.
  for (bool replacing : {false, true}) {
    TempTree tree;
    tree.makeDir("to");
    bool raced = false;
    for (int attempt = 0; attempt < 8; ++attempt) {
      // Written anew in each attempt, since the rewriter of the attempt before left both new bytes
      // and a new time behind.
      tree.writeFile("source", old, testsupport::baseTime());
      if (replacing) tree.writeFile("to/target", "the old target");
      const int watch = ::inotify_init1(IN_CLOEXEC);
      ASSERT_GE(watch, 0);
      // The watch stands before the thread and the copy start, so the event cannot be missed; it
      // waits in the queue until poll asks. The old target was written before the watch, so the
      // first file created in "to" is the copy's own.
      ASSERT_GE(::inotify_add_watch(watch, tree.path("to").c_str(), IN_CREATE), 0);
      std::thread rewriter([&] {
        struct pollfd wait = {watch, POLLIN, 0};
        // The limit of 10 seconds lets the thread end, and join return, even if DosCopy fails
        // before it creates a file.
        if (::poll(&wait, 1, 10000) != 1) return;
        // Opened without O_TRUNC, so the size stays at 32 MiB and only the bytes and the
        // last-write time tell of the change.
        const int fd = ::open(tree.path("source").c_str(), O_WRONLY | O_CLOEXEC);
        EXPECT_EQ(::pwrite(fd, tail.data(), tail.size(), static_cast<off_t>(old.size() - tail.size())),
                  static_cast<ssize_t>(tail.size()));
        ::close(fd);
      });
      const APIRET rc = DosCopy(tree.onDriveC("source").c_str(), tree.onDriveC("to\\target").c_str(), DCPY_EXISTING);
      // The thread uses the watch and the strings by reference, so it has to end before the
      // descriptor is closed and before the next attempt rewrites the source.
      rewriter.join();
      ::close(watch);
      EXPECT_EQ(temporaryFiles(tree, "to"), 0) << attempt;
      if (rc == ERROR_SHARING_VIOLATION) {
        raced = true;
        if (replacing) {
          EXPECT_EQ(tree.readFile("to/target"), "the old target");
        } else {
          EXPECT_FALSE(tree.exists("to/target"));
        }
        break;
      }
      // Success is the only other answer allowed; it means the race was lost and the target must
      // then be the old source, byte for byte.
      ASSERT_EQ(rc, NO_ERROR);
      const std::optional<std::string> copied = tree.readFile("to/target");
      ASSERT_TRUE(copied.has_value());
      // Compared inside ASSERT_TRUE because ASSERT_EQ would print both strings of 32 MiB on a
      // failure.
      ASSERT_TRUE(*copied == old) << "the copy took in bytes rewritten during it, and succeeded";
      ::unlink(tree.path("to/target").c_str());
    }
    // Eight copies that all finished first prove nothing about the refusal, so the test reports a
    // skip and not a pass.
    if (!raced)
      GTEST_SKIP() << "every copy had read the whole source before it was rewritten (replacing: " << replacing << ")";
  }
}

// A full disk leaves the old target byte for byte and no temporary file.
TEST(Copy, FullDiskKeepsTheOldTarget)
{
  if (!runningAsRoot()) GTEST_SKIP() << "mounting a small file system needs root";
  TempTree tree;
  tree.makeDir("small");
  // 1 MiB holds the old target of 200 KiB but not the 2 MiB source, so the copy runs out of room
  // part way, with the old target still in place.
  ScopedTmpfs small(tree.path("small"), "1m");
  if (!small.mounted()) GTEST_SKIP() << "no tmpfs mount here";
  std::string old(200 << 10, 'o');
  tree.writeFile("small/target", old);
  tree.writeFile("source", std::string(2 << 20, 's'));
  EXPECT_EQ(DosCopy(tree.onDriveC("source").c_str(), tree.onDriveC("small\\target").c_str(), DCPY_EXISTING),
            ERROR_DISK_FULL);
  EXPECT_EQ(tree.readFile("small/target"), old);
  EXPECT_EQ(temporaryFiles(tree, "small"), 0);
  // Counting every entry also catches a leftover whose name lacks the mark temporaryFiles() looks
  // for.
  EXPECT_EQ(tree.names("small").size(), 1u);
}

// A copy killed at any moment leaves the target old or new, never a mix, and
// what it leaves behind is never listed by a search.
TEST(Copy, KilledCopyLeavesTheTargetOldOrNew)
{
  TempTree tree;
  // Both contents have the same size and differ in every byte, so a mix of the two equals neither
  // of them.
  const std::string old(16 << 20, 'o'), fresh(16 << 20, 'n');
  tree.writeFile("source", fresh);
  // The delays spread the kill over the copy, from before its first step to perhaps after its
  // last. Which step is hit varies from run to run, so the check below holds for each of them.
  for (long delayMicroseconds : {0L, 300L, 1000L, 3000L, 8000L, 20000L}) {
    // An earlier round may have finished its copy, so the old content is put back first.
    tree.writeFile("target", old);
    std::string source = tree.onDriveC("source"), target = tree.onDriveC("target");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves by _exit, which runs no destructors or exit handlers; the tree and the
    // test's state belong to the parent.
    if (child == 0) {
      DosCopy(source.c_str(), target.c_str(), DCPY_EXISTING);
      ::_exit(0);
    }
    // Microseconds times 1000 give nanoseconds; the longest, 20000, gives 20000000 and stays below
    // the one second that tv_nsec may hold.
    struct timespec pause = {0, delayMicroseconds * 1000};
    ::nanosleep(&pause, nullptr);
    ::kill(child, SIGKILL);
    // Waiting for the child makes sure that it no longer runs when the target is read, and leaves
    // no zombie behind.
    int status = 0;
    ::waitpid(child, &status, 0);
    // A target that is missing reads as "" here and so counts as neither old nor new.
    const std::string now = tree.readFile("target").value_or("");
    EXPECT_TRUE(now == old || now == fresh) << "after " << delayMicroseconds << " us: " << now.size() << " bytes";
  }
  // A killed process cannot clean up after itself, so temporary files may well lie in the tree
  // now. The search has to pass over them.
  HDIR handle = HDIR_CREATE;
  FILEFINDBUF3 record;
  ULONG count = 1;
  int listed = 0;
  if (DosFindFirst(tree.onDriveC("*").c_str(), &handle, kFiles, &record, sizeof record, &count, FIL_STANDARD) ==
      NO_ERROR) {
    do ++listed;
    while (DosFindNext(handle, &record, sizeof record, &count) == NO_ERROR);
    DosFindClose(handle);
  }
  EXPECT_EQ(listed, 2);  // source and target only
}

}  // namespace
