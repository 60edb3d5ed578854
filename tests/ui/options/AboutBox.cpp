// The About box and the About command.
#include "OptionsFixture.hpp"

#include "ioc/IFrameWindow.hpp"
#include "ioc/TestInput.hpp"
#include "ioc/TestResponder.hpp"
#include "ioc/WindowGrab.hpp"
#include "resources/ids.hpp"
#include "ui/SimpleDialog.hpp"

namespace {

class AboutBox : public OptionsTest {};

// Posts a command to the dialog as a menu or a button would.
void postCommand(const IWindow& dialog, unsigned long id)
{
  dialog.postEvent(IWindow::command, IEventData(static_cast<unsigned short>(id), 0));
}

TEST_F(AboutBox, OnlyItsButtonClosesItAndNoCommandGetsOut)
{
  MirelkanFrame& frame = *makeFrame();
  CommandLog reachedFrame;
  reachedFrame.handleEventsFor(&frame);
  bool openAfterOtherCommands = false;
  TestResponder::setDialogAnswer([&](IFrameWindow& dialog, const DialogRecord&) {
    // Esc gives command 2; neither it nor any other command closes the box
    // or travels on to its owner.
    TestInput::pressKey(dialog, Qt::Key_Escape);
    for (unsigned long id : {controlCancel, cmdExit, cmdOptions, 9999ul}) postCommand(dialog, id);
    TestInput::waitFor(50);
    openAfterOtherCommands = TestResponder::openDialog() == &dialog && dialog.isVisible();
    EXPECT_TRUE(WindowGrab::toPng(dialog, picturePath("about.png").c_str()));
    clickMiddle(*dialog.windowWithId(controlOk));
  });

  frame.aboutCommand();

  EXPECT_TRUE(openAfterOtherCommands);
  EXPECT_EQ(TestResponder::openDialog(), nullptr);
  const std::vector<DialogRecord> shown = TestResponder::dialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].id, dialogAbout);
  EXPECT_EQ(shown[0].owner, &frame);
  EXPECT_EQ(shown[0].title, "Mirelkan について");
  EXPECT_TRUE(reachedFrame.ids.empty());
  reachedFrame.stopHandlingEventsFor(&frame);
}

TEST_F(AboutBox, ItsButtonGivesTheResultOne)
{
  MirelkanFrame& frame = *makeFrame();
  SimpleDialog box(&frame);
  EXPECT_FALSE(box.isVisible());
  TestResponder::setDialogAnswer([](IFrameWindow& dialog, const DialogRecord&) {
    TestInput::pressKey(*dialog.windowWithId(controlOk), Qt::Key_Space);
  });
  EXPECT_EQ(box.showModally(), 1u);
  EXPECT_EQ(box.result(), 1u);
  EXPECT_FALSE(box.isVisible());
}

}  // namespace
