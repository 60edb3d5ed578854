// Replacements reach their targets in groups, after one flush per group: a
// commit of more replacements than one group holds ends every entry copied
// or failed, each target old or new, no temporary file left; a target that
// another program edits while its copy waits in a group is kept.
#include "commitfixture.hpp"

#include "tests/support/Host.hpp"

#include <atomic>
#include <functional>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>

namespace {

using CommitGroupsTest = CommitTest;

int temporaryFiles(const std::string& directory)
{
  int count = 0;
  for (auto& entry : std::filesystem::directory_iterator(directory))
    if (entry.path().filename().string().find(".mirelkan-") != std::string::npos) ++count;
  return count;
}

std::string nameOf(int index)
{
  return "F" + std::to_string(index) + ".TXT";
}

TEST_F(CommitGroupsTest, ManyReplacementsEndCopiedOrFailedWithEveryTargetOldOrNew)
{
  constexpr int kFiles = 140;  // more than one group
  const std::time_t scanned = testsupport::baseTime() - 60;
  std::vector<ChainEntry*> entries;
  for (int i = 0; i < kFiles; ++i) {
    tree.writeFile("right/" + nameOf(i), "old " + std::to_string(i), scanned);
    entries.push_back(leftFile("", nameOf(i), "new " + std::to_string(i)));
    entries.back()->why = whyNewer;
  }
  // A source gone since the scan fails in the middle of a group.
  std::filesystem::remove(left(nameOf(70)));
  EXPECT_EQ(runCommit(), 1);
  for (int i = 0; i < kFiles; ++i) {
    SCOPED_TRACE(nameOf(i));
    const bool copied = i != 70;
    EXPECT_EQ(entries[i]->state, copied ? stCopied : stCopyFailed);
    EXPECT_EQ(readHostFile(right(nameOf(i))), (copied ? "new " : "old ") + std::to_string(i));
  }
  EXPECT_EQ(temporaryFiles(right()), 0);
}

// Runs an action at the first read of a file, before the read goes on
// (fanotify permission events; root only).
class FirstReadGate {
public:
  FirstReadGate(const std::string& host, std::function<void()> action) : action_(std::move(action))
  {
    notify_ = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
    stop_ = ::eventfd(0, EFD_CLOEXEC);
    if (notify_ < 0 || stop_ < 0) return;
    if (::fanotify_mark(notify_, FAN_MARK_ADD, FAN_ACCESS_PERM, AT_FDCWD, host.c_str()) != 0) return;
    armed_ = true;
    listener_ = std::thread([this] { answer(); });
  }
  ~FirstReadGate()
  {
    if (armed_) {
      std::uint64_t one = 1;
      EXPECT_EQ(::write(stop_, &one, sizeof one), static_cast<ssize_t>(sizeof one));
      listener_.join();
    }
    if (notify_ >= 0) ::close(notify_);
    if (stop_ >= 0) ::close(stop_);
  }
  bool armed() const { return armed_; }
  bool fired() const { return fired_.load(); }

private:
  void answer()
  {
    for (;;) {
      struct pollfd waits[2] = {{notify_, POLLIN, 0}, {stop_, POLLIN, 0}};
      if (::poll(waits, 2, -1) < 0) continue;
      if ((waits[0].revents & POLLIN) == 0) return;
      alignas(fanotify_event_metadata) char buffer[4096];
      ssize_t got = ::read(notify_, buffer, sizeof buffer);
      for (auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer); got > 0 && FAN_EVENT_OK(event, got);
           event = FAN_EVENT_NEXT(event, got)) {
        if (!fired_) action_();
        fired_ = true;
        struct fanotify_response response = {event->fd, FAN_ALLOW};
        EXPECT_EQ(::write(notify_, &response, sizeof response), static_cast<ssize_t>(sizeof response));
        ::close(event->fd);
      }
    }
  }

  std::function<void()> action_;
  int notify_ = -1;
  int stop_ = -1;
  bool armed_ = false;
  std::atomic<bool> fired_{false};
  std::thread listener_;
};

TEST_F(CommitGroupsTest, ATargetEditedWhileItsCopyWaitsIsKept)
{
  if (!testsupport::runningAsRoot()) GTEST_SKIP() << "fanotify permission events need root";
  const std::time_t scanned = testsupport::baseTime() - 60;
  for (const char* name : {"A.TXT", "B.TXT"}) {
    tree.writeFile(std::string("right/") + name, "old", scanned);
    leftFile("", name, std::string("new ") + name)->why = whyNewer;
  }
  // While B is copied, A's copy already waits in the group for its rename:
  // the user edits A's target then.
  FirstReadGate gate(left("B.TXT"), [&] { tree.writeFile("right/A.TXT", "the user's edit"); });
  if (!gate.armed()) GTEST_SKIP() << "no fanotify permission events here";
  EXPECT_EQ(runCommit(), 1);
  EXPECT_TRUE(gate.fired());
  EXPECT_EQ(chain.first->state, stCopyFailed);
  EXPECT_EQ(chain.first->next->state, stCopied);
  EXPECT_EQ(readHostFile(right("A.TXT")), "the user's edit");
  EXPECT_EQ(readHostFile(right("B.TXT")), "new B.TXT");
  EXPECT_EQ(temporaryFiles(right()), 0);
}

}  // namespace
