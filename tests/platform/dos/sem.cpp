// Event semaphores: manual reset, names taken system-wide, waits and posts
// across threads.
#include "dos/dos.hpp"

#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using testsupport::ScopedEnv;
using testsupport::TempTree;

namespace {

constexpr HEV kUntouched = 0xBADC0DE;

// Whether thread `tid` of this process sleeps in a futex wait, as a thread
// blocked on a condition variable does.
bool sleepsInFutex(pid_t tid)
{
  std::string task = "/proc/self/task/" + std::to_string(tid);
  std::ifstream stat(task + "/stat");
  std::string line;
  std::getline(stat, line);
  std::size_t end = line.rfind(')');
  if (end == std::string::npos || end + 2 >= line.size() || line[end + 2] != 'S') return false;
  std::ifstream syscall(task + "/syscall");
  std::string number;
  syscall >> number;
  return number == "202";  // futex on x86-64
}

// Lock files go to a directory of the test's own, named by XDG_RUNTIME_DIR.
class EventSemTest : public ::testing::Test {
protected:
  // A name no other test or running program uses.
  static std::string uniqueName(const char* tail) { return "\\SEM32\\DOSTEST" + std::to_string(getpid()) + tail; }

  TempTree runtimeTree;
  const std::string runtime = runtimeTree.root();
  ScopedEnv runtimeVariable{"XDG_RUNTIME_DIR", runtime.c_str()};
};

TEST_F(EventSemTest, ManualResetPostsAndResets)
{
  HEV hev = 0;
  ASSERT_EQ(DosCreateEventSem(nullptr, &hev, 0, FALSE), NO_ERROR);
  EXPECT_NE(hev, 0u);
  EXPECT_EQ(DosWaitEventSem(hev, SEM_IMMEDIATE_RETURN), ERROR_TIMEOUT);

  EXPECT_EQ(DosPostEventSem(hev), NO_ERROR);
  EXPECT_EQ(DosPostEventSem(hev), ERROR_ALREADY_POSTED);
  // Posted stays posted: every wait returns at once until a reset.
  EXPECT_EQ(DosWaitEventSem(hev, SEM_IMMEDIATE_RETURN), NO_ERROR);
  EXPECT_EQ(DosWaitEventSem(hev, SEM_INDEFINITE_WAIT), NO_ERROR);

  ULONG posts = 99;
  EXPECT_EQ(DosResetEventSem(hev, &posts), NO_ERROR);
  EXPECT_EQ(posts, 2u);
  EXPECT_EQ(DosResetEventSem(hev, &posts), ERROR_ALREADY_RESET);
  EXPECT_EQ(posts, 0u);
  EXPECT_EQ(DosResetEventSem(hev, nullptr), ERROR_ALREADY_RESET);
  EXPECT_EQ(DosWaitEventSem(hev, SEM_IMMEDIATE_RETURN), ERROR_TIMEOUT);

  HEV posted = 0;
  ASSERT_EQ(DosCreateEventSem(nullptr, &posted, DC_SEM_SHARED, TRUE), NO_ERROR);
  EXPECT_NE(posted, hev);
  EXPECT_EQ(DosWaitEventSem(posted, SEM_IMMEDIATE_RETURN), NO_ERROR);
}

TEST_F(EventSemTest, TimeoutWaitsAtLeastItsTime)
{
  HEV hev = 0;
  ASSERT_EQ(DosCreateEventSem(nullptr, &hev, 0, FALSE), NO_ERROR);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(DosWaitEventSem(hev, 50), ERROR_TIMEOUT);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

TEST_F(EventSemTest, BadHandlesAndArguments)
{
  for (HEV bad : {HEV{0}, HEV{123456}}) {
    EXPECT_EQ(DosPostEventSem(bad), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosWaitEventSem(bad, SEM_INDEFINITE_WAIT), ERROR_INVALID_HANDLE);  // fails at once
    ULONG posts = 0;
    EXPECT_EQ(DosResetEventSem(bad, &posts), ERROR_INVALID_HANDLE);
  }

  HEV hev = kUntouched;
  EXPECT_EQ(DosCreateEventSem(nullptr, nullptr, 0, FALSE), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosCreateEventSem(nullptr, &hev, 0x02, FALSE), ERROR_INVALID_PARAMETER);
  struct Case {
    std::string name;
    APIRET rc;
  };
  for (const Case& c :
       {Case{"", ERROR_INVALID_NAME}, Case{"\\SEM32\\", ERROR_INVALID_NAME}, Case{"SEM32\\X", ERROR_INVALID_NAME},
        Case{"\\SEM\\X", ERROR_INVALID_NAME}, Case{"\\SEM32\\" + std::string(249, 'X'), ERROR_FILENAME_EXCED_RANGE}}) {
    EXPECT_EQ(DosCreateEventSem(c.name.c_str(), &hev, DC_SEM_SHARED, FALSE), c.rc) << c.name;
  }
  EXPECT_EQ(hev, kUntouched);
}

TEST_F(EventSemTest, NameIsTakenOnceInAProcessWhateverItsCase)
{
  std::string name = uniqueName("Cvsend");
  HEV first = 0;
  ASSERT_EQ(DosCreateEventSem(name.c_str(), &first, DC_SEM_SHARED, FALSE), NO_ERROR);

  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string lowerPrefix = "\\sem32\\" + upper.substr(7);
  for (const std::string& again : {name, upper, lowerPrefix}) {
    HEV second = kUntouched;
    EXPECT_EQ(DosCreateEventSem(again.c_str(), &second, DC_SEM_SHARED, FALSE), ERROR_DUPLICATE_NAME) << again;
    EXPECT_EQ(second, kUntouched);
  }
  // The first handle still works.
  EXPECT_EQ(DosPostEventSem(first), NO_ERROR);
  EXPECT_EQ(DosWaitEventSem(first, SEM_IMMEDIATE_RETURN), NO_ERROR);
}

TEST_F(EventSemTest, NameIsTakenForAnotherProcessUntilItsCreatorEnds)
{
  std::string name = uniqueName("SHARED");
  int toParent[2];
  int toChild[2];
  ASSERT_EQ(pipe(toParent), 0);
  ASSERT_EQ(pipe(toChild), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    HEV hev = 0;
    char answer = DosCreateEventSem(name.c_str(), &hev, DC_SEM_SHARED, FALSE) == NO_ERROR ? 'y' : 'n';
    if (write(toParent[1], &answer, 1) != 1) _exit(2);
    char go;
    if (read(toChild[0], &go, 1) != 1) _exit(3);
    _exit(0);
  }
  char answer = 0;
  ASSERT_EQ(read(toParent[0], &answer, 1), 1);
  ASSERT_EQ(answer, 'y');

  HEV hev = kUntouched;
  EXPECT_EQ(DosCreateEventSem(name.c_str(), &hev, DC_SEM_SHARED, FALSE), ERROR_DUPLICATE_NAME);
  EXPECT_EQ(hev, kUntouched);
  HEV other = 0;
  EXPECT_EQ(DosCreateEventSem(uniqueName("OTHER").c_str(), &other, DC_SEM_SHARED, FALSE), NO_ERROR);

  char go = 'x';
  ASSERT_EQ(write(toChild[1], &go, 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(DosCreateEventSem(name.c_str(), &hev, DC_SEM_SHARED, FALSE), NO_ERROR);
  for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) close(fd);
}

TEST_F(EventSemTest, ANameCannotLeaveTheLockDirectory)
{
  std::string name = uniqueName("\\..\\../x/../..");
  HEV hev = 0;
  ASSERT_EQ(DosCreateEventSem(name.c_str(), &hev, DC_SEM_SHARED, FALSE), NO_ERROR);
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(runtime)) {
    entries.push_back(entry.path().filename().string());
    EXPECT_TRUE(entry.is_regular_file());
  }
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].find('/'), std::string::npos);
  EXPECT_EQ(entries[0].find(".."), std::string::npos);

