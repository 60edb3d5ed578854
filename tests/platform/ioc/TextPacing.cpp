// Texts set by a worker at a high rate: laid out at the pace a screen can
// show, the newest always shown, the worker's other calls in their order.
#include "IocTest.hpp"

#include "ioc/IFrameWindow.hpp"
#include "ioc/IStaticText.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using ioc::WindowCore;

// Every text that reaches the window, in the order laid out (user-interface
// thread only).
std::vector<std::string> laidOut;
void (*showInWindow)(WindowCore&, std::string&&) = nullptr;

void recordAndShow(WindowCore& core, std::string&& text)
{
  laidOut.push_back(text);
  showInWindow(core, std::move(text));
}

class TextPacing : public IocTest {
protected:
  void SetUp() override
  {
    IocTest::SetUp();
    laidOut.clear();
    WindowCore& core = WindowCore::of(info);
    showInWindow = core.applyText;
    core.applyText = &recordAndShow;
  }

  IFrameWindow frame{1001};
  IStaticText info{1017, &frame, &frame};
};

TEST_F(TextPacing, ManyTextsFromAWorkerAreLaidOutAtThePaceAndTheLastShows)
{
  constexpr int texts = 20000;
  std::atomic<bool> done{false};
  auto started = std::chrono::steady_clock::now();
  std::thread worker([&] {
    for (int i = 1; i <= texts; ++i) {
      info.setText(("ﾁｪｯｸ中:C:\\WORK\\FILE" + std::to_string(i) + ".TXT").c_str());
      if (i % 2000 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    done = true;
  });
  const std::string last = "ﾁｪｯｸ中:C:\\WORK\\FILE" + std::to_string(texts) + ".TXT";
  ASSERT_TRUE(TestInput::waitUntil([&] { return done && info.text() == last; }));
  worker.join();
  auto elapsed = std::chrono::steady_clock::now() - started;
  ASSERT_FALSE(laidOut.empty());
  EXPECT_EQ(laidOut.back(), last);
  // One layout per pace, and the first at once; a little room for a timer
  // that fires late and for the text that starts each pace.
  auto paces = elapsed / ioc::UiCallQueue::textPace;
  EXPECT_LE(laidOut.size(), static_cast<std::size_t>(2 * paces + 4));
  EXPECT_LT(laidOut.size(), static_cast<std::size_t>(texts / 20));
  // Texts come in the order set.
  for (std::size_t i = 1; i < laidOut.size(); ++i) {
    EXPECT_LT(std::stoi(laidOut[i - 1].substr(laidOut[i - 1].find("FILE") + 4)),
              std::stoi(laidOut[i].substr(laidOut[i].find("FILE") + 4)));
  }
}

TEST_F(TextPacing, AHeldTextShowsBeforeTheWorkersNextCall)
{
  // Each command sees the text that the worker set last before it; the
  // texts in between may be skipped, but never one set after the command.
  std::vector<std::string> seen;
  CommandRecorder recorder([&](ICommandEvent& event) {
    seen.push_back(info.text().stdString());
    EXPECT_EQ(laidOut.empty() ? std::string() : laidOut.back(), seen.back()) << "command " << event.commandId();
  });
  recorder.handleEventsFor(&frame);
  IStaticText other(1018, &frame, &frame);
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (int round = 1; round <= 50; ++round) {
      for (int i = 0; i < 100; ++i) info.setText(("r" + std::to_string(round) + "." + std::to_string(i)).c_str());
      if (round % 3 == 0) other.setText("other");
      if (round % 2 == 0) {
        frame.sendEvent(IWindow::command, round);
      } else {
        frame.postEvent(IWindow::command, round);
      }
    }
    info.setText("end");
    done = true;
  });
  ASSERT_TRUE(TestInput::waitUntil([&] { return done && seen.size() == 50 && info.text() == "end"; }));
  worker.join();
  for (int round = 1; round <= 50; ++round) {
    EXPECT_EQ(seen[round - 1], "r" + std::to_string(round) + ".99");
  }
  EXPECT_EQ(laidOut.back(), "end");
}

TEST_F(TextPacing, ATextSetOnTheUiThreadDropsAHeldOne)
{
  std::atomic<bool> done{false};
  std::thread worker([&] {
    info.setText("first");  // laid out at once
    info.setText("held");   // within the pace: held back
    done = true;
  });
  ASSERT_TRUE(TestInput::waitUntil([&] { return done.load() && !laidOut.empty(); }));
  worker.join();
  info.setText("from the window");
  TestInput::waitFor(3 * static_cast<int>(ioc::UiCallQueue::textPace.count()));
  EXPECT_EQ(info.text(), "from the window");
}

}  // namespace
