// The file list: the editing operations with real keys, clicks and pop-up
// menus, the rebuild, the semaphore of the first list, and the drawing.
#include "UiFixture.hpp"

#include "ioc/ICommandEvent.hpp"
#include "ioc/IFont.hpp"
#include "ioc/IPopUpMenu.hpp"
#include "ioc/IStaticText.hpp"
#include "resources/ids.hpp"

#include <QMenu>

namespace {

// Counts the commands that reach the list and passes them on.
class CommandSpy : public ICommandHandler {
public:
  int seen = 0;

protected:
  bool command(ICommandEvent&) override
  {
    ++seen;
    return false;
  }
};

// Hands a command event straight to the list and returns its answer: true when the list has dealt
// with it, false when it leaves it to others. Nothing passes through a menu, so a caller need not
// wait.
bool answerOf(MirelkanCanvas& list, unsigned long id)
{
  IEvent raw(&list, IWindow::command, IEventData(static_cast<unsigned short>(id), 0), IEventData());
  ICommandEvent event(raw);
  return list.command(event);
}

// One flag for each item in list order, so that a single comparison covers the highlighted items
// and those that must not be.
std::vector<bool> highlights(const IBaseListBox& list)
{
  std::vector<bool> marks;
  for (unsigned long index = 0; index < list.count(); ++index) marks.push_back(list.isSelected(index));
  return marks;
}

// Works on the left list, with a second temporary directory as the other side.
class FileList : public SideTest {
protected:
  // Three entries: selected, none, copied; sizes 100, 200, 300.
  void fillThree()
  {
    MirelkanCanvas& list = left();
    list.dir2 = driveOf(partner);
    appendEntry(list, "A.TXT", "", 100, stSelected, whyNewer);
    appendEntry(list, "B.TXT", "", 200, stNone, whyMissing);
    appendEntry(list, "C.TXT", "SRC", 300, stCopied, whyNewer);
    // The items are built from the chain, so the rebuild comes after the last entry is in.
    list.resetList();
  }

