/*
 * Exercises DosOpen, DosRead, DosWrite, DosClose and DosDelete on real files inside a temporary
 * tree. A test sets up files through the tree, reaches them by drive-style paths, and then checks
 * both the return code and what is left on disk. Handles are closed before the written content is
 * read back. The openFile helper presets the outputs, so a refused open can be shown to have left
 * them alone.
 */
#include "dos/dos.hpp"

#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <thread>

using testsupport::TempTree;

namespace {

// Covers both cases with one set of flags: a missing file reports FILE_CREATED, an existing
// writable one FILE_TRUNCATED.
constexpr ULONG kPairFileFlags = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS;
constexpr ULONG kPairFileMode = OPEN_SHARE_DENYWRITE | OPEN_ACCESS_WRITEONLY;
constexpr ULONG kReadFlags = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW;
constexpr ULONG kReadMode = OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE;
// Marks an output that DosOpen did not write. It later doubles as a handle value that was never
// opened.
constexpr HFILE kUntouched = 0xBADC0DE;

// Both outputs get recognisable values before the call. The initial size is fixed at 0 and the
// last argument at null, so tests that need others call DosOpen directly.
APIRET openFile(const std::string& path, HFILE& handle, ULONG& action, ULONG attributes, ULONG flags, ULONG mode)
{
  handle = kUntouched;
  action = 0xEEEE;
  return DosOpen(path.c_str(), &handle, &action, 0, attributes, flags, mode, nullptr);
}

// Sends the terminating zero along with the text, so "A:\" goes out as four bytes. The return code
// is handed back for the caller to judge.
APIRET writeText(HFILE handle, const std::string& text)
{
  ULONG written = 0xEEEE;
  APIRET rc = DosWrite(handle, text.data(), static_cast<ULONG>(text.size() + 1), &written);
  // The count is compared only after a successful write; otherwise the value is set against
  // itself.
  EXPECT_EQ(written, rc == NO_ERROR ? text.size() + 1 : written);
  return rc;
}

// How the commit writes the pair control file: created read-only, written
// through the new handle, and left alone by a later commit.
TEST(FileOpen, PairControlFileIsCreatedReadOnlyAndThenRefused)
{
  TempTree tree;
  std::string path = tree.onDriveC("TOLVARN.PAR");
  HFILE handle;
  ULONG action;
  // The read-only attribute applies to the file, not to this handle, which must still accept the
  // write below.
  ASSERT_EQ(openFile(path, handle, action, FILE_READONLY | FILE_HIDDEN, kPairFileFlags, kPairFileMode), NO_ERROR);
  EXPECT_EQ(action, FILE_CREATED);
  EXPECT_EQ(writeText(handle, "A:\\"), NO_ERROR);
  EXPECT_EQ(DosClose(handle), NO_ERROR);
  EXPECT_EQ(tree.readFile("TOLVARN.PAR"), std::string("A:\\", 4));
  // 0222 covers the write bits of owner, group and others; none may be set.
  EXPECT_EQ(tree.mode("TOLVARN.PAR") & 0222, 0u);

  // The flags would allow a replacement, but the file is read-only by now, so the second open must
  // fail and keep both content and outputs.
  EXPECT_EQ(openFile(path, handle, action, FILE_READONLY | FILE_HIDDEN, kPairFileFlags, kPairFileMode),
            ERROR_ACCESS_DENIED);
  EXPECT_EQ(handle, kUntouched);
  EXPECT_EQ(action, 0xEEEEu);
  EXPECT_EQ(tree.readFile("TOLVARN.PAR"), std::string("A:\\", 4));
}

TEST(FileOpen, WritablePairControlFileIsReplacedAndBecomesReadOnly)
{
  TempTree tree;
  // The old text is longer than the eight bytes written later, so a file that was not truncated
  // would show a leftover tail.
  tree.writeFile("TOLVARN.PAR", "D:\\A MUCH LONGER OLD PARTNER PATH");
  HFILE handle;
  ULONG action;
  ASSERT_EQ(openFile(tree.onDriveC("TOLVARN.PAR"), handle, action, FILE_READONLY | FILE_HIDDEN, kPairFileFlags,
                     kPairFileMode),
            NO_ERROR);
  EXPECT_EQ(action, FILE_TRUNCATED);
  EXPECT_EQ(writeText(handle, "C:\\WORK"), NO_ERROR);
  EXPECT_EQ(DosClose(handle), NO_ERROR);
  // The explicit length of 8 keeps the zero after the seven characters; a plain literal would stop
  // before it.
  EXPECT_EQ(tree.readFile("TOLVARN.PAR"), std::string("C:\\WORK", 8));
  EXPECT_EQ(tree.mode("TOLVARN.PAR") & 0222, 0u);
}

// A pair control file that is a symbolic link is not written through: the
// file it names may lie anywhere. Reading through it is harmless.
TEST(FileOpen, NothingIsWrittenThroughASymbolicLink)
{
  TempTree tree;
  tree.writeFile("elsewhere", "precious");
  // One link leads to an existing file and the other to nothing, so both the replace and the
  // create action are tried through a link.
  ASSERT_EQ(::symlink(tree.path("elsewhere").c_str(), tree.path("TOLVARN.PAR").c_str()), 0);
  ASSERT_EQ(::symlink(tree.path("nowhere").c_str(), tree.path("dangling").c_str()), 0);
  HFILE handle;
  ULONG action;
  for (const char* name : {"TOLVARN.PAR", "dangling"}) {
    EXPECT_EQ(openFile(tree.onDriveC(name), handle, action, FILE_READONLY | FILE_HIDDEN, kPairFileFlags, kPairFileMode),
              ERROR_ACCESS_DENIED)
        << name;
    EXPECT_EQ(handle, kUntouched);
  }
  EXPECT_EQ(tree.readFile("elsewhere"), "precious");
  // The read-only attribute must not have reached the link's target either.
  EXPECT_EQ(tree.mode("elsewhere") & 0200, 0200u);
  EXPECT_FALSE(tree.exists("nowhere"));
  ASSERT_EQ(openFile(tree.onDriveC("TOLVARN.PAR"), handle, action, FILE_NORMAL, kReadFlags, kReadMode), NO_ERROR);
  EXPECT_EQ(DosClose(handle), NO_ERROR);
}

// How the directory-pair dialog and the diskette command read it.
TEST(FileOpen, ReadingAnExistingFileOnly)
{
  TempTree tree;
  std::string content(300, 'p');
  // A zero inside the content shows that reading goes by count and does not stop at the end of a
  // string.
  content[10] = '\0';
  tree.writeFile("TOLVARN.PAR", content);
  tree.setMode("TOLVARN.PAR", 0444);
  HFILE handle;
  ULONG action;
  ASSERT_EQ(openFile(tree.onDriveC("TOLVARN.PAR"), handle, action, FILE_NORMAL, kReadFlags, kReadMode), NO_ERROR);
  EXPECT_EQ(action, FILE_EXISTED);
  // One byte more than is ever asked for: the last one keeps its fill unless a read runs over.
  char buffer[262];
  std::memset(buffer, 0x55, sizeof buffer);
  ULONG got = 0;
  EXPECT_EQ(DosRead(handle, buffer, 261, &got), NO_ERROR);
  EXPECT_EQ(got, 261u);
  EXPECT_EQ(std::string(buffer, 261), content.substr(0, 261));
  EXPECT_EQ(buffer[261], 0x55);
  // The handle keeps its position: 300 bytes come as 261, then 39, then 0. The end of the file is
  // reported as success with a count of zero.
  EXPECT_EQ(DosRead(handle, buffer, 261, &got), NO_ERROR);
  EXPECT_EQ(got, 39u);
  EXPECT_EQ(DosRead(handle, buffer, 261, &got), NO_ERROR);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(DosClose(handle), NO_ERROR);

  // A missing last component gives ERROR_OPEN_FAILED, while a missing directory, or a file used as
  // one, gives ERROR_PATH_NOT_FOUND.
  struct Case {
    std::string path;
    APIRET rc;
  } failures[] = {
      {tree.onDriveC("missing.par"), ERROR_OPEN_FAILED},
      {tree.onDriveC("nodir\\TOLVARN.PAR"), ERROR_PATH_NOT_FOUND},
      {tree.onDriveC("TOLVARN.PAR\\x"), ERROR_PATH_NOT_FOUND},
      {tree.onDriveC(), ERROR_ACCESS_DENIED},  // a directory
      {"Q:\\TOLVARN.PAR", ERROR_INVALID_DRIVE},
      {tree.onDriveC(std::string(256, 'n')), ERROR_FILENAME_EXCED_RANGE},
  };
  for (const Case& c : failures) {
    EXPECT_EQ(openFile(c.path, handle, action, FILE_NORMAL, kReadFlags, kReadMode), c.rc) << c.path;
    EXPECT_EQ(handle, kUntouched);
  }
  EXPECT_FALSE(tree.exists("missing.par"));
}

TEST(FileOpen, ReadOnlyFilesRefuseWritingAlsoForRoot)
{
  TempTree tree;
  tree.writeFile("locked", "keep me");
  tree.setMode("locked", 0444);
  HFILE handle;
  ULONG action;
  // Root passes ordinary permission bits, so this refusal has to come from the call's own check of
  // the file's mode. Opening and replacing are both tried, since a replacement would destroy the
  // content.
  for (ULONG access : {OPEN_ACCESS_WRITEONLY, OPEN_ACCESS_READWRITE}) {
    EXPECT_EQ(openFile(tree.onDriveC("locked"), handle, action, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                       access | OPEN_SHARE_DENYNONE),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(openFile(tree.onDriveC("locked"), handle, action, FILE_NORMAL, OPEN_ACTION_REPLACE_IF_EXISTS,
                       access | OPEN_SHARE_DENYNONE),
              ERROR_ACCESS_DENIED);
  }
  EXPECT_EQ(tree.readFile("locked"), "keep me");
  EXPECT_EQ(openFile(tree.onDriveC("locked"), handle, action, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS, kReadMode),
            NO_ERROR);
  EXPECT_EQ(DosClose(handle), NO_ERROR);
}

TEST(FileOpen, ActionsAndArguments)
{
  TempTree tree;
  tree.writeFile("here", "x");
  HFILE handle;
  ULONG action;
  EXPECT_EQ(
      openFile(tree.onDriveC("here"), handle, action, FILE_NORMAL,
               OPEN_ACTION_FAIL_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE),
      ERROR_OPEN_FAILED);
  EXPECT_EQ(tree.readFile("here"), "x");
  ASSERT_EQ(
      openFile(tree.onDriveC("new"), handle, action, FILE_NORMAL,
               OPEN_ACTION_FAIL_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE),
      NO_ERROR);
  EXPECT_EQ(action, FILE_CREATED);
  // Unlike with FILE_READONLY, a file created with FILE_NORMAL keeps its owner write bit.
  EXPECT_NE(tree.mode("new") & 0200, 0u);
  EXPECT_EQ(DosClose(handle), NO_ERROR);

  ULONG got;
  // Nothing is written through this handle, so the 1234 bytes found afterwards come from the size
  // argument alone.
  EXPECT_EQ(DosOpen(tree.onDriveC("sized").c_str(), &handle, &action, 1234, FILE_NORMAL, OPEN_ACTION_CREATE_IF_NEW,
                    OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE, nullptr),
            NO_ERROR);
  EXPECT_EQ(DosClose(handle), NO_ERROR);
  EXPECT_EQ(tree.readFile("sized").value_or("").size(), 1234u);

  // The rows are run against a file that exists and can be read, so the errors stem from the
  // arguments. The last row asks to replace a file through read-only access.
  struct Case {
    ULONG attributes, flags, mode;
    APIRET rc;
  } bad[] = {
      {FILE_NORMAL, OPEN_ACTION_FAIL_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW, kReadMode, ERROR_INVALID_PARAMETER},
      {FILE_NORMAL, 0x0003, kReadMode, ERROR_INVALID_PARAMETER},
      {FILE_NORMAL, 0x0020, kReadMode, ERROR_INVALID_PARAMETER},
      {FILE_DIRECTORY, OPEN_ACTION_CREATE_IF_NEW, kReadMode, ERROR_INVALID_PARAMETER},
      {FILE_NORMAL, kReadFlags, 0x0003 | OPEN_SHARE_DENYNONE, ERROR_INVALID_ACCESS},
      {FILE_NORMAL, kReadFlags, OPEN_ACCESS_READONLY, ERROR_INVALID_PARAMETER},  // no sharing mode
      {FILE_NORMAL, OPEN_ACTION_REPLACE_IF_EXISTS, kReadMode, ERROR_INVALID_ACCESS},
  };
  for (const Case& c : bad)
    EXPECT_EQ(openFile(tree.onDriveC("here"), handle, action, c.attributes, c.flags, c.mode), c.rc)
        << std::hex << c.flags;
  // Here it only supplies a non-null last argument for DosOpen; further down it is the buffer for
  // one-byte transfers.
  int attributes = 0;
  EXPECT_EQ(
      DosOpen(tree.onDriveC("here").c_str(), &handle, &action, 0, FILE_NORMAL, kReadFlags, kReadMode, &attributes),
      ERROR_EAS_NOT_SUPPORTED);
  EXPECT_EQ(DosOpen(nullptr, &handle, &action, 0, FILE_NORMAL, kReadFlags, kReadMode, nullptr),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosOpen(tree.onDriveC("here").c_str(), nullptr, &action, 0, FILE_NORMAL, kReadFlags, kReadMode, nullptr),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosOpen(tree.onDriveC("here").c_str(), &handle, nullptr, 0, FILE_NORMAL, kReadFlags, kReadMode, nullptr),
            ERROR_INVALID_PARAMETER);
  // None of the refused calls may have changed the file, including those that asked for
  // replacement.
  EXPECT_EQ(tree.readFile("here"), "x");

  EXPECT_EQ(DosRead(kUntouched, &attributes, 1, &got), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosWrite(kUntouched, &attributes, 1, &got), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosClose(kUntouched), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosClose(HFILE(-1)), ERROR_INVALID_HANDLE);
  // Handle and buffer are both bad here, and the parameter error wins, so the pointers are judged
  // before the handle.
  EXPECT_EQ(DosRead(kUntouched, nullptr, 1, &got), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosWrite(kUntouched, &attributes, 1, nullptr), ERROR_INVALID_PARAMETER);
}

TEST(FileOpen, HandlesWorkOnEveryThread)
{
  TempTree tree;
  HFILE handle;
  ULONG action;
  ASSERT_EQ(openFile(tree.onDriveC("shared"), handle, action, FILE_NORMAL, OPEN_ACTION_CREATE_IF_NEW,
                     OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE),
            NO_ERROR);
  APIRET written = 0xEEEE;
  // The handle was opened on the main thread and is used on another. Joining first makes it safe
  // to read the result and to close the handle.
  std::thread writer([&] { written = writeText(handle, "from a worker"); });
  writer.join();
  EXPECT_EQ(written, NO_ERROR);
  EXPECT_EQ(DosClose(handle), NO_ERROR);
  EXPECT_EQ(tree.readFile("shared"), std::string("from a worker", 14));
}

TEST(FileDelete, DeletesFilesAndRefusesTheRest)
{
  TempTree tree;
  tree.writeFile("plain", "x");
  tree.writeFile("locked", "x");
  tree.setMode("locked", 0444);
  tree.makeDir("dir");
  tree.writeFile("target", "stays");
  tree.makeLink("link", tree.path("target"));
  // 255 bytes is the longest accepted name; the others hold a byte that is not valid UTF-8, a line
  // break, and a leading dot with a space.
  std::string odd[] = {std::string(255, 'y'), "bad\xff name", "new\nline", ".hidden file"};
  for (const std::string& name : odd) tree.writeFile(name);

  EXPECT_EQ(DosDelete(tree.onDriveC("plain").c_str()), NO_ERROR);
  EXPECT_FALSE(tree.exists("plain"));
  // POSIX unlink goes by the directory's permissions, not the file's mode, so refusing a read-only
  // file takes a check of its own.
  EXPECT_EQ(DosDelete(tree.onDriveC("locked").c_str()), ERROR_ACCESS_DENIED);
  EXPECT_TRUE(tree.exists("locked"));
  EXPECT_EQ(DosDelete(tree.onDriveC("dir").c_str()), ERROR_ACCESS_DENIED);
  EXPECT_TRUE(tree.exists("dir"));
  // Deleting a link removes the link itself and leaves the file it names.
  EXPECT_EQ(DosDelete(tree.onDriveC("link").c_str()), NO_ERROR);
  EXPECT_FALSE(tree.exists("link"));
  EXPECT_EQ(tree.readFile("target"), "stays");
  for (const std::string& name : odd) {
    EXPECT_EQ(DosDelete(tree.onDriveC(name).c_str()), NO_ERROR) << name;
    EXPECT_FALSE(tree.exists(name));
  }

  // Gone since the first deletion above. A missing file is ERROR_FILE_NOT_FOUND here, where
  // DosOpen reports ERROR_OPEN_FAILED.
  EXPECT_EQ(DosDelete(tree.onDriveC("plain").c_str()), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(DosDelete(tree.onDriveC("nodir\\plain").c_str()), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(DosDelete("Q:\\plain"), ERROR_INVALID_DRIVE);
  EXPECT_EQ(DosDelete(nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosDelete(tree.onDriveC(std::string(256, 'z')).c_str()), ERROR_FILENAME_EXCED_RANGE);
}

}  // namespace
