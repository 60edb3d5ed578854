// IThread and IThreadFn: the thread runs the function and releases it when
// run returns; nobody waits for the thread.
#include "IocTest.hpp"

#include "ioc/IReference.hpp"
#include "ioc/IThread.hpp"
#include "ioc/IThreadFn.hpp"

#include <atomic>

namespace {

// What a TracedFn leaves behind for the test, which reads it after the function object is gone.
// The flags are atomic because the test polls while the thread runs; runThread is plain and may be
// read only after one of the later flags was seen.
struct Trace {
  std::atomic<bool> ran{false};
  std::atomic<bool> deleted{false};
  std::thread::id runThread;
  std::atomic<unsigned long> countInRun{0};
};

class TracedFn : public IThreadFn {
public:
  explicit TracedFn(Trace& trace) : trace_(trace) {}
  // Runs when the last reference goes, so deleted marks the end of the object's life.
  ~TracedFn() override { trace_.deleted = true; }
  void run() override
  {
    trace_.runThread = std::this_thread::get_id();
    trace_.countInRun = useCount();
    trace_.ran = true;
  }

private:
  Trace& trace_;
};

TEST(Thread, RunsTheFunctionOnANewThreadAndDeletesItWhenRunReturns)
{
  Trace trace;
  {
    IReference<IThreadFn> function(new TracedFn(trace));
    new IThread(function, IThread::defaultAutoInitGUI());
    // The creator keeps neither the reference nor the thread object.
  }
  // The thread offers nothing to join here, so the test polls, for at most ten seconds, instead of
  // hanging.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!trace.deleted && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(trace.ran);
  EXPECT_TRUE(trace.deleted);
  EXPECT_NE(trace.runThread, std::this_thread::get_id());
  // Only a lower bound is certain: the creator's reference may or may not be gone by the time run
  // reads the count.
  EXPECT_GE(trace.countInRun, 1u);
}

TEST(Thread, ANullFunctionStartsNothing)
{
  // Passes if the constructor copes with an empty reference; there is no function whose effect
  // could be checked.
  new IThread(IReference<IThreadFn>());
}

TEST(Reference, TheObjectLivesWhileAnyReferenceDoes)
{
  Trace trace;
  IReference<IThreadFn> first(new TracedFn(trace));
  {
    IReference<IThreadFn> second = first;
    // A move hands the reference over without raising the count: first and moved make 2, and
    // second is left empty.
    IReference<IThreadFn> moved = std::move(second);
    EXPECT_EQ(first->useCount(), 2u);
    EXPECT_FALSE(second);
  }
  EXPECT_EQ(first->useCount(), 1u);
  EXPECT_FALSE(trace.deleted);
  // Assigning an empty reference drops the last one, which deletes the object at once, on this
  // thread.
  first = IReference<IThreadFn>();
  EXPECT_TRUE(trace.deleted);
}

}  // namespace
