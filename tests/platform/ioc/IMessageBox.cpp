// IMessageBox: the buttons, icon and default button each style gives, the
// answers, the titles, and boxes shown for workers, which block only their
// worker.
#include "IocTest.hpp"

#include "ioc/IFrameWindow.hpp"
#include "ioc/IMessageBox.hpp"

#include <optional>

namespace {

using R = IMessageBox::Response;

// Gives each test a fresh frame with a known title. The tests script the user through
// TestResponder::setMessageBoxAnswer, call show, and then read what was shown from the
// MessageBoxRecord log. A handler that returns std::nullopt leaves the box open; it then closes
// through TestResponder::answer or with its owner.
class MessageBox : public IocTest {
protected:
  // Built with the fixture, thus before SetUp runs, and destroyed only after TearDown.
  IFrameWindow frame{1001};
  void SetUp() override
  {
    // GoogleTest calls only the most derived SetUp, so the base set-up has to be called by hand.
    IocTest::SetUp();
    frame.setTitle("Mirelkan");
  }
};

TEST_F(MessageBox, EachStyleOffersItsButtonsAndAnswersThePressedOne)
{
  using S = IMessageBox;
  struct Case {
    IMessageBox::Style style;
    std::vector<R> buttons;
    R defaultButton;
  };
  // Without a defButton flag the first button is the default. defButton2 on ok/cancel picks the
  // second, cancel; defButton3 on enter/cancel has no button to pick and falls back to the first,
  // enter.
  const Case cases[] = {
      {S::okButton, {R::ok}, R::ok},
      {S::okCancelButton | S::defButton2, {R::ok, R::cancel}, R::cancel},
      {S::retryCancelButton, {R::retry, R::cancel}, R::retry},
      {S::abortRetryIgnoreButton | S::defButton3, {R::abort, R::retry, R::ignore}, R::ignore},
      {S::queryIcon | S::defButton1 | S::yesNoButton | S::applicationModal | S::moveable, {R::yes, R::no}, R::yes},
      {S::yesNoCancelButton | S::defButton2, {R::yes, R::no, R::cancel}, R::no},
      {S::cancelButton, {R::cancel}, R::cancel},
      {S::enterButton | S::warningIcon, {R::enter}, R::enter},
      {S::enterCancelButton | S::defButton3, {R::enter, R::cancel}, R::enter},  // no third button
  };
  for (const Case& c : cases) {
    for (R press : c.buttons) {
      // The log has to start empty for each press, or the check for exactly one record would fail
      // from the second press on.
      TestResponder::reset();
      TestResponder::setMessageBoxAnswer([press](const MessageBoxRecord&) { return press; });
      R answer = IMessageBox(&frame).show("text", c.style);
      EXPECT_EQ(answer, press);
      std::vector<MessageBoxRecord> log = TestResponder::messageBoxes();
      ASSERT_EQ(log.size(), 1u);
      EXPECT_EQ(log[0].buttons, c.buttons);
      EXPECT_EQ(log[0].defaultButton, c.defaultButton);
      EXPECT_EQ(log[0].style, c.style);
    }
  }
}

TEST_F(MessageBox, SeverityGivesIconAndButton)
{
  // Pressing the first button whatever the style lets the return value show which button the
  // severity chose: enter for a warning, ok for an error.
  TestResponder::setMessageBoxAnswer([](const MessageBoxRecord& box) { return box.buttons.front(); });
  EXPECT_EQ(IMessageBox(&frame).show("A:\\ から同期情報が読めませんでした。", IMessageBox::warning), R::enter);
  EXPECT_EQ(IMessageBox(&frame).show("failed", IMessageBox::error), R::ok);
  std::vector<MessageBoxRecord> log = TestResponder::messageBoxes();
  ASSERT_EQ(log.size(), 2u);
  // The record holds the flags the severity expands to, including the modality and moveable bits
  // that the caller never passed.
  EXPECT_EQ(log[0].style, IMessageBox::warningIcon | IMessageBox::enterButton | IMessageBox::applicationModal |
                              IMessageBox::moveable);
  EXPECT_EQ(log[1].style,
            IMessageBox::errorIcon | IMessageBox::okButton | IMessageBox::applicationModal | IMessageBox::moveable);
}

TEST_F(MessageBox, TextOwnerAndTitleAreThoseGivenOrTheOwnersFrameTitle)
{
  TestResponder::setMessageBoxAnswer([](const MessageBoxRecord&) { return R::ok; });
  // Half-width kana, backslashes, something that looks like markup and a line break: all of it has
  // to reach the box as plain text, byte for byte.
  const char* text = "ﾃﾞｨﾚｸﾄﾘｰ D:\\BACKUP\\<b>SUB</b> は存在しません。\n作成しますか?";
  IMessageBox(&frame).show(text, IMessageBox::okButton);
  IMessageBox titled(&frame);
  // A title set on the box wins over the title of the owner's frame.
  titled.setTitle("フロッピーの読み込み");
  titled.show("x", IMessageBox::okButton);
  IMessageBox(nullptr).show("no owner", IMessageBox::okButton);

  std::vector<MessageBoxRecord> log = TestResponder::messageBoxes();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].text, text);
  EXPECT_EQ(log[0].owner, &frame);
  EXPECT_EQ(log[0].title, "Mirelkan");
  // titleSet tells a title given by the caller from a borrowed one: this box shows the frame's
  // title, yet the flag stays false.
  EXPECT_FALSE(log[0].titleSet);
  EXPECT_EQ(log[1].title, "フロッピーの読み込み");
  EXPECT_TRUE(log[1].titleSet);
  EXPECT_EQ(log[2].owner, nullptr);
  // With neither an owner nor a title of its own, the box has nothing to borrow from and its title
  // is empty.
  EXPECT_EQ(log[2].title, "");
  EXPECT_FALSE(log[0].shownForOtherThread);
}

