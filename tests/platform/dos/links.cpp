// Calls confined to the two trees of a pair: below a root nothing follows a
// symbolic link, and a link, FIFO, socket or device where a file belongs is
// refused, not taken for missing nor replaced.
#include "dos/dos.hpp"

#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <vector>

using testsupport::TempTree;

namespace {

constexpr ULONG kDirectories = MUST_HAVE_DIRECTORY | FILE_DIRECTORY;                 // 0x1010
constexpr ULONG kFiles = FILE_ARCHIVED | FILE_SYSTEM | FILE_HIDDEN | FILE_READONLY;  // 0x27

// Reduces a search to the code of its start and closes the handle on success, so a caller can look
// up many paths without leaving searches open.
APIRET lookUp(const std::string& path, ULONG mask = kFiles)
{
  FILEFINDBUF3 record;
  HDIR handle = HDIR_CREATE;
  ULONG count = 1;
  APIRET rc = DosFindFirst(path.c_str(), &handle, mask, &record, sizeof record, &count, FIL_STANDARD);
  if (rc == NO_ERROR) DosFindClose(handle);
  return rc;
}

APIRET setAttribute(const std::string& path, const char* name, const std::string& value)
{
  // Four bytes for cbList, eight for the fixed part of the entry, then the name with its
  // terminating zero and the value without one. For "k" and "v" that is 4 + 8 + 1 + 1 + 1 = 15
  // bytes.
  std::vector<BYTE> list(4 + 8 + std::strlen(name) + 1 + value.size());
  FEA2LIST* fea = reinterpret_cast<FEA2LIST*>(list.data());
  fea->cbList = static_cast<ULONG>(list.size());
  fea->list[0].oNextEntryOffset = 0;
  fea->list[0].fEA = 0;
  // cbName leaves out the terminating zero, yet the zero is stored, so the value starts at
  // strlen(name) + 1.
  fea->list[0].cbName = static_cast<BYTE>(std::strlen(name));
  fea->list[0].cbValue = static_cast<USHORT>(value.size());
  std::memcpy(fea->list[0].szName, name, std::strlen(name) + 1);
  std::memcpy(fea->list[0].szName + std::strlen(name) + 1, value.data(), value.size());
  EAOP2 op{nullptr, fea, 0};
  return DosSetPathInfo(path.c_str(), FIL_QUERYEASIZE, &op, sizeof op, 0);
}

APIRET enumAttributes(const std::string& path)
{
  BYTE buffer[512];
  // Asks for as many entries as fit into the buffer; the 1 in the call starts at the first
  // attribute.
  ULONG count = 0xFFFFFFFF;
  return DosEnumAttribute(ENUMEA_REFTYPE_PATH, path.c_str(), 1, buffer, sizeof buffer, &count, ENUMEA_LEVEL_NO_VALUE);
}

APIRET queryAttribute(const std::string& path)
{
  alignas(4) BYTE names[16] = {};
  GEA2LIST* gea = reinterpret_cast<GEA2LIST*>(names);
  // Four bytes for cbList, five for the offset and length of the entry, and two for "k" with its
  // terminating zero: 11 of the 16 bytes in names.
  gea->cbList = 4 + 5 + 2;
  gea->list[0].oNextEntryOffset = 0;
  gea->list[0].cbName = 1;
  std::memcpy(gea->list[0].szName, "k", 2);
  alignas(4) BYTE values[256] = {};
  // On the way in, cbList tells the call how much room the result has.
  reinterpret_cast<FEA2LIST*>(values)->cbList = sizeof values;
  EAOP2 op{gea, reinterpret_cast<FEA2LIST*>(values), 0};
  return DosQueryPathInfo(path.c_str(), FIL_QUERYEASFROMLIST, &op, sizeof op);
}

// A success would create the file or replace its contents, so a wrongly accepted call shows up in
// the host checks as well as in the code.
APIRET openForWriting(const std::string& path)
{
  HFILE file;
  ULONG action;
  APIRET rc =
      DosOpen(path.c_str(), &file, &action, 0, FILE_NORMAL, OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS,
              OPEN_SHARE_DENYWRITE | OPEN_ACCESS_WRITEONLY, nullptr);
  if (rc == NO_ERROR) DosClose(file);
  return rc;
}

APIRET openForReading(const std::string& path)
{
  HFILE file;
  ULONG action;
  APIRET rc = DosOpen(path.c_str(), &file, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                      OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, nullptr);
  if (rc == NO_ERROR) DosClose(file);
  return rc;
}

// The refusal may come from open or only from commit; either code reaches the caller.
APIRET replaceByStream(const std::string& path)
{
  DosFileReplacement replacement;
  APIRET rc = replacement.open(path.c_str());
  if (rc != NO_ERROR) return rc;
  std::fputs("replaced", replacement.stream());
  return replacement.commit();
}

APIRET streamOpens(const std::string& path, const char* mode)
{
  FILE* stream = dos_fopen(path.c_str(), mode);
  // dos_fopen reports failure only as a null stream, so a code is chosen here. The stream case in
  // expectEveryCallRefused compares it with dos::kLinkRefused and therefore relies on that
  // constant being equal to ERROR_ACCESS_DENIED.
  if (stream == nullptr) return ERROR_ACCESS_DENIED;
  std::fclose(stream);
  return NO_ERROR;
}

// A pair L and R beside a directory "outside" that no call may reach: R/sub
// is a link to it, R/gone a link to a disk that is not there.
class ConfinedTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // sub and gone are real directories in L and links in R, so the same relative path is plain on
    // one side and leads through a link on the other.
    tree.writeFile("L/sub/f.txt", "newer left");
    tree.writeFile("L/gone/p1", "left p1");
    tree.writeFile("outside/f.txt", "outside");
    tree.makeDir("R");
    tree.makeLink("R/sub", tree.path("outside"));
    // The target is never created, so this link dangles, and a call that made the missing
    // directories would be noticed.
    tree.makeLink("R/gone", tree.path("not-mounted/photos"));
  }

  // Shared by two tests, one with openat2 and one without, so both ways of resolving a path must
  // give the same answers.
  void expectEveryCallRefused();
  std::string left(const std::string& relative) const { return tree.onDriveC("L\\" + relative); }
  std::string right(const std::string& relative) const { return tree.onDriveC("R\\" + relative); }

  TempTree tree;
};

