// Replacements racing with another program's edits of the file they replace:
// the edit must survive, whatever the replacement was doing meanwhile.
#include "dos/dos.hpp"

#include "tests/support/FileTimes.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iterator>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

using testsupport::TempTree;

namespace {

#if defined(__x86_64__)
constexpr unsigned kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kAuditArch = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned kAuditArch = 0;
#endif

// Runs `call` on a thread of its own that stops at its first exclusive
// creation of a file (openat with O_CREAT | O_EXCL: the temporary file of a
// replacement, made once the old file has been looked at) until `meanwhile`
// has run on the calling thread. So the edit lands, every time, between the
// replacement's first look at the old file and its rename. Built on seccomp
// user notifications, which need no privileges. Answers false when the host
// offers none; `stopped` tells whether the call reached such a creation.
bool runStoppedAtCreation(const std::function<void()>& call, const std::function<void()>& meanwhile, bool& stopped)
{
  stopped = false;
  if (kAuditArch == 0) return false;
  std::atomic<int> listener{-2};
  std::atomic<bool> done{false};
  std::thread worker([&] {
    struct sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 0, 5),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[2])),  // low half of the flags
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_EXCL, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    struct sock_fprog filter = {static_cast<unsigned short>(std::size(program)), program};
    int fd = -1;
    // The filter binds this thread only, and ends with it.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0)
      fd = static_cast<int>(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter));
    listener = fd;
    listener.notify_all();
    if (fd < 0) return;
    call();
    done = true;
  });
  listener.wait(-2);
  const int fd = listener.load();
  if (fd < 0) {
    worker.join();
    return false;
  }
  // Answer every stop until the call is done: a closed listener would make
  // the filtered calls fail instead.
  while (!done) {
    struct pollfd wait = {fd, POLLIN, 0};
    if (::poll(&wait, 1, 20) != 1 || (wait.revents & POLLIN) == 0) continue;
    struct seccomp_notif request = {};
    if (::ioctl(fd, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0) continue;
    if (!stopped) meanwhile();
    stopped = true;
    struct seccomp_notif_resp response = {};
    response.id = request.id;
    response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    ::ioctl(fd, SECCOMP_IOCTL_NOTIF_SEND, &response);
  }
  worker.join();
  ::close(fd);
  return true;
}

int temporaryFiles(const TempTree& tree)
{
  int count = 0;
  for (auto& entry : std::filesystem::directory_iterator(tree.root()))
    if (entry.path().filename().string().find(".mirelkan-") != std::string::npos) ++count;
  return count;
}

// Lets the coarse clock that stamps change times move on, so that a change
// made now gets a change time of its own.
void letTheClockTick()
{
  struct timespec resolution = {};
  ::clock_getres(CLOCK_REALTIME_COARSE, &resolution);
  std::this_thread::sleep_for(std::chrono::nanoseconds(resolution.tv_nsec) * 2 + std::chrono::milliseconds(2));
}

// The edits another program may make to the old file meanwhile, and what each
// leaves there.
struct Edit {
  const char* what;
  std::function<void(const TempTree&)> make;
  std::optional<std::string> leaves;  // nullopt: no file
};

std::vector<Edit> edits()
{
  const std::time_t base = testsupport::baseTime();
  return {
      {"appended", [](const TempTree& tree) { tree.writeFile("target", "old target, edited"); }, "old target, edited"},
      // Same size and the last-write time put back: only the change time
      // tells.
      {"rewritten in place", [base](const TempTree& tree) { tree.writeFile("target", "OLD TARGET", base); },
       "OLD TARGET"},
      {"replaced by another file",
       [](const TempTree& tree) {
         tree.writeFile("other", "old target");
         ASSERT_EQ(::rename(tree.path("other").c_str(), tree.path("target").c_str()), 0);
       },
       "old target"},
      {"removed", [](const TempTree& tree) { ASSERT_EQ(::unlink(tree.path("target").c_str()), 0); }, std::nullopt},
  };
}

TEST(Racing, ATargetEditedDuringTheCopyIsKeptAndTheCopyFails)
{
  for (const Edit& edit : edits()) {
    TempTree tree;
    tree.writeFile("source", std::string(1 << 20, 's'));
    tree.writeFile("target", "old target", testsupport::baseTime());
    letTheClockTick();
    APIRET rc = NO_ERROR;
    bool stopped = false;
    const bool gated = runStoppedAtCreation(
        [&] { rc = DosCopy(tree.onDriveC("source").c_str(), tree.onDriveC("target").c_str(), DCPY_EXISTING); },
        [&] { edit.make(tree); }, stopped);
    if (!gated) GTEST_SKIP() << "no seccomp user notifications here";
    ASSERT_TRUE(stopped) << edit.what;
    EXPECT_EQ(rc, ERROR_SHARING_VIOLATION) << edit.what;
    EXPECT_EQ(tree.readFile("target"), edit.leaves) << edit.what;
    EXPECT_EQ(temporaryFiles(tree), 0) << edit.what;
  }
}

TEST(Racing, AnUneditedTargetIsReplaced)
{
  TempTree tree;
  tree.writeFile("source", "the source");
  tree.writeFile("target", "old target");
  APIRET copied = ERROR_GEN_FAILURE, written = ERROR_GEN_FAILURE;
  bool stopped = false;
  if (!runStoppedAtCreation(
          [&] { copied = DosCopy(tree.onDriveC("source").c_str(), tree.onDriveC("target").c_str(), DCPY_EXISTING); },
          [] {}, stopped))
    GTEST_SKIP() << "no seccomp user notifications here";
  EXPECT_TRUE(stopped);
  EXPECT_EQ(copied, NO_ERROR);
  EXPECT_EQ(tree.readFile("target"), "the source");
  runStoppedAtCreation([&] { written = DosWriteFileAtomically(tree.onDriveC("target").c_str(), "new", 3, 0); }, [] {},
                       stopped);
  EXPECT_EQ(written, NO_ERROR);
  EXPECT_EQ(tree.readFile("target"), "new");
}

TEST(Racing, AFileEditedDuringAnAtomicWriteIsKept)
{
  for (const Edit& edit : edits()) {
    TempTree tree;
    tree.writeFile("target", "old target", testsupport::baseTime());
    letTheClockTick();
    APIRET rc = NO_ERROR;
    bool stopped = false;
    if (!runStoppedAtCreation(
            [&] { rc = DosWriteFileAtomically(tree.onDriveC("target").c_str(), "C:\\PAIR", 8, FILE_READONLY); },
            [&] { edit.make(tree); }, stopped))
      GTEST_SKIP() << "no seccomp user notifications here";
    ASSERT_TRUE(stopped) << edit.what;
    EXPECT_EQ(rc, ERROR_SHARING_VIOLATION) << edit.what;
    EXPECT_EQ(tree.readFile("target"), edit.leaves) << edit.what;
    EXPECT_EQ(temporaryFiles(tree), 0) << edit.what;
  }
}

}  // namespace