TEST_F(MessageBox, AWorkersBoxIsShownOnTheUiThreadAndItsAnswerComesBack)
{
  std::thread::id asked;
  TestResponder::setMessageBoxAnswer([&](const MessageBoxRecord& box) {
    asked = std::this_thread::get_id();
    // The answer depends on the text, so getting R::no back proves that the handler saw the
    // worker's own question.
    return box.text == "question" ? R::no : R::ok;
  });
  std::atomic<bool> done{false};
  R answer = R::unknown;
  std::thread::id workerId;
  // show blocks the worker until this thread has shown the box, so this thread must run waitUntil
  // first. Joining straight away would deadlock.
  std::thread worker([&] {
    workerId = std::this_thread::get_id();
    answer = IMessageBox(&frame).show("question", IMessageBox::yesNoButton | IMessageBox::queryIcon);
    done = true;
  });
  ASSERT_TRUE(TestInput::waitUntil([&] { return done.load(); }));
  worker.join();
  EXPECT_EQ(answer, R::no);
  EXPECT_EQ(asked, std::this_thread::get_id());
  std::vector<MessageBoxRecord> log = TestResponder::messageBoxes();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].shownForOtherThread);
  // The handler ran on the user-interface thread, but the record still names the worker as the
  // caller.
  EXPECT_EQ(log[0].caller, workerId);
}

TEST_F(MessageBox, TwoWorkersBoxesAreOpenAtOnceWhileTheUiThreadGoesOn)
{
  TestResponder::setMessageBoxAnswer([](const MessageBoxRecord&) { return std::nullopt; });  // stay open
  std::atomic<int> done{0};
  R first = R::unknown, second = R::unknown;
  std::thread a([&] {
    first = IMessageBox(&frame).show("first", IMessageBox::okCancelButton);
    ++done;
  });
  std::thread b([&] {
    second = IMessageBox(&frame).show("second", IMessageBox::okCancelButton);
    ++done;
  });
  // Both boxes must be open before the command is posted, otherwise the test would not show that
  // two blocked workers leave this thread free.
  ASSERT_TRUE(TestInput::waitUntil([] { return TestResponder::openMessageBoxCount() == 2; }));

  // The user-interface thread still handles commands while both wait.
  int commands = 0;
  CommandRecorder recorder([&](ICommandEvent&) { ++commands; });
  recorder.handleEventsFor(&frame);
  frame.postEvent(IWindow::command, 1);
  ASSERT_TRUE(TestInput::waitUntil([&] { return commands == 1; }));
  // The command was handled while neither show call had returned.
  EXPECT_EQ(done, 0);

  std::vector<MessageBoxRecord> log = TestResponder::messageBoxes();
  ASSERT_EQ(log.size(), 2u);
  // The two workers race to open their boxes, so the order of the log is not fixed and the records
  // are told apart by their text.
  const MessageBoxRecord& ofFirst = log[0].text == "first" ? log[0] : log[1];
  const MessageBoxRecord& ofSecond = log[0].text == "first" ? log[1] : log[0];
  // Only the second box is answered here. That done reaches 1 and the cancel arrives in second
  // shows that an answer releases the worker of that box alone.
  EXPECT_TRUE(TestResponder::answer(ofSecond.index, R::cancel));
  ASSERT_TRUE(TestInput::waitUntil([&] { return done == 1; }));
  // Reading second before the join is in order because its worker stored it before raising the
  // atomic counter; first has to wait until the counter reaches 2.
  EXPECT_EQ(second, R::cancel);
  EXPECT_TRUE(TestResponder::answer(ofFirst.index, R::ok));
  ASSERT_TRUE(TestInput::waitUntil([&] { return done == 2; }));
  a.join();
  b.join();
  EXPECT_EQ(first, R::ok);
  EXPECT_FALSE(TestResponder::answer(ofFirst.index, R::ok));  // closed by now
}

TEST_F(MessageBox, AWorkerWaitingOnABoxWhoseOwnerIsDeletedGetsUnknown)
{
  TestResponder::setMessageBoxAnswer([](const MessageBoxRecord&) { return std::nullopt; });
  auto* owner = new IFrameWindow(1002);
  std::atomic<bool> done{false};
  // Starts as a real answer, so that R::unknown at the end can only have come from show.
  R answer = R::ok;
  std::thread worker([&] {
    answer = IMessageBox(owner).show("orphan", IMessageBox::okButton);
    done = true;
  });
  // The owner may be deleted only once the box is open; earlier, the worker could still be about
  // to use the pointer.
  ASSERT_TRUE(TestInput::waitUntil([] { return TestResponder::openMessageBoxCount() == 1; }));
  // Deleting the owner is what ends the wait here, since no answer is ever given.
  delete owner;
  ASSERT_TRUE(TestInput::waitUntil([&] { return done.load(); }));
  worker.join();
  EXPECT_EQ(answer, R::unknown);
}

TEST_F(MessageBox, ARequestedAnswerWithoutItsButtonClosesTheBoxWithUnknown)
{
  // An okButton box has no yes button. show still returns, with R::unknown, instead of passing on
  // an answer that the user could not have given.
  TestResponder::setMessageBoxAnswer([](const MessageBoxRecord&) { return R::yes; });
  EXPECT_EQ(IMessageBox(&frame).show("ok only", IMessageBox::okButton), R::unknown);
}

}  // namespace