  // As a member it lasts through the whole test body, and dir2 names a directory that exists all
  // that time.
  testsupport::TempTree partner;
};

TEST_F(FileList, EnterTogglesTheHighlightedEntriesAndLeavesNoHighlight)
{
  fillThree();
  MirelkanCanvas& list = left();
  click(list, 0);
  click(list, 2, Qt::ControlModifier);
  ASSERT_EQ(highlights(list), (std::vector<bool>{true, false, true}));

  pressKey(list, Qt::Key_Return);

  // Enter takes A.TXT from selected to none and C.TXT from copied to selected; B.TXT was not
  // highlighted and stays as it was.
  EXPECT_EQ(statesOf(list), (std::vector<LONG>{stNone, stNone, stSelected}));
  EXPECT_EQ(itemsOf(list), (std::vector<std::string>{"新○　　　          100A.TXT", "無○　　　          200B.TXT",
                                                     "新●　　　          300SRC\\C.TXT"}));
  EXPECT_EQ(highlights(list), (std::vector<bool>{false, false, false}));
  // C.TXT is the one entry left selected, so the line gives its 300 bytes.
  EXPECT_EQ(sides().left->infoText->text(), "ｺﾋﾟｰできます。ｺﾋﾟｰ中に最大           300 バイト増加します");
}

TEST_F(FileList, ADoubleClickTogglesTheItemItHighlights)
{
  fillThree();
  MirelkanCanvas& list = left();
  click(list, 0);
  // The double click moves the highlight from the first item to the second before it toggles, so
  // A.TXT keeps its state and B.TXT goes from none to selected.
  doubleClick(list, 1);
  EXPECT_EQ(statesOf(list), (std::vector<LONG>{stSelected, stSelected, stCopied}));
  EXPECT_EQ(list.itemText(1), "無●　　　          200B.TXT");
  EXPECT_EQ(highlights(list), (std::vector<bool>{false, false, false}));
}

TEST_F(FileList, DeleteMarksACopiedEntryThatStaysHighlightedInRed)
{
  fillThree();
  MirelkanCanvas& list = left();
  // first->next is B.TXT. Its state is changed in the chain behind the list's back, so the rebuild
  // must follow before the item can show it.
  list.first->next->state = stCopied;
  list.resetList();
  click(list, 1);

  pressKey(list, Qt::Key_Delete);

  // The key acts on the highlighted item alone: C.TXT is copied too and stays copied. The
  // highlight also stays, where Enter would have cleared it, and so the colours below are the
  // inverted ones.
  EXPECT_EQ(statesOf(list), (std::vector<LONG>{stSelected, stDelete, stCopied}));
  EXPECT_EQ(list.itemText(1), "無消　　　          200B.TXT");
  EXPECT_EQ(highlights(list), (std::vector<bool>{false, true, false}));
  // Red on white, inverted: cyan on black.
  const QImage image = TestInput::grabItems(list);
  const QRect row = TestInput::itemRect(list, 1);
  // Smoothed glyph edges lie between the two colours, so the limits accept only pixels clearly on
  // one side.
  auto cyan = [](QColor c) { return c.red() < 60 && c.green() > 200 && c.blue() > 200; };
  auto black = [](QColor c) { return c.red() < 30 && c.green() < 30 && c.blue() < 30; };
  EXPECT_GT(countPixels(image, row, cyan), 5);
  // The background has to fill more than half the item: in a row of 400 by 16 pixels, over 3200 of
  // them.
  EXPECT_GT(countPixels(image, row, black), row.width() * row.height() / 2);
}

TEST_F(FileList, AnyOtherKeyIsLeftToTheListBoxAndChangesNoEntry)
{
  fillThree();
  MirelkanCanvas& list = left();
  const std::vector<LONG> before = statesOf(list);
  const std::vector<std::string> texts = itemsOf(list);
  click(list, 0);
  // States and highlight are compared after each key, and the key is printed, so a failure tells
  // which one had an effect.
  for (int key : {Qt::Key_Insert, Qt::Key_F5, Qt::Key_Escape, Qt::Key_A, Qt::Key_Backspace}) {
    pressKey(list, key);
    EXPECT_EQ(statesOf(list), before) << key;
    EXPECT_EQ(highlights(list), (std::vector<bool>{true, false, false})) << key;
  }
  // Down is answered false too, so the list box moves the highlight.
  pressKey(list, Qt::Key_Down);
  EXPECT_EQ(statesOf(list), before);
  EXPECT_EQ(itemsOf(list), texts);
  EXPECT_EQ(highlights(list), (std::vector<bool>{false, true, false}));
}

TEST_F(FileList, PopUpItem2015TwiceMarksTheHighlightedItemsThenFindsNoneLeft)
{
  MirelkanCanvas& list = left();
  list.dir2 = driveOf(partner);
  appendEntry(list, "A.TXT", "", 100, stSelected, whyNewer);
  appendEntry(list, "B.TXT", "", 200, stDelete, whyNewer);
  appendEntry(list, "C.TXT", "", 300, stNone, whyNewer);
  list.resetList();
  // The spy answers false, so the list still gets the commands that it counts.
  CommandSpy spy;
  spy.handleEventsFor(&list);
  click(list, 0);
  click(list, 1, Qt::ControlModifier);

  QMenu* menu = openPopUp(list, 0);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->actions().size(), 2);
  ASSERT_TRUE(TestInput::chooseMenuItem(*menu, cmdToggleDelete));
  // The command may arrive after the choice returns; the states are looked at once the spy has
  // counted it.
  ASSERT_TRUE(TestInput::waitUntil([&] { return spy.seen == 1; }));
  // A.TXT goes from selected to delete and B.TXT from delete back to none, so one command moves
  // the two highlighted items in opposite directions. C.TXT was not highlighted and keeps its
  // state.
  EXPECT_EQ(statesOf(list), (std::vector<LONG>{stDelete, stNone, stNone}));
  EXPECT_EQ(highlights(list), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(list.itemText(0), "新消　　　          100A.TXT");
  EXPECT_EQ(list.itemText(1), "新○　　　          200B.TXT");

  // The first command cleared the highlights, and opening the menu over the third item sets none,
  // so this command arrives and finds nothing to change.
  menu = openPopUp(list, 2);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(TestInput::chooseMenuItem(*menu, cmdToggleDelete));
  ASSERT_TRUE(TestInput::waitUntil([&] { return spy.seen == 2; }));
  EXPECT_EQ(statesOf(list), (std::vector<LONG>{stDelete, stNone, stNone}));
  // With nothing highlighted the list still answers that it has dealt with the command.
  EXPECT_TRUE(answerOf(list, cmdToggleDelete));
}

TEST_F(FileList, ACommandThatIsNotTheListsIsLeftToOthersAtTheFirstHighlightedItem)
{
  fillThree();
  MirelkanCanvas& list = left();
  EXPECT_TRUE(answerOf(list, 2099));  // nothing highlighted: nothing to look at
  click(list, 1);
  // The same id was answered true a moment ago. With an item highlighted the list looks at the
  // command, finds that it is not one of its own and leaves it to others, touching neither state
  // nor highlight.
  EXPECT_FALSE(answerOf(list, 2099));
  EXPECT_FALSE(answerOf(list, cmdCommit));
  EXPECT_EQ(statesOf(list), (std::vector<LONG>{stSelected, stNone, stCopied}));
  EXPECT_TRUE(list.isSelected(1));
  // One of the list's own commands toggles that same item, from none to selected, and takes its
  // highlight away.
  EXPECT_TRUE(answerOf(list, cmdToggleCopy));
  EXPECT_EQ(statesOf(list), (std::vector<LONG>{stSelected, stSelected, stCopied}));
  EXPECT_FALSE(list.isSelected(1));
}

TEST_F(FileList, EditingAnEmptyListChangesNothing)
{
  MirelkanCanvas& list = left();
  pressKey(list, Qt::Key_Return);
  pressKey(list, Qt::Key_Delete);
  QMenu* menu = openPopUp(list, 0);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(TestInput::chooseMenuItem(*menu, cmdToggleCopy));
  // No change is expected that could be waited for, so the test just gives the command a short
  // time to arrive.
  TestInput::waitFor(20);
  EXPECT_EQ(list.IBaseListBox::count(), 0u);
  EXPECT_EQ(list.QueryNumberOfItems(), 0);
  // An empty list has no highlighted item, so even an id that is not the list's own is answered
  // true.
  for (unsigned long id : {cmdToggleCopy, cmdToggleDelete, 2099UL}) EXPECT_TRUE(answerOf(list, id));
  EXPECT_EQ(sides().left->infoText->text(), "該当するﾌｧｲﾙはありません。");
}

TEST_F(FileList, ResetListAfterTheSizeColumnWasClearedRebuildsWithoutIt)
{
  fillThree();
  MirelkanCanvas& list = left();
  click(list, 0);
  // Shift extends the highlight from the first item to the third, so the rebuild starts with each
  // item highlighted and has something to clear.
  click(list, 2, Qt::ShiftModifier);
  ASSERT_EQ(highlights(list), (std::vector<bool>{true, true, true}));

  list.showBytes = 0;
  EXPECT_EQ(list.resetList(), 1);

  // The thirteen columns of the size are gone and the name follows the state directly. The state
  // field keeps its width: COPIED and two blanks take the same eight columns as a circle and three
  // full-width blanks.
  EXPECT_EQ(itemsOf(list), (std::vector<std::string>{"新●　　　A.TXT", "無○　　　B.TXT", "新COPIED  SRC\\C.TXT"}));
  EXPECT_EQ(highlights(list), (std::vector<bool>{false, false, false}));

  // Rebuilding from an emptied chain must also take the old items out of the list box.
  list.clearChain();
  list.resetList();
  EXPECT_EQ(list.IBaseListBox::count(), 0u);
}

TEST_F(FileList, OnlyTheFirstListBuiltGetsTheCommitSemaphore)
{
  Sides& both = sides();
  // Of the four values taken from the two lists, the left list's own semaphore alone is set.
  EXPECT_NE(both.leftSemaphoreBuilt, 0u);
  EXPECT_EQ(both.rightSemaphoreBuilt, 0u);
  EXPECT_EQ(both.leftPartnerBuilt, 0u);
  EXPECT_EQ(both.rightPartnerBuilt, 0u);
  IFrameWindow frame(1001);
  // A further list on a frame of its own gets no semaphore either, but it does start with the size
  // column on and with a pop-up menu, which can be found by its window id.
  MirelkanCanvas another(1000, &frame, &frame, 1);
  EXPECT_EQ(another.commitSem, 0u);
  EXPECT_EQ(another.partnerSem, 0u);
  EXPECT_EQ(another.showBytes.load(), 1);
  EXPECT_NE(another.popUpMenu, nullptr);
  EXPECT_EQ(another.windowWithId(menuListPopUp), another.popUpMenu);
}

TEST_F(FileList, ThePopUpMenuOffersTheTwoToggles)
{
  IPopUpMenu& menu = *left().popUpMenu;
  EXPECT_EQ(menu.id(), menuListPopUp);
  EXPECT_EQ(menu.itemText(cmdToggleCopy), "ｺﾋﾟｰ選択反転");
  EXPECT_EQ(menu.itemText(cmdToggleDelete), "削除指定反転");
  EXPECT_TRUE(menu.isItemEnabled(cmdToggleCopy));
  EXPECT_TRUE(menu.isItemEnabled(cmdToggleDelete));
}

// --- Drawing ---------------------------------------------------------------------

// Ink: anything clearly darker than the white of the item.
bool isInk(QColor c)
{
  // One dark channel is enough, so coloured text counts like black: pure red has green and blue at
  // 0. The pale gray of an stNone entry is too light to count.
  return c.red() < 160 || c.green() < 160 || c.blue() < 160;
}

// The x range [first, last] of the ink in columns from..to of the row
// (pixel columns, from 0), or {-1, -1} when there is none.
std::pair<int, int> inkBetween(const QImage& image, const QRect& row, int from, int to)
{
  int first = -1;
  int last = -1;
  // The range is cut to the image, so a caller may name columns beyond its right edge.
  for (int x = std::max(from, 0); x <= to && x < image.width(); ++x) {
    for (int y = row.top(); y <= row.bottom(); ++y) {
      if (!isInk(QColor(image.pixel(x, y)))) continue;
      // first is set once and last moves on with each inked column; one dark pixel settles a
      // column, hence the break.
      if (first < 0) first = x;
      last = x;
      break;
    }
  }
  return {first, last};
}

TEST_F(FileList, DrawsMarkAndStateTheSizeAgainstColumn21AndTheNameFromColumn25)
{
  MirelkanCanvas& list = left();
  appendEntry(list, "A.C", "SRC", 1234, stSelected, whyMissing);
  list.resetList();
  ASSERT_EQ(list.itemText(0), "無●　　　        1,234SRC\\A.C");
  // The width of one column in pixels; the positions below are multiples of it. Ranges include
  // their last pixel, so columns 0 to 9 run from 0 to 10 * w - 1.
  const int w = static_cast<int>(IFont(&list).avgCharWidth());
  ASSERT_GT(w, 3);
  sides().frame->setFocus();  // no cursor frame around the item
  const QImage image = TestInput::grabItems(list);
  const QRect row = TestInput::itemRect(list, 0);

  const auto state = inkBetween(image, row, 0, 10 * w - 1);
  EXPECT_GE(state.first, 0);
  EXPECT_LT(state.first, 2 * w);
  EXPECT_EQ(inkBetween(image, row, 10 * w, 16 * w - 1).first, -1);  // the size's leading blanks
  // "1,234" has five characters and ends before column 21, so it takes columns 16 to 20 of the
  // field.
  const auto size = inkBetween(image, row, 16 * w, 21 * w - 1);
  EXPECT_GE(size.first, 16 * w);
  EXPECT_GE(size.second, 20 * w);  // right-aligned against 21 w
  EXPECT_EQ(inkBetween(image, row, 21 * w, 25 * w - 1).first, -1);
  const auto name = inkBetween(image, row, 25 * w, 40 * w);
  EXPECT_GE(name.first, 25 * w);
  EXPECT_LT(name.first, 26 * w);

  list.showBytes = 0;
  list.resetList();
  ASSERT_EQ(list.itemText(0), "無●　　　SRC\\A.C");
  const QImage whole = TestInput::grabItems(list);
  // The mark and the state are five full-width characters, which take ten columns, so the name now
  // starts in column 10.
  const auto joined = inkBetween(whole, row, 10 * w, 11 * w - 1);  // the name follows the state at once
  EXPECT_GE(joined.first, 10 * w);
  // SRC\A.C has seven characters and fills columns 10 to 16; from column 17 on the row is blank.
  EXPECT_EQ(inkBetween(whole, row, 17 * w, 40 * w).first, -1);
}

// A value that fills the size field is drawn whole: its ink starts in the
// field's first column (column 8 of the list) and ends in its last (column
// 20), and the columns beside the field stay blank.
TEST_F(FileList, AFullWidthSizeFillsAllThirteenColumnsOfTheField)
{
  MirelkanCanvas& list = left();
  // Each value gives thirteen characters in a different form. The first fits with its commas; the
  // second has thirteen digits and would need seventeen characters with commas, so it goes
  // without; the third has fifteen digits and is shown with an exponent.
  const ULONGLONG sizes[] = {4294967295ULL, 1234567890123ULL, 123456789012345ULL};
  for (ULONGLONG size : sizes) appendEntry(list, "A.C", "", size, stSelected, whyMissing);
  list.resetList();
  ASSERT_EQ(list.itemText(0), "無●　　　4,294,967,295A.C");
  ASSERT_EQ(list.itemText(1), "無●　　　1234567890123A.C");
  ASSERT_EQ(list.itemText(2), "無●　　　1.2345679e+14A.C");
  const int w = static_cast<int>(IFont(&list).avgCharWidth());
  ASSERT_GT(w, 3);
  sides().frame->setFocus();
  const QImage image = TestInput::grabItems(list);
  for (unsigned long index = 0; index < std::size(sizes); ++index) {
    const QRect row = TestInput::itemRect(list, index);
    // A size drawn too wide would spill into the columns on either side, so the four before the
    // field and the four after it must be free of ink.
    EXPECT_EQ(inkBetween(image, row, 4 * w, 8 * w - 1).first, -1) << index;
    const auto field = inkBetween(image, row, 8 * w, 21 * w - 1);
    EXPECT_GE(field.first, 8 * w) << index;
    EXPECT_LT(field.first, 9 * w) << index;
    EXPECT_GE(field.second, 20 * w) << index;
    EXPECT_EQ(inkBetween(image, row, 21 * w, 25 * w - 1).first, -1) << index;
  }
}

// What an item in one state must look like: foreground recognises a pixel of its text colour, and
// pinkBackground says whether the area behind the text is pink.
struct StateColours {
  LONG state;
  std::function<bool(QColor)> foreground;
  bool pinkBackground;
};

TEST_F(FileList, EachStateIsDrawnInItsColours)
{
  auto black = [](QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; };
  auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
  auto blue = [](QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() > 200; };
  auto pink = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() > 200; };
  // The upper limit keeps the white background from counting as gray text, and red close to blue
  // keeps tinted pixels out.
  auto paleGray = [](QColor c) { return c.red() < 235 && std::abs(c.red() - c.blue()) < 8 && c.red() >= 200; };
  // Deleted and the two failed states all use pink, the first for its text and the others behind
  // black text.
  const StateColours table[] = {
      {stNone, paleGray, false}, {stSelected, black, false},  {stDelete, red, false},        {stCopied, blue, false},
      {stDeleted, pink, false},  {stCopyFailed, black, true}, {stDeleteFailed, black, true},
  };
  MirelkanCanvas& list = left();
  // One item for each row of the table in the same order, so one index serves for both.
  for (const StateColours& row : table) appendEntry(list, "FILE.TXT", "", 10, row.state, whyNewer);
  list.resetList();
  sides().frame->setFocus();
  const QImage image = TestInput::grabItems(list);
  auto exactPink = [](QColor c) { return c == QColor(255, 0, 255); };
  auto darkerThanPaleGray = [](QColor c) { return c.red() < 195 || c.green() < 195 || c.blue() < 195; };
  for (unsigned long index = 0; index < std::size(table); ++index) {
    const QRect rect = TestInput::itemRect(list, index);
    EXPECT_GT(countPixels(image, rect, table[index].foreground), 3) << index;
    const int pinkArea = countPixels(image, rect, exactPink);
    if (table[index].pinkBackground) {
      // Twenty pixels for each pixel of height, more than 320 in a row 16 high: an area and not a
      // few stray dots.
      EXPECT_GT(pinkArea, rect.height() * 20) << index;
    } else if (table[index].state != stDeleted) {
      // A deleted entry is left out of this check because its text is itself pink.
      EXPECT_EQ(pinkArea, 0) << index;
    }
    if (table[index].state == stNone) {
      // Finding some gray pixels would not rule out darker text with smoothed edges, so a stNone
      // item must also hold nothing darker.
      EXPECT_EQ(countPixels(image, rect, darkerThanPaleGray), 0);
    }
  }
}

}  // namespace
