// A cancel that arrives after the sub-directories were walked and before the
// root's first file. The moment is caught without timing: every opening of
// the own root directory is held by a fanotify permission gate, and the
// last one (the root's file search, which follows the walk) sets the cancel
// byte before the gate lets it go on. The gate needs CAP_SYS_ADMIN; without
// it the test is skipped.
#include "engine/sync2.hpp"

#include "ioc/IStaticText.hpp"
#include "sync2testing.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <thread>
#include <unistd.h>

namespace {

class OpenGate {
public:
  // Holds every open of `directory` itself; calls onOpen(n) for the n-th
  // (from 1) before letting it through.
  bool start(const std::string& directory, std::function<void(int)> onOpen)
  {
    notify_ = fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
    if (notify_ < 0) return false;
    if (fanotify_mark(notify_, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_ONDIR, AT_FDCWD, directory.c_str()) != 0) {
      return false;
    }
    stop_ = eventfd(0, EFD_CLOEXEC);
    onOpen_ = std::move(onOpen);
    thread_ = std::thread([this] { serve(); });
    return true;
  }

  ~OpenGate()
  {
    if (thread_.joinable()) {
      const std::uint64_t one = 1;
      (void)!write(stop_, &one, sizeof one);
      thread_.join();
    }
    if (stop_ >= 0) close(stop_);
    if (notify_ >= 0) close(notify_);  // lets anything still held go on
  }

  int opens() const { return opens_.load(); }

private:
  void serve()
  {
    alignas(fanotify_event_metadata) char buffer[4096];
    for (;;) {
      pollfd fds[2] = {{notify_, POLLIN, 0}, {stop_, POLLIN, 0}};
      if (poll(fds, 2, -1) < 0) continue;
      if (fds[1].revents != 0) return;
      const ssize_t length = read(notify_, buffer, sizeof buffer);
      if (length <= 0) continue;
      auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer);
      for (ssize_t left = length; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
        if ((event->mask & FAN_OPEN_PERM) != 0) {
          onOpen_(++opens_);
          const fanotify_response allow = {event->fd, FAN_ALLOW};
          (void)!write(notify_, &allow, sizeof allow);
        }
        if (event->fd >= 0) close(event->fd);
      }
    }
  }

  int notify_ = -1;
  int stop_ = -1;
  std::function<void(int)> onOpen_;
  std::atomic<int> opens_{0};
  std::thread thread_;
};

TEST(ChainCancel, BeforeTheRootsFirstFileKeepsExactlyTheEntriesBelowIt)
{
  testsupport::TempTree tree;
  const std::time_t T = testsupport::baseTime();
  tree.writeFile("left/A/a1", "x", T);
  tree.writeFile("left/A/B/b1", "x", T);
  tree.writeFile("left/C/c1", "x", T);
  tree.writeFile("left/r1", "x", T);
  tree.writeFile("left/r2", "x", T);
  tree.makeDir("right");
  const IString own = drivePath(tree, "left");
  const IString partner = drivePath(tree, "right");

  int rootOpens = 0;
  {
    OpenGate counter;
    if (!counter.start(tree.path("left"), [](int) {})) GTEST_SKIP() << "fanotify needs CAP_SYS_ADMIN";
    YSyncChain chain("");
    chain.make_chain(own, partner, "");
    ASSERT_EQ(chain.QueryNumberOfItems(), 5);
    rootOpens = counter.opens();
  }
  ASSERT_GE(rootOpens, 2) << "the walk's search and the file search";

  IStaticText info(1, nullptr, nullptr);
  YSyncChain chain("");
  chain.attachInfo(&info);
  {
    OpenGate gate;
    ASSERT_TRUE(gate.start(tree.path("left"), [&](int n) {
      if (n == rootOpens) chain.cancel = 1;
    }));
    EXPECT_EQ(chain.make_chain(own, partner, ""), 1);
  }
  std::vector<std::string> items = itemsOf(chain);
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (std::vector<std::string>{"デ●　　　A\\B\\b1", "デ●　　　A\\a1", "デ●　　　C\\c1"}));
  EXPECT_EQ(info.text(), "ｺﾋﾟｰできます。ｺﾋﾟｰ中に最大             3 バイト増加します");
}

}  // namespace
