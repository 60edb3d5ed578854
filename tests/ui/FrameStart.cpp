// The main window as it starts: its windows and their places, the status
// line, the button bar and its fly-over help, the profile written at the
// end, and pictures of the whole window for people to look at.
#include "FrameFixture.hpp"

#include "ioc/ICanvas.hpp"
#include "ioc/IFlyOverHelpHandler.hpp"
#include "ioc/IFlyText.hpp"
#include "ioc/IFont.hpp"
#include "ioc/IGraphicPushButton.hpp"
#include "ioc/IMenuBar.hpp"
#include "ioc/IResourceLibrary.hpp"
#include "ioc/IStaticText.hpp"
#include "ioc/TestInput.hpp"
#include "ioc/WindowGrab.hpp"
#include "profile/iniFile.hpp"
#include "resources/ids.hpp"
#include "ui/AmouseHandler.hpp"
#include "ui/MirelkanCanvas.hpp"
#include "ui/MirelkanView.hpp"

#include <QColor>
#include <QImage>
#include <QRect>

namespace {

class FrameStart : public FrameTest {};

TEST_F(FrameStart, WithoutArgumentsTheWindowWaitsForTwoDirectories)
{
  MirelkanFrame& frame = *makeFrame();
  EXPECT_EQ(frame.dir1, "");
  EXPECT_EQ(frame.dir2, "");
  EXPECT_EQ(frame.view1->titleText->text(), "[] からコピーされるファイル");
  EXPECT_EQ(frame.view2->titleText->text(), "[] からコピーされるファイル");
  EXPECT_EQ(frame.statusText->text(), "ディレクトリーを二つ選択して下さい。");
  EXPECT_EQ(frame.title(), "Mirelkan");
  EXPECT_EQ(frame.busy.load(), 0);
  EXPECT_EQ(frame.scanAndExit, 0);
  EXPECT_EQ(frame.commitAndExit, 0);
  EXPECT_EQ(frame.commitsDone, 0);
  EXPECT_TRUE(frame.isVisible());
  // Focus may arrive only after events have been handled, so it is waited for and not read once.
  EXPECT_TRUE(TestInput::waitUntil([&] { return frame.hasFocus(); }));
  EXPECT_EQ(frame.view1->list->IBaseListBox::count(), 0u);
  EXPECT_EQ(frame.view2->list->IBaseListBox::count(), 0u);
}

TEST_F(FrameStart, TheWindowsHaveTheirIdsOwnersAndPartners)
{
  MirelkanFrame& frame = *makeFrame();
  EXPECT_EQ(frame.client(), &frame.clientCanvas);
  EXPECT_EQ(frame.windowWithId(1003), &frame.clientCanvas);
  EXPECT_EQ(frame.windowWithId(1005), frame.buttonCanvas);
  EXPECT_EQ(frame.windowWithId(1050), frame.statusText);
  EXPECT_EQ(frame.windowWithId(1020), frame.view1);
  EXPECT_EQ(frame.windowWithId(1021), frame.view2);
  EXPECT_EQ(frame.view1->parent(), &frame.clientCanvas);
  EXPECT_EQ(frame.view2->owner(), &frame.clientCanvas);
  EXPECT_EQ(frame.flyText->id(), 20000u);
  EXPECT_EQ(frame.menuBar->owner(), &frame);

  // The right list posts the left list's semaphore; the left one has no
  // partner. Both chains report to the frame.
  EXPECT_EQ(frame.view2->list->partnerSem, frame.view1->list->commitSem);
  EXPECT_EQ(frame.view1->list->partnerSem, 0u);
  EXPECT_EQ(frame.view2->list->commitSem, 0u);
  EXPECT_EQ(frame.view1->list->frame, &frame);
  EXPECT_EQ(frame.view2->list->frame, &frame);

  EXPECT_EQ(frame.flyOverHandler->flyTextStringTableOffset(), 5000);
  EXPECT_EQ(frame.flyOverHandler->longStringTableOffset(), 10000);
  ASSERT_NE(frame.mouseHandler, nullptr);
  EXPECT_EQ(frame.mouseHandler->frame, &frame);
  EXPECT_NE(frame.helpWindow, nullptr);
  EXPECT_NE(frame.helpHandler, nullptr);
  EXPECT_NE(frame.profile, nullptr);
}

// Where a button belongs on the bar. bottom counts upwards from the bar's lower edge, unlike Qt's
// coordinates, so it has to be turned over before it is compared with a geometry.
struct ButtonPlace {
  unsigned long command;
  unsigned long bitmap;
  long left;
  long bottom;
};

TEST_F(FrameStart, TheButtonBarIsThirtyPixelsHighWithItsButtonsInPlace)
{
  MirelkanFrame& frame = *makeFrame();
  // The sizes and places below are read only once the bar shows.
  ASSERT_TRUE(TestInput::waitUntil([&] { return frame.buttonCanvas->isVisible(); }));
  EXPECT_EQ(frame.buttonCanvas->size().height(), 30);
  EXPECT_EQ(frame.buttonCanvas->size().width(), frame.client()->size().width());
  EXPECT_EQ(frame.statusText->size().height(), static_cast<long>(IFont(frame.statusText).maxCharHeight()));

  // From the top: the bar, a line, the client, a line, the status line.
  const QRect bar = TestInput::geometry(*frame.buttonCanvas);
  const QRect client = TestInput::geometry(frame.clientCanvas);
  const QRect status = TestInput::geometry(*frame.statusText);
  // QRect::bottom() is the last row inside the rectangle, so adding 1 would make the windows touch
  // and adding 2 leaves one row for the line. A bar in rows 0 to 29 puts the line in row 30 and
  // the client's top at 31.
  EXPECT_EQ(client.top(), bar.bottom() + 2);
  EXPECT_EQ(status.top(), client.bottom() + 2);

  // Each button is its picture's size, its lower left corner where its
  // rectangle puts it.
  const ButtonPlace places[] = {
      {2001, 1101, 3, 2}, {2002, 1102, 32, 2}, {2003, 1103, 59, 2}, {2004, 1104, 85, 2}, {2017, 1105, 116, 2},
  };
  for (int index = 0; index < 5; ++index) {
    const ButtonPlace& place = places[index];
    const IGraphicPushButton& button = *frame.buttons[index];
    const auto picture = IResourceLibrary::bitmap(place.bitmap);
    // The picture is dereferenced right below, so a missing bitmap has to end the test here.
    ASSERT_TRUE(picture.has_value());
    const int width = static_cast<int>(picture->width);
    const int height = static_cast<int>(picture->height);
    EXPECT_EQ(button.id(), place.command);
    EXPECT_EQ(button.parent(), frame.buttonCanvas);
    EXPECT_EQ(frame.buttonCanvas->windowWithId(place.command), &button);
    EXPECT_TRUE(button.isSizeToGraphic());
    EXPECT_TRUE(button.isNotificationEnabled());
    // Turns the lower left corner into Qt's upper left one: bar height less bottom less picture
    // height. A picture 20 pixels high with bottom 2 would have its top at 30 - 2 - 20 = 8.
    EXPECT_EQ(TestInput::geometry(button), QRect(place.left, 30 - place.bottom - height, width, height))
        << place.command;
  }
}

TEST_F(FrameStart, EachButtonGivesItsCommandToTheFrame)
{
  MirelkanFrame& frame = *makeFrame();
  // The frame outlives this function, so its handler must too: it is made on the heap and not
  // deleted here.
  auto* log = new CommandLog;
  log->handleEventsFor(&frame);
  std::vector<unsigned long> expected;
  for (IGraphicPushButton* button : frame.buttons) {
    TestInput::click(*button, QPoint(4, 4));
    expected.push_back(button->id());
    // The whole list is compared after each click, so a command that is missing, doubled or out of
    // order fails. Waiting here also lets one command arrive before the next button is clicked.
    EXPECT_TRUE(TestInput::waitUntil([&] { return log->ids == expected; })) << button->id();
  }
}

TEST_F(FrameStart, RestingOnAButtonShowsItsTwoHelpTexts)
{
  MirelkanFrame& frame = *makeFrame();
  IGraphicPushButton& extract = *frame.buttons[2];
  // The pointer starts outside the buttons, so that the next move really enters one.
  TestInput::hover(frame.clientCanvas, QPoint(50, 50));
  TestInput::hover(extract, QPoint(5, 5));
  // The long text replaces the status line's, and the short one appears in the fly-over window.
  // Both are waited for, as neither has to show at once.
  EXPECT_TRUE(TestInput::waitUntil([&] { return frame.statusText->text() == "ｺﾋﾟｰされるべきﾌｧｲﾙを抽出します"; }));
  EXPECT_TRUE(TestInput::waitUntil([&] { return frame.flyText->isVisible(); }));
  EXPECT_EQ(frame.flyText->text(), "差分抽出");

  // Leaving the button brings the status line's own text back.
  TestInput::hover(frame.clientCanvas, QPoint(50, 50));
  EXPECT_TRUE(TestInput::waitUntil([&] { return frame.statusText->text() == "ディレクトリーを二つ選択して下さい。"; }));
}

TEST_F(FrameStart, TheProfileIsWrittenAtTheEndOnlyWhenAValueWasUpdated)
{
  // Written back, the line would read "ShowBytes=YES".
  writeProfile("[Mirelkan]\nShowBytes YES\n");
  // destroyFrame also takes the frame out of the fixture's list. With a plain delete, the next
  // makeFrame would call hide on a frame that is gone.
  destroyFrame(makeFrame());
  EXPECT_EQ(readProfile(), "[Mirelkan]\nShowBytes YES\n");

  std::remove(profileHostPath().c_str());
  destroyFrame(makeFrame());
  // With neither a file nor an updated value, the end of the frame must not leave an empty profile
  // behind.
  EXPECT_FALSE(profileExists());

  MirelkanFrame* frame = makeFrame();
  frame->profile->update("Mirelkan", "SortBy", "Ext");
  // The frame has to be gone before the file is read, since this case is about what its end
  // writes.
  destroyFrame(frame);
  EXPECT_EQ(readProfile(), "[Mirelkan]\nSortBy=Ext\n");
}

// Gives both sides sample entries for the picture, with mixed states, reasons, subdirectories and
// Japanese names. The sizes run from 0 to 2147483647, the largest signed 32-bit number, to show
// the size column at its widest here. The test counts on four entries at the left and three at the
// right.
void fill(MirelkanFrame& frame)
{
  MirelkanCanvas& left = *frame.view1->list;
  MirelkanCanvas& right = *frame.view2->list;
  frame.dir1 = "C:\\home\\me\\作業";
  frame.dir2 = "A:\\";
  frame.view1->setDirectory(frame.dir1);
  frame.view2->setDirectory(frame.dir2);
  left.dir2 = "C:\\";
  right.dir2 = "C:\\";
  appendEntry(left, "README.TXT", "", 1234, stSelected, whyNewer);
  appendEntry(left, "main.cpp", "SRC", 56789, stSelected, whyMissing);
  appendEntry(left, "設計書.DOC", "DOC\\古い版", 2147483647, stNone, whyNoDir);
  appendEntry(left, "old.log", "", 999, stDelete, whyOlder);
  appendEntry(right, "メモ.TXT", "", 4321, stSelected, whyNewer);
  appendEntry(right, "logo.bmp", "RES", 0, stCopied, whyError);
  appendEntry(right, "locked.dat", "DATA", 1000000, stCopyFailed, whyNewer);
  for (MirelkanCanvas* list : {&left, &right}) {
    list->showBytes = 1;
    list->resetList();
    list->updateInfo();
  }
  // showBytes was set directly in the lists and not through the menu, so the check mark is set by
  // hand to agree with the column.
  frame.menuBar->checkItem(cmdShowBytes);
}

TEST_F(FrameStart, PicturesOfTheWholeWindow)
{
  MirelkanFrame& frame = *makeFrame();
  // A fixed size asked for before both pictures keeps them comparable with each other.
  TestInput::resize(frame, QSize(900, 480));
  // Gives the events of the resize time to be handled before the window is grabbed.
  TestInput::waitFor(20);
  ASSERT_TRUE(WindowGrab::toPng(frame, MIRELKAN_FRAME_EMPTY_PNG));
  fill(frame);
  TestInput::waitFor(20);
  ASSERT_TRUE(WindowGrab::toPng(frame, MIRELKAN_FRAME_FILLED_PNG));

  // Read back from the file, so that the checks below apply to the picture that was saved.
  const QImage picture(QString::fromUtf8(MIRELKAN_FRAME_FILLED_PNG));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), frame.size().width());
  EXPECT_EQ(frame.view1->list->IBaseListBox::count(), 4u);
  EXPECT_EQ(frame.view2->list->IBaseListBox::count(), 3u);
  // Both title lines, side by side: dark blue in the left and the right half.
  const auto darkBlue = [](QColor colour) { return colour == QColor(0, 0, 170); };
  // Ten pixels on each side of the middle count for neither half. At a width of 900 the left part
  // covers columns 0 to 439 and the right one 460 to 899.
  const int half = picture.width() / 2;
  EXPECT_GT(countPixels(picture, QRect(0, 0, half - 10, picture.height()), darkBlue), 0);
  EXPECT_GT(countPixels(picture, QRect(half + 10, 0, half - 10, picture.height()), darkBlue), 0);
}

}  // namespace