// Runs `body` on a thread of its own on which openat2 answers ENOSYS, as on
// a kernel or in a sandbox without it. Answers false where no filter can be
// set.
bool runWithoutOpenat2(const std::function<void()>& body)
{
  // Written by the worker and read after join, which orders the two accesses without a lock.
  bool installed = false;
  std::thread worker([&] {
    struct sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    // An unprivileged thread may install a filter only once PR_SET_NO_NEW_PRIVS is set, so the
    // prctl call has to come first.
    struct sock_fprog filter = {static_cast<unsigned short>(std::size(program)), program};
    // The filter binds this thread only, and ends with it.
    installed = ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) == 0;
    // Without the filter the body would simply repeat the ordinary run, so it is left out and the
    // caller is told by the false result.
    if (installed) body();
  });
  worker.join();
  return installed;
}

TEST_F(ConfinedTest, NoCallGoesThroughALinkBelowARoot)
{
  expectEveryCallRefused();
}

TEST_F(ConfinedTest, NoCallGoesThroughALinkAlsoWithoutOpenat2)
{
  if (!runWithoutOpenat2([&] { expectEveryCallRefused(); })) GTEST_SKIP() << "no seccomp filters here";
}

void ConfinedTest::expectEveryCallRefused()
{
  struct Case {
    const char* what;
    std::function<APIRET()> call;
  };
  // The calls are kept as functions, because they must not run while the table is built but later,
  // one by one, inside a confinement.
  const Case cases[] = {
      {"exact lookup", [&] { return lookUp(right("sub\\f.txt")); }},
      {"directory lookup", [&] { return lookUp(right("sub\\deeper"), kDirectories); }},
      {"directory search", [&] { return lookUp(right("sub\\*.*")); }},
      {"lookup across a dangling link", [&] { return lookUp(right("gone\\p1")); }},
      {"copy target", [&] { return DosCopy(left("sub\\f.txt").c_str(), right("sub\\f.txt").c_str(), DCPY_EXISTING); }},
      {"copy source", [&] { return DosCopy(right("sub\\f.txt").c_str(), left("copied.txt").c_str(), 0); }},
      {"directory creation", [&] { return DosCreateDir(right("sub\\made").c_str(), nullptr); }},
      {"deletion", [&] { return DosDelete(right("sub\\f.txt").c_str()); }},
      {"attribute write", [&] { return setAttribute(right("sub\\f.txt"), "k", "v"); }},
      {"attribute list", [&] { return enumAttributes(right("sub\\f.txt")); }},
      {"attribute read", [&] { return queryAttribute(right("sub\\f.txt")); }},
      {"open for writing", [&] { return openForWriting(right("sub\\f.txt")); }},
      {"open for reading", [&] { return openForReading(right("sub\\f.txt")); }},
      {"new file", [&] { return openForWriting(right("sub\\new.txt")); }},
      {"pair control file", [&] { return DosWriteFileAtomically(right("sub\\TOLVARN.PAR").c_str(), "x", 2, 0); }},
      {"replacement", [&] { return replaceByStream(right("sub\\f.txt")); }},
      {"stream", [&] { return streamOpens(right("sub\\f.txt"), "r"); }},
  };
  const std::string roots[] = {tree.onDriveC("L"), tree.onDriveC("R")};
  for (const Case& c : cases) {
    {
      // Lives for one call only. It ends with the inner block, before the host is inspected and
      // the next case begins.
      dos::ConfinedRoots confined(roots[0].c_str(), roots[1].c_str());
      EXPECT_EQ(c.call(), dos::kLinkRefused) << c.what;
    }
    // The right code alone is not enough. After each case the outside file, its directory, its
    // attributes, the two links and the missing disk must be as they were, so a call that acted
    // first and refused later fails under its own name.
    EXPECT_EQ(tree.readFile("outside/f.txt"), "outside") << c.what;
    EXPECT_EQ(tree.names("outside"), std::vector<std::string>{"f.txt"}) << c.what;
    // With no buffer and size 0, getxattr only asks for the length of the attribute; -1 is the
    // expected answer for one that is not there.
    EXPECT_EQ(::getxattr(tree.path("outside/f.txt").c_str(), "user.k", nullptr, 0), -1) << c.what;
    EXPECT_EQ(tree.names("R"), (std::vector<std::string>{"gone", "sub"})) << c.what;
    EXPECT_FALSE(tree.exists("not-mounted")) << c.what;
  }
  // Without the confinement the old rules hold: a read goes through a link.
  EXPECT_EQ(lookUp(right("sub\\f.txt")), NO_ERROR);
  // The link is followed again and its target does not exist, so the answer is a missing path, not
  // a refusal.
  EXPECT_EQ(lookUp(right("gone\\p1")), ERROR_PATH_NOT_FOUND);
}

