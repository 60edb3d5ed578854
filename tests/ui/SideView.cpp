// The side view: its three lines, their layout and colours, the title, and
// a picture of a view with items in every state, for people to look at.
#include "UiFixture.hpp"

#include "ioc/IFont.hpp"
#include "ioc/IStaticText.hpp"
#include "ioc/WindowGrab.hpp"

#include <QImage>

namespace {

class SideView : public SideTest {};

TEST_F(SideView, TheTitleNamesTheDirectoryExactlyAsHeld)
{
  MirelkanView& view = *sides().left;
  // An empty directory still gets its brackets, and the pair "A:\" and "A:" shows that the title
  // neither adds nor strips a backslash.
  const std::pair<const char*, const char*> cases[] = {
      {"", "[] からコピーされるファイル"},
      {"A:\\", "[A:\\] からコピーされるファイル"},
      {"A:", "[A:] からコピーされるファイル"},
      {"C:\\home\\me\\作業", "[C:\\home\\me\\作業] からコピーされるファイル"},
  };
  for (const auto& [directory, title] : cases) {
    view.setDirectory(directory);
    EXPECT_EQ(view.titleText->text(), title);
  }
}

TEST_F(SideView, HoldsItsThreeWindowsWithTheirIdsColoursAndChain)
{
  MirelkanView& view = *sides().left;
  EXPECT_EQ(view.windowWithId(1000), view.list);
  EXPECT_EQ(view.windowWithId(1017), view.infoText);
  EXPECT_EQ(view.windowWithId(1018), view.titleText);
  EXPECT_EQ(view.list->info, view.infoText);
  EXPECT_EQ(view.titleText->color(IStaticText::background), IColor(0, 0, 170));
  EXPECT_EQ(view.titleText->color(IStaticText::foreground), IColor(255, 255, 255));
  EXPECT_EQ(view.infoText->color(IStaticText::background), IColor(204, 204, 204));
  EXPECT_EQ(view.list->backgroundColor(), IColor(255, 255, 255));

  // This frame and view come after the shared pair, which SetUp has already built through sides().
  // The last check depends on that order: a list built first in the process would hold a semaphore
  // instead of 0.
  IFrameWindow frame(1001, nullptr, nullptr, IRectangle(0, 0, 300, 200));
  MirelkanView own(1020, &frame, &frame, 1, IRectangle(), IMultiCellCanvas::classDefaultStyle);
  EXPECT_EQ(own.list->frame, &frame);  // the view's parent, until the main window attaches itself
  EXPECT_EQ(own.list->commitSem, 0u);  // the shared left list was built first
}

TEST_F(SideView, OnlyTheListsRowTakesAChangeOfHeight)
{
  IFrameWindow frame(1001, nullptr, nullptr, IRectangle(0, 0, 500, 500));
  MirelkanView view(1020, &frame, &frame, 1, IRectangle(0, 100, 300, 400), IMultiCellCanvas::classDefaultStyle);
  frame.show();
  // Each text line is one character height plus 4 high, and the list takes the rest. With a
  // character height of 16, line is 20, and a view 300 high leaves 300 - 2 * 20 = 260 for the
  // list.
  const long line = static_cast<long>(IFont(&view).maxCharHeight()) + 4;
  EXPECT_EQ(view.rowHeight(1), static_cast<unsigned long>(line));
  EXPECT_EQ(view.rowHeight(2), static_cast<unsigned long>(line));
  // The same view takes these sizes in turn, and the last is smaller than the others, so the
  // list's row must give height back as well as gain it.
  for (const QSize size : {QSize(300, 300), QSize(480, 420), QSize(200, 90)}) {
    TestInput::resize(view, size);
    TestInput::waitFor(5);
    EXPECT_EQ(view.titleText->size(), ISize(size.width(), line)) << size.width();
    EXPECT_EQ(view.infoText->size(), ISize(size.width(), line)) << size.width();
    EXPECT_EQ(view.list->size(), ISize(size.width(), size.height() - 2 * line)) << size.width();
  }
}

TEST_F(SideView, APictureWithAnItemInEveryState)
{
  MirelkanView& view = *sides().left;
  MirelkanCanvas& list = *view.list;
  testsupport::TempTree partner;
  list.dir2 = driveOf(partner);
  view.setDirectory("C:\\WORK\\プロジェクト");
  // Seven entries, each in a different state. Their sizes run from 0 to 2147483647, the largest
  // signed 32-bit number, so the picture shows the size column at both extremes.
  appendEntry(list, "README.TXT", "", 1234, stSelected, whyNewer);
  appendEntry(list, "main.cpp", "SRC", 56789, stNone, whyMissing);
  appendEntry(list, "設計書.DOC", "DOC\\古い版", 2147483647, stDelete, whyNoDir);
  appendEntry(list, "logo.bmp", "RES", 0, stCopied, whyError);
  appendEntry(list, "old.log", "", 999, stDeleted, whyOlder);
  appendEntry(list, "locked.dat", "DATA", 1000000, stCopyFailed, whyNewer);
  appendEntry(list, "busy.tmp", "", 12, stDeleteFailed, whyMissing);
  // appendEntry only links entries into the chain; the list box shows them after this rebuild. The
  // count of 7 at the end checks that each entry got its item.
  list.resetList();
  list.updateInfo();
  list.select(2);

  ASSERT_TRUE(WindowGrab::toPng(view, MIRELKAN_SIDEVIEW_PNG));
  const QImage picture(QString::fromUtf8(MIRELKAN_SIDEVIEW_PNG));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), view.size().width());
  // In a picture 400 wide this is x 398, y 1. The pixel must show bare title background, so a
  // directory whose title text reached that corner would break the check.
  EXPECT_EQ(QColor(picture.pixel(picture.width() - 2, 1)), QColor(0, 0, 170));  // the title line
  EXPECT_EQ(list.IBaseListBox::count(), 7u);
}

}  // namespace
