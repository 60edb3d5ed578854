// WinPostMsg: a queued command for a window's command handler, never waited
// for, in the poster's order.
#include "pm/pm.hpp"

#include "PmTest.hpp"

#include "ioc/ICommandEvent.hpp"
#include "ioc/ICommandHandler.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IStaticText.hpp"

#include <atomic>
#include <vector>

namespace {

// Posts commands to a frame by its window handle and compares what its command handler records,
// here the command number and source. The posts come mostly from workers that are joined before
// the event loop runs, which works only because posting does not wait. The loop is then run until
// the expected commands have arrived.
struct Command {
  unsigned long id;
  unsigned long source;
  friend bool operator==(const Command&, const Command&) = default;
};

class Recorder : public ICommandHandler {
public:
  std::vector<Command> seen;

protected:
  bool command(ICommandEvent& event) override
  {
    seen.push_back({event.commandId(), event.source()});
    return true;
  }
};

class PostMsg : public PmTest {
protected:
  void SetUp() override
  {
    PmTest::SetUp();
    recorder.handleEventsFor(&frame);
  }
  IFrameWindow frame{1001};
  Recorder recorder;
};

TEST_F(PostMsg, ACommitThreadsNoticeReachesTheCommandHandlerWithItsIdAndSource)
{
  std::atomic<bool> posted{false};
  BOOL result = FALSE;
  std::thread commitThread([&] {
    // The first parameter carries the command number, 2018, in its low half; the second carries
    // the source in its low half.
    result = WinPostMsg(frame.handle(), WM_COMMAND, MPFROM2SHORT(2018, 0), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    posted = true;
  });
  commitThread.join();  // the poster never waits for the user-interface thread
  EXPECT_TRUE(posted);
  EXPECT_EQ(result, static_cast<BOOL>(TRUE));
  // The post has succeeded but the loop has not run, so nothing may have been handled yet.
  EXPECT_TRUE(recorder.seen.empty());
  ASSERT_TRUE(TestInput::waitUntil([&] { return recorder.seen.size() == 1; }));
  EXPECT_EQ(recorder.seen[0], (Command{2018, CMDSRC_OTHER}));
}

TEST_F(PostMsg, PostsFromOneThreadArriveInOrderBetweenItsOtherWindowCalls)
{
  IStaticText info(1017, &frame, &frame);
  std::vector<std::string> textAtCommand;
  class TextRecorder : public ICommandHandler {
  public:
    TextRecorder(IStaticText& info, std::vector<std::string>& out) : info_(info), out_(out) {}

  protected:
    bool command(ICommandEvent&) override
    {
      out_.push_back(info_.text().stdString());
      // Answering false passes the command on to the fixture's recorder on the same frame. With
      // true, that recorder would not see it and the wait below would fail.
      return false;
    }

  private:
    IStaticText& info_;
    std::vector<std::string>& out_;
  } textRecorder(info, textAtCommand);
  textRecorder.handleEventsFor(&frame);

  std::thread worker([&] {
    for (USHORT id = 1; id <= 3; ++id) {
      info.setText(("text " + std::to_string(id)).c_str());
      WinPostMsg(frame.handle(), WM_COMMAND, MPFROMSHORT(id), MPVOID);
    }
  });
  worker.join();
  ASSERT_TRUE(TestInput::waitUntil([&] { return recorder.seen.size() == 3; }));
  // The source is 0 because the second parameter was empty.
  EXPECT_EQ(recorder.seen, (std::vector<Command>{{1, 0}, {2, 0}, {3, 0}}));
  // The worker has finished before the first command is handled, yet command 1 has to see "text
  // 1": later texts may not jump ahead of a command posted before them.
  EXPECT_EQ(textAtCommand, (std::vector<std::string>{"text 1", "text 2", "text 3"}));
}

TEST_F(PostMsg, AHandleOfNoWindowIsRefused)
{
  auto* gone = new IStaticText(1, nullptr, nullptr);
  // The handle is kept beyond the window's life, so the post has to notice that it no longer names
  // a window.
  HWND stale = gone->handle();
  delete gone;
  EXPECT_EQ(WinPostMsg(stale, WM_COMMAND, MPFROMSHORT(1), MPVOID), static_cast<BOOL>(FALSE));
  EXPECT_EQ(WinPostMsg(nullptr, WM_COMMAND, MPFROMSHORT(1), MPVOID), static_cast<BOOL>(FALSE));
  EXPECT_EQ(WinPostMsg(HWND_DESKTOP, WM_COMMAND, MPFROMSHORT(1), MPVOID), static_cast<BOOL>(FALSE));
}

}  // namespace