// Where a file belongs, anything else is neither missing nor replaced.
TEST_F(ConfinedTest, LinksPipesSocketsAndDevicesWhereAFileBelongsAreLeftAlone)
{
  tree.writeFile("L/odd", "left file");
  tree.makeDir("R/kinds");
  struct Kind {
    const char* name;
    mode_t type;
  };
  // The type is what lstat must still report at the end. Both links have S_IFLNK, whether or not
  // their target exists.
  std::vector<Kind> kinds = {{"link", S_IFLNK}, {"dangling", S_IFLNK}, {"fifo", S_IFIFO}, {"socket", S_IFSOCK}};
  tree.makeLink("R/kinds/link", tree.path("outside/f.txt"));
  tree.makeLink("R/kinds/dangling", tree.path("outside/none"));
  ASSERT_EQ(::mkfifo(tree.path("R/kinds/fifo").c_str(), 0666), 0);
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = tree.path("R/kinds/socket");
  // sun_path is a fixed array and strcpy does not check its size. The strict comparison leaves one
  // byte for the terminating zero, and a long temporary path ends the test here.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  // Binding is what creates the socket entry in the directory; the listener never accepts
  // anything.
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Creating a device node needs privileges, so this kind joins the list only if the call worked.
  // The count of names at the end uses kinds.size() and fits both outcomes.
  if (::mknod(tree.path("R/kinds/device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
    kinds.push_back({"device", S_IFCHR});

  const std::string roots[] = {tree.onDriveC("L"), tree.onDriveC("R")};
  dos::ConfinedRoots confined(roots[0].c_str(), roots[1].c_str());
  for (const Kind& kind : kinds) {
    const std::string at = right(std::string("kinds\\") + kind.name);
    EXPECT_EQ(lookUp(at), dos::kLinkRefused) << kind.name;
    EXPECT_EQ(DosCopy(left("odd").c_str(), at.c_str(), DCPY_EXISTING), dos::kLinkRefused) << kind.name;
    EXPECT_EQ(DosDelete(at.c_str()), dos::kLinkRefused) << kind.name;
    // FILE_READONLY is the attribute for the new file. This call is expected to answer
    // ERROR_ACCESS_DENIED by name, where the calls above are compared with dos::kLinkRefused.
    EXPECT_EQ(DosWriteFileAtomically(at.c_str(), "x", 1, FILE_READONLY), ERROR_ACCESS_DENIED) << kind.name;
    struct stat info;
    // lstat looks at the entry itself. stat would follow the link to a plain file and report the
    // dangling one as missing.
    ASSERT_EQ(::lstat(tree.path(std::string("R/kinds/") + kind.name).c_str(), &info), 0) << kind.name;
    // An entry that had been replaced would now be a regular file.
    EXPECT_EQ(info.st_mode & S_IFMT, kind.type) << kind.name;
  }
  EXPECT_EQ(tree.readFile("outside/f.txt"), "outside");
  EXPECT_EQ(tree.names("R/kinds").size(), kinds.size()) << "no temporary file left";
  // A plain file and a missing one still answer as always.
  tree.writeFile("R/kinds/plain", "plain");
  EXPECT_EQ(lookUp(right("kinds\\plain")), NO_ERROR);
  EXPECT_EQ(lookUp(right("kinds\\missing")), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(lookUp(right("nodir\\missing")), ERROR_PATH_NOT_FOUND);
  ::close(listener);
}

void expectLinkedRootsToWork()
{
  // Has a tree of its own instead of a fixture, so the function can run twice, the second time as
  // the body given to runWithoutOpenat2.
  TempTree tree;
  tree.writeFile("real/left/a.txt", "a");
  tree.writeFile("real/right/a.txt", "old a");
  // leftLink is a link that serves as the root itself, while up is a link above the root
  // "up\right". The two roots cover both places where a link is allowed.
  tree.makeLink("leftLink", tree.path("real/left"));
  tree.makeLink("up", tree.path("real"));
  const std::string left = tree.onDriveC("leftLink");
  const std::string right = tree.onDriveC("up\\right");
  dos::ConfinedRoots confined(left.c_str(), right.c_str());
  EXPECT_EQ(lookUp(left, kDirectories), NO_ERROR);
  EXPECT_EQ(lookUp(right + "\\a.txt"), NO_ERROR);
  EXPECT_EQ(lookUp(left + "\\*.*"), NO_ERROR);
  EXPECT_EQ(DosCreateDir((right + "\\new").c_str(), nullptr), NO_ERROR);
  // Creates a directory inside one made just before, so the path is resolved through two levels
  // below the linked root.
  EXPECT_EQ(DosCreateDir((right + "\\new\\deeper").c_str(), nullptr), NO_ERROR);
  EXPECT_EQ(lookUp(right + "\\new\\deeper", kDirectories), NO_ERROR);
  EXPECT_EQ(DosCopy((left + "\\a.txt").c_str(), (right + "\\new\\a.txt").c_str(), DCPY_EXISTING), NO_ERROR);
  EXPECT_EQ(DosCopy((left + "\\a.txt").c_str(), (right + "\\a.txt").c_str(), DCPY_EXISTING), NO_ERROR);
  EXPECT_EQ(setAttribute(right + "\\a.txt", "k", "v"), NO_ERROR);
  EXPECT_EQ(enumAttributes(right), NO_ERROR);
  EXPECT_EQ(DosWriteFileAtomically((left + "\\TOLVARN.PAR").c_str(), "x", 2, FILE_READONLY), NO_ERROR);
  EXPECT_EQ(DosDelete((right + "\\new\\a.txt").c_str()), NO_ERROR);
  // Read through the real path, which shows that the copy reached the directory behind the link
  // and replaced "old a".
  EXPECT_EQ(tree.readFile("real/right/a.txt"), "a");
  EXPECT_EQ(tree.names("real/right/new"), std::vector<std::string>{"deeper"});
  EXPECT_TRUE(tree.exists("real/left/TOLVARN.PAR"));
  // A link below the linked root is still refused.
  tree.makeLink("real/right/inner", tree.path("real/left"));
  // The link leads to the directory that is the other root, and it is refused all the same: what
  // counts is that a link lies below the root, not where it points.
  EXPECT_EQ(lookUp(right + "\\inner\\a.txt"), dos::kLinkRefused);
  EXPECT_EQ(DosCreateDir((right + "\\inner\\made").c_str(), nullptr), dos::kLinkRefused);
}

// The roots themselves and the directories above them may be links: the
// confinement starts below them.
TEST(Confined, RootsThatAreLinksStillWork)
{
  expectLinkedRootsToWork();
  if (!runWithoutOpenat2(expectLinkedRootsToWork)) GTEST_SKIP() << "no seccomp filters here";
}

// Each thread has its own confinement, and confinements nest.
TEST_F(ConfinedTest, ConfinementBelongsToItsThreadAndNests)
{
  const std::string roots[] = {tree.onDriveC("L"), tree.onDriveC("R")};
  // The codes are collected inside the scopes and compared after both confinements have ended.
  APIRET inner = NO_ERROR, afterInner = NO_ERROR, otherThread = NO_ERROR;
  {
    // Confines L alone. A null pointer here and an empty string below both stand for no second
    // root.
    dos::ConfinedRoots confined(roots[0].c_str(), nullptr);
    {
      dos::ConfinedRoots nested(roots[1].c_str(), "");
      inner = lookUp(right("sub\\f.txt"));
      // Runs while the nested confinement is in force on this thread. The new thread does not
      // inherit it and follows the link to the outside file.
      std::thread other([&] { otherThread = lookUp(right("sub\\f.txt")); });
      other.join();
    }
    afterInner = lookUp(right("sub\\f.txt"));
  }
  EXPECT_EQ(inner, dos::kLinkRefused);
  EXPECT_EQ(otherThread, NO_ERROR);
  EXPECT_EQ(afterInner, NO_ERROR) << "R is no longer confined once the inner confinement ends";
}

// A stretch of lookups in one directory opens it once; what it answers is
// what single lookups answer, and a way changed meanwhile counts from the
// next stretch on.
TEST_F(ConfinedTest, AStretchOfLookupsAnswersAsSingleLookups)
{
  tree.writeFile("R/real/f.txt", "real");
  tree.makeLink("R/real/link", tree.path("outside/f.txt"));
  const std::string roots[] = {tree.onDriveC("L"), tree.onDriveC("R")};
  dos::ConfinedRoots confined(roots[0].c_str(), roots[1].c_str());
  // The order matters: real\f.txt comes again after a refused directory, and the cases move
  // between several directories, so neither a refusal nor an opened directory may carry over to
  // the next path.
  struct Case {
    std::string path;
    APIRET rc;
  } cases[] = {
      {right("real\\f.txt"), NO_ERROR},
      {right("real\\missing"), ERROR_FILE_NOT_FOUND},
      {right("real\\link"), dos::kLinkRefused},
      {right("sub\\f.txt"), dos::kLinkRefused},
      {right("real\\f.txt"), NO_ERROR},
      {right("gone\\p1"), dos::kLinkRefused},
      {right("nodir\\f.txt"), ERROR_PATH_NOT_FOUND},
      {right("real\\f.txt\\below"), ERROR_PATH_NOT_FOUND},
      {left("sub\\f.txt"), NO_ERROR},
  };
  for (int stretch : {0, 1}) {
    // The optional lets one loop body serve both passes: empty in the first, and in the second
    // holding one stretch that spans all the cases.
    std::optional<dos::SameDirectoryLookups> lookups;
    if (stretch) lookups.emplace();
    for (const Case& c : cases) EXPECT_EQ(lookUp(c.path), c.rc) << c.path << (stretch ? " in a stretch" : "");
  }
  {
    // This stretch ends with its block, before the directory is changed.
    dos::SameDirectoryLookups lookups;
    EXPECT_EQ(lookUp(right("real\\f.txt")), NO_ERROR);
  }
  // Moves the directory away and puts a link of the same name in its place. The file can still be
  // reached through it, so a new stretch that went on using the directory opened earlier would
  // answer NO_ERROR instead of the refusal.
  ASSERT_EQ(::rename(tree.path("R/real").c_str(), tree.path("moved").c_str()), 0);
  tree.makeLink("R/real", tree.path("moved"));
  dos::SameDirectoryLookups lookups;
  EXPECT_EQ(lookUp(right("real\\f.txt")), dos::kLinkRefused);
}

}  // namespace
