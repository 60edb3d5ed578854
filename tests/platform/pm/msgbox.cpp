// WinMessageBox: styles, answers, owner and title, from any thread.
#include "pm/pm.hpp"

#include "PmTest.hpp"

#include "ioc/IFrameWindow.hpp"

#include <atomic>
#include <optional>

namespace {

using R = IMessageBox::Response;

// Calls the message box function with a test responder in place of a user, and compares the
// returned number and the responder's log with what was asked for. The responder's answer must be
// set before the call, since the call returns only when the box is answered or gone. Boxes opened
// by workers need the event loop to run on the test's thread meanwhile.
class WinMessageBoxTest : public PmTest {
protected:
  void SetUp() override
  {
    PmTest::SetUp();
    frame.setTitle("Mirelkan");
  }
  IFrameWindow frame{1001};
};

TEST_F(WinMessageBoxTest, StylesGiveTheirButtonsAndEachButtonItsAnswer)
{
  // One style with the button that is pressed, the number the call has to return for it, the
  // buttons in their order and the one preselected.
  struct Case {
    ULONG style;
    R press;
    ULONG answer;
    std::vector<R> buttons;
    R defaultButton;
  };
  // The preselected button does not depend on the one pressed: with MB_DEFBUTTON2, yes and no give
  // no as the default, while the test presses yes and expects MBID_YES.
  const Case cases[] = {
      {MB_OK | MB_WARNING, R::ok, MBID_OK, {R::ok}, R::ok},
      {MB_OKCANCEL | MB_QUERY, R::ok, MBID_OK, {R::ok, R::cancel}, R::ok},
      {MB_OKCANCEL | MB_QUERY, R::cancel, MBID_CANCEL, {R::ok, R::cancel}, R::ok},
      {MB_YESNO | MB_DEFBUTTON2, R::yes, MBID_YES, {R::yes, R::no}, R::no},
      {MB_YESNOCANCEL, R::no, MBID_NO, {R::yes, R::no, R::cancel}, R::yes},
      {MB_RETRYCANCEL, R::retry, MBID_RETRY, {R::retry, R::cancel}, R::retry},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, R::abort, MBID_ABORT, {R::abort, R::retry, R::ignore}, R::ignore},
      {MB_ABORTRETRYIGNORE, R::ignore, MBID_IGNORE, {R::abort, R::retry, R::ignore}, R::abort},
      {MB_ENTER | MB_ERROR, R::enter, MBID_ENTER, {R::enter}, R::enter},
      {MB_ENTERCANCEL, R::cancel, MBID_CANCEL, {R::enter, R::cancel}, R::enter},
      {MB_CANCEL, R::cancel, MBID_CANCEL, {R::cancel}, R::cancel},
  };
  for (const Case& c : cases) {
    // Empties the log, so the single record found below belongs to this case.
    TestResponder::reset();
    // The case is captured by reference, which holds because the box is answered before the loop
    // moves on.
    TestResponder::setMessageBoxAnswer([&](const MessageBoxRecord&) { return c.press; });
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, frame.handle(), "text", "title", 0, c.style), c.answer);
    std::vector<MessageBoxRecord> log = TestResponder::messageBoxes();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].style.asUnsignedLong(), c.style);
    EXPECT_EQ(log[0].buttons, c.buttons);
    EXPECT_EQ(log[0].defaultButton, c.defaultButton);
  }
}

TEST_F(WinMessageBoxTest, OwnerParentAndTitle)
{
  TestResponder::setMessageBoxAnswer([](const MessageBoxRecord&) { return R::ok; });
  // The diskette question: the main window is parent and owner.
  WinMessageBox(frame.handle(), frame.handle(), "ﾌﾛｯﾋﾟｰと、\nA:\\WORKの\n同期をとります。", "フロッピーの読み込み", 0,
                MB_OKCANCEL | MB_QUERY);
  // The directory dialog's box: the desktop as parent, no owner.
  WinMessageBox(HWND_DESKTOP, nullptr, "ﾍﾟｱ･ｺﾝﾄﾛｰﾙ･ﾌｧｲﾙが読めません", "フロッピーの読み込み", 0, MB_OK | MB_WARNING);
  // Without an owner a window parent owns the box; without a title the box
  // takes the owner frame's.
  WinMessageBox(frame.handle(), nullptr, "no title", nullptr, 0, MB_OK);

  std::vector<MessageBoxRecord> log = TestResponder::messageBoxes();
  ASSERT_EQ(log.size(), 3u);
  // The log keeps the order of the calls: the first box names its owner, the second has only the
  // desktop as parent and so none, the third gets the frame from its parent argument.
  EXPECT_EQ(log[0].owner, &frame);
  EXPECT_EQ(log[0].text, "ﾌﾛｯﾋﾟｰと、\nA:\\WORKの\n同期をとります。");
  EXPECT_EQ(log[0].title, "フロッピーの読み込み");
  EXPECT_EQ(log[1].owner, nullptr);
  EXPECT_EQ(log[2].owner, &frame);
  EXPECT_EQ(log[2].title, "Mirelkan");
}

TEST_F(WinMessageBoxTest, AWorkersBoxAnswersTheWorkerAndAnUnanswerableOneGivesMbidError)
{
  // The return type is spelled out because the two returns have different types. An empty answer
  // leaves the box open, here for the text "leave open" only.
  TestResponder::setMessageBoxAnswer([](const MessageBoxRecord& box) -> std::optional<R> {
    if (box.text == "leave open") return std::nullopt;
    return R::yes;
  });
  std::atomic<int> done{0};
  ULONG answered = 0, orphaned = 0;
  // Made on the heap because it has to be deleted while its box is still open.
  auto* owner = new IFrameWindow(1002);
  std::thread a([&] {
    answered = WinMessageBox(HWND_DESKTOP, frame.handle(), "question", nullptr, 0, MB_YESNO | MB_QUERY);
    ++done;
  });
  std::thread b([&] {
    orphaned = WinMessageBox(HWND_DESKTOP, owner->handle(), "leave open", nullptr, 0, MB_OK);
    ++done;
  });
  // Waits until one worker has its answer and the other's box is up. Deleting the owner earlier
  // could pull it away while the second worker still asks for its handle.
  ASSERT_TRUE(TestInput::waitUntil([&] { return done == 1 && TestResponder::openMessageBoxCount() == 1; }));
  delete owner;  // takes the open box with it
  // The second worker can only return because its box went away with the owner; nobody answers it.
  ASSERT_TRUE(TestInput::waitUntil([&] { return done == 2; }));
  a.join();
  b.join();
  EXPECT_EQ(answered, MBID_YES);
  EXPECT_EQ(orphaned, MBID_ERROR);
}

}  // namespace
