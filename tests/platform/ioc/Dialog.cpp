// Dialogs made from templates: where the controls stand, the modal loop and
// its result, the commands of push buttons and keys, and the objects that
// control a dialog's controls.
#include "DialogTestTemplates.hpp"
#include "IocTest.hpp"

#include "ioc/IEntryField.hpp"
#include "ioc/IFont.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IPushButton.hpp"

#include <thread>
#include <vector>

namespace {

using namespace dialogtest;

// Makes dialogs from registered templates and checks their layout, their modal loop and the
// objects that stand for their controls. Since showing a dialog modally blocks the caller, a test
// hands its actions to the responder beforehand, which runs them inside the loop; the actions then
// end the dialog, and its result comes back to the test. Commands from buttons, keys or another
// thread arrive through the message queue, so tests wait for their effect while the dialog is
// open. Templates are registered anew in the set-up, before any dialog is made.
class Dialog : public IocTest {
protected:
  void SetUp() override
  {
    IocTest::SetUp();
    registerTemplates();
  }

  // Shows the dialog modally while `work` runs inside its loop.
  static unsigned long showWhile(IFrameWindow& dialog, std::function<void(IFrameWindow&)> work)
  {
    // Installed before showModally, which returns only once the dialog has ended. The work passed
    // in therefore has to finish by dismissing the dialog or by causing a command that does.
    TestResponder::setDialogAnswer([work = std::move(work)](IFrameWindow& shown, const DialogRecord&) { work(shown); });
    return dialog.showModally();
  }

  static IWindow& control(const IWindow& dialog, unsigned long id)
  {
    IWindow* found = dialog.windowWithId(id);
    EXPECT_NE(found, nullptr) << id;
    return *found;
  }