  // Names that differ only in a character the lock file's name encodes are
  // still two names.
  HEV a = 0;
  HEV b = 0;
  EXPECT_EQ(DosCreateEventSem(uniqueName("A_B").c_str(), &a, DC_SEM_SHARED, FALSE), NO_ERROR);
  EXPECT_EQ(DosCreateEventSem(uniqueName("A B").c_str(), &b, DC_SEM_SHARED, FALSE), NO_ERROR);
}

// Without a runtime directory, or with one that is not this user's to write
// (as after su), the locks live in a private directory under /tmp.
TEST_F(EventSemTest, WithoutRuntimeDirectoryLocksLiveInAPrivateDirectory)
{
  // A directory of another user: as root, one handed to nobody.
  std::string others = "/";
  TempTree othersTree;
  if (getuid() == 0) {
    othersTree.makeDir("theirs");
    ASSERT_EQ(chown(othersTree.path("theirs").c_str(), 65534, 65534), 0);
    others = othersTree.path("theirs");
  }
  const std::string unusable[] = {"", "/nonexistent-runtime-dir", others};
  int round = 0;
  for (const std::string& runtime : unusable) {
    ++round;
    runtimeVariable.set(runtime.empty() ? nullptr : runtime.c_str());
    HEV hev = 0;
    const std::string tail = "PRIVATE" + std::to_string(round);
    ASSERT_EQ(DosCreateEventSem(uniqueName(tail.c_str()).c_str(), &hev, DC_SEM_SHARED, FALSE), NO_ERROR) << runtime;
    struct stat info;
    std::string directory = "/tmp/os2sem-" + std::to_string(getuid());
    ASSERT_EQ(lstat(directory.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    std::string lockFile = directory + "/os2sem-DOSTEST" + std::to_string(getpid()) + tail;
    EXPECT_EQ(unlink(lockFile.c_str()), 0) << runtime;  // named after the semaphore
  }
}

TEST_F(EventSemTest, PostReleasesEveryWaiterAndIsNotLostBeforeTheWait)
{
  HEV hev = 0;
  ASSERT_EQ(DosCreateEventSem(nullptr, &hev, DC_SEM_SHARED, FALSE), NO_ERROR);
  std::vector<std::thread> waiters;
  std::vector<APIRET> results(4, 12345);
  for (std::size_t i = 0; i < results.size(); ++i)
    waiters.emplace_back([&results, i, hev] { results[i] = DosWaitEventSem(hev, SEM_INDEFINITE_WAIT); });
  DosSleep(20);
  EXPECT_EQ(DosPostEventSem(hev), NO_ERROR);
  for (std::thread& waiter : waiters) waiter.join();
  for (APIRET rc : results) EXPECT_EQ(rc, NO_ERROR);

  // The commit's hand-over: a post made before the wait is not lost.
  HEV handOver = 0;
  ASSERT_EQ(DosCreateEventSem(nullptr, &handOver, DC_SEM_SHARED, FALSE), NO_ERROR);
  std::thread early([&] { DosPostEventSem(handOver); });
  early.join();
  EXPECT_EQ(DosWaitEventSem(handOver, SEM_INDEFINITE_WAIT), NO_ERROR);

  // What the poster wrote before its post is seen after the wait.
  ULONG ignored;
  DosResetEventSem(handOver, &ignored);
  int shared = 0;
  std::thread right([&] {
    shared = 42;
    DosPostEventSem(handOver);
  });
  EXPECT_EQ(DosWaitEventSem(handOver, SEM_INDEFINITE_WAIT), NO_ERROR);
  EXPECT_EQ(shared, 42);
  right.join();

  // And the other order: the waiter is already waiting when the post comes.
  DosResetEventSem(handOver, &ignored);
  std::thread left([&] {
    EXPECT_EQ(DosWaitEventSem(handOver, SEM_INDEFINITE_WAIT), NO_ERROR);
    EXPECT_EQ(shared, 43);
  });
  DosSleep(10);
  shared = 43;
  DosPostEventSem(handOver);
  left.join();
}

// A post releases the threads waiting at that moment even when a reset
// follows before they have run: the post is not taken back.
TEST_F(EventSemTest, AResetRightAfterAPostDoesNotHoldBackTheWaiters)
{
#if !defined(__x86_64__)
  GTEST_SKIP() << "the futex system call is told by its x86-64 number";
#endif
  if (!std::ifstream("/proc/self/task/" + std::to_string(gettid()) + "/syscall"))
    GTEST_SKIP() << "no /proc to see a thread wait";
  HEV hev = 0;
  ASSERT_EQ(DosCreateEventSem(nullptr, &hev, DC_SEM_SHARED, FALSE), NO_ERROR);
  for (int round = 0; round < 20; ++round) {
    std::atomic<pid_t> waiterId{0};
    APIRET result = 12345;
    std::thread waiter([&] {
      waiterId = gettid();
      result = DosWaitEventSem(hev, 5000);
    });
    while (waiterId == 0 || !sleepsInFutex(waiterId)) std::this_thread::yield();
    EXPECT_EQ(DosPostEventSem(hev), NO_ERROR);
    ULONG posts = 0;
    EXPECT_EQ(DosResetEventSem(hev, &posts), NO_ERROR);
    waiter.join();
    ASSERT_EQ(result, NO_ERROR) << "round " << round;
  }
}

}  // namespace