  static void press(const IWindow& dialog, unsigned long buttonId)
  {
    IWindow& button = control(dialog, buttonId);
    // The geometry is relative to the parent, but a click wants a point inside the button. Moving
    // the rectangle to the origin does that: a button of 80 by 24 at (20, 30) becomes (0, 0, 80,
    // 24), and its centre is (39, 11).
    TestInput::click(button, TestInput::geometry(button).translated(-TestInput::geometry(button).topLeft()).center());
  }
};

TEST_F(Dialog, TheDialogFontMakesADialogUnitTwoPixelsEachWay)
{
  IFrameWindow dialog(IResourceId(plainDialog), nullptr);
  const IFont font(&dialog);
  // A dialog unit is a quarter of the average character width and an eighth of the character
  // height, so 8 / 4 and 16 / 8 both give two pixels.
  EXPECT_EQ(font.avgCharWidth(), 8u);
  EXPECT_EQ(font.maxCharHeight(), 16u);
  EXPECT_EQ(dialog.size(), ISize(200, 120));
}

TEST_F(Dialog, ControlsStandWhereTheTemplatePutsThemFromTheLowerLeftCorner)
{
  IFrameWindow dialog(IResourceId(plainDialog), nullptr);
  const IDialogTemplate made = *IResourceLibrary::dialog(plainDialog);
  for (const IControlTemplate& item : made.controls) {
    SCOPED_TRACE(item.id);
    IWindow& window = control(dialog, item.id);
    // Templates measure from the lower left corner and the geometry from the upper left, so the
    // conversion needs the height of the dialog as well as the item.
    EXPECT_EQ(TestInput::geometry(window), pixelsOf(item, made.height));
    EXPECT_EQ(window.parent(), &dialog);
    EXPECT_EQ(window.owner(), &dialog);
  }
}

TEST_F(Dialog, ShowModallyAnswersTheResultGivenToDismissAndLogsTheDialog)
{
  IFrameWindow owner(1, nullptr, nullptr, IRectangle(0, 0, 200, 200));
  IFrameWindow dialog(IResourceId(plainDialog), &owner);
  EXPECT_EQ(dialog.result(), 0u);
  bool wasModal = false;
  EXPECT_EQ(showWhile(dialog,
                      [&](IFrameWindow& shown) {
                        // Noted inside the loop, because all three conditions hold only while the
                        // dialog is open; the checks further down show them reversed.
                        wasModal = shown.isModal() && shown.isVisible() && TestResponder::openDialog() == &dialog;
                        shown.dismiss(7);
                      }),
            7u);
  EXPECT_TRUE(wasModal);
  // The result outlives the loop and can still be asked for after the dialog is hidden.
  EXPECT_EQ(dialog.result(), 7u);
  EXPECT_FALSE(dialog.isModal());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(TestResponder::openDialog(), nullptr);
  const auto log = TestResponder::dialogs();
  // Stops the test here if the log is empty, before its first entry is read.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].id, plainDialog);
  EXPECT_EQ(log[0].title, "試験");
  EXPECT_EQ(log[0].owner, &owner);
}

// A push button posts its id to the dialog; a command that no handler
// takes ends the dialog with that id.
TEST_F(Dialog, PushButtonsCommandTheDialogAndAnUntakenCommandDismissesIt)
{
  IFrameWindow dialog(IResourceId(plainDialog), nullptr);
  std::vector<unsigned long> taken;
  // Takes the one command and declines the rest. Each id is logged before the decision, so a
  // declined command shows up as well, although it goes on to end the dialog.
  struct GoOnly : ICommandHandler {
    std::vector<unsigned long>& taken;
    explicit GoOnly(std::vector<unsigned long>& log) : taken(log) {}
    bool command(ICommandEvent& event) override
    {
      taken.push_back(event.commandId());
      return event.commandId() == goId;
    }
  } handler(taken);
  handler.handleEventsFor(&dialog);
  EXPECT_EQ(showWhile(dialog,
                      [&](IFrameWindow& shown) {
                        press(shown, goId);
                        // The command has to be handled before the next check, or the dialog would
                        // still be open merely because nothing had arrived yet.
                        ASSERT_TRUE(TestInput::waitUntil([&] { return !taken.empty(); }));
                        EXPECT_TRUE(shown.isModal());
                        press(shown, 2);
                      }),
            2u);
  EXPECT_EQ(taken, (std::vector<unsigned long>{goId, 2}));
}

// Enter presses the default button, wherever the focus is but on a button
// that takes Enter itself; Esc and the title bar's close give command 2.
TEST_F(Dialog, EnterPressesTheDefaultButtonEscapeAndCloseCancel)
{
  IFrameWindow dialog(IResourceId(plainDialog), nullptr);
  // One way to end the dialog, with the result it must give.
  struct Key {
    std::function<void(IFrameWindow&)> act;
    unsigned long result;
  };
  const Key keys[] = {
      {[](IFrameWindow& shown) { TestInput::pressKey(control(shown, entryId), Qt::Key_Return); }, 1},
      {[](IFrameWindow& shown) { TestInput::pressKey(control(shown, entryId), Qt::Key_Escape); }, 2},
      {[](IFrameWindow& shown) { shown.close(); }, 2},
      {[](IFrameWindow& shown) { TestInput::pressKey(control(shown, goId), Qt::Key_Return); }, goId},
  };
  // The same dialog is shown four times, so this also checks that an ended dialog can be opened
  // again and does not keep its former result.
  for (const Key& key : keys) EXPECT_EQ(showWhile(dialog, key.act), key.result);

  IPushButton go(goId, &dialog);
  IPushButton ok(1, &dialog);
  EXPECT_TRUE(ok.isDefault());
  // A dialog has one default button: making this one the default takes the role from the other.
  go.enableDefault();
  EXPECT_TRUE(go.isDefault());
  EXPECT_FALSE(ok.isDefault());
  // Qt reports the keypad's key as Key_Enter and the main one as Key_Return; both press the
  // default button.
  EXPECT_EQ(showWhile(dialog, [](IFrameWindow& shown) { TestInput::pressKey(control(shown, entryId), Qt::Key_Enter); }),
            goId);
}

TEST_F(Dialog, TheMainWindowsMessagesAreDispatchedWhileTheDialogIsOpen)
{
  IFrameWindow main(1001, nullptr, nullptr, IRectangle(0, 0, 300, 200));
  std::vector<unsigned long> mainCommands;
  CommandRecorder recorder([&](ICommandEvent& event) { mainCommands.push_back(event.commandId()); });
  recorder.handleEventsFor(&main);
  IFrameWindow dialog(IResourceId(plainDialog), &main);
  EXPECT_EQ(showWhile(dialog,
                      [&](IFrameWindow& shown) {
                        // Posts from a second thread, as a worker of the program would. Joining at
                        // once means the command is already posted when the wait begins, and only
                        // the dialog's loop can deliver it.
                        std::thread worker([&] { main.postEvent(IWindow::command, 2018); });
                        worker.join();
                        EXPECT_TRUE(TestInput::waitUntil([&] { return !mainCommands.empty(); }));
                        shown.dismiss(1);
                      }),
            1u);
  EXPECT_EQ(mainCommands, (std::vector<unsigned long>{2018}));
}

// The commands of the main window arrive through the same queue as the one
// that opened the dialog, whose handler is still running.
TEST_F(Dialog, ADialogOpenedByAPostedCommandStillGetsTheNextPostedCommands)
{
  IFrameWindow main(1001, nullptr, nullptr, IRectangle(0, 0, 300, 200));
  IFrameWindow dialog(IResourceId(plainDialog), &main);
  std::vector<unsigned long> mainCommands;
  // Zero means the dialog has not ended yet; it is set only after showModally returns, inside the
  // handler.
  unsigned long dialogResult = 0;
  CommandRecorder recorder([&](ICommandEvent& event) {
    mainCommands.push_back(event.commandId());
    // Runs the dialog's loop within the handling of 2002, so the next command has to be delivered
    // while this call is still on the stack.
    if (event.commandId() == 2002) dialogResult = dialog.showModally();
  });
  recorder.handleEventsFor(&main);
  TestResponder::setDialogAnswer([&](IFrameWindow& shown, const DialogRecord&) {
    std::thread worker([&] { main.postEvent(IWindow::command, 2018); });
    worker.join();
    // The count is two because 2002 was logged before the dialog opened and 2018 must join it
    // before the dialog is closed.
    EXPECT_TRUE(TestInput::waitUntil([&] { return mainCommands.size() == 2; }));
    press(shown, 1);
  });
  main.postEvent(IWindow::command, 2002);
  // This wait delivers 2002 in the first place, and so everything above happens inside it.
  ASSERT_TRUE(TestInput::waitUntil([&] { return dialogResult != 0; }));
  EXPECT_EQ(dialogResult, 1u);
  EXPECT_EQ(mainCommands, (std::vector<unsigned long>{2002, 2018}));
}

// The object made for a control stands for it until it is deleted; the
// control stays in the dialog and keeps its state.
TEST_F(Dialog, AControlsObjectStandsForItUntilDeletedAndTheControlStays)
{
  IFrameWindow dialog(IResourceId(plainDialog), nullptr);
  // The object the dialog itself provides for the control, kept to see whether it comes back
  // later.
  IWindow* templateObject = dialog.windowWithId(entryId);
  ASSERT_NE(templateObject, nullptr);
  {
    // The inner block limits the life of this object: while it exists, lookups by id and by handle
    // find it in place of the dialog's own.
    IEntryField field(entryId, &dialog);
    EXPECT_EQ(dialog.windowWithId(entryId), &field);
    EXPECT_EQ(IWindow::windowWithHandle(field.handle()), &field);
    field.setText("C:\\WORK");
  }
  EXPECT_EQ(dialog.windowWithId(entryId), templateObject);
  // A second object for the same control reads the text set through the first, so the text belongs
  // to the control.
  IEntryField again(entryId, &dialog);
  EXPECT_EQ(again.text(), "C:\\WORK");

  // No control has this id. The object can still be made and used, but a text set through it goes
  // nowhere.
  IEntryField none(99, &dialog);
  none.setText("nothing");
  EXPECT_EQ(none.text(), "");
  // The control exists but is a list, so an entry field object answers with zero instead of a
  // limit.
  IEntryField wrongKind(listId, &dialog);
  EXPECT_EQ(wrongKind.limit(), 0u);
}

TEST_F(Dialog, DeletingTheDialogLeavesItsControlsObjectsAnsweringNeutrally)
{
  // Made on the heap so that it can be deleted while the field object is still alive.
  auto* dialog = new IFrameWindow(IResourceId(plainDialog), nullptr);
  IEntryField field(entryId, dialog);
  field.setText("x");
  delete dialog;
  EXPECT_EQ(field.text(), "");
  EXPECT_EQ(field.parent(), nullptr);
  // Setters on the orphaned object do nothing but still return it, so chained calls go on working.
  field.setLimit(5).setText("more");
}

// An unregistered template id still makes a usable window: it has no controls, yet its modal loop
// runs and returns the result given to dismiss.
TEST_F(Dialog, AnUnknownTemplateGivesAnEmptyDialog)
{
  IFrameWindow dialog(IResourceId(8999), nullptr);
  EXPECT_EQ(dialog.windowWithId(1), nullptr);
  EXPECT_EQ(showWhile(dialog, [](IFrameWindow& shown) { shown.dismiss(3); }), 3u);
}

}  // namespace
