// IListBox: items and highlights, the extended selection by mouse and keys,
// the events that reach the handlers, the owner-draw protocol, and calls
// from a worker.
#include "IocTest.hpp"

#include "ioc/IControlEvent.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IKeyboardEvent.hpp"
#include "ioc/IKeyboardHandler.hpp"
#include "ioc/IListBox.hpp"
#include "ioc/IListBoxDrawItemEvent.hpp"
#include "ioc/IListBoxDrawItemHandler.hpp"
#include "ioc/IMenuEvent.hpp"
#include "ioc/IMenuHandler.hpp"
#include "ioc/ISelectHandler.hpp"
#include "ioc/private/ListBoxWidget.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QPainter>

#include <string>
#include <vector>

namespace {

// The cast result is dereferenced unchecked, so the window handed in must be one whose widget is a
// ListBoxWidget; for another widget class qobject_cast gives null.
ioc::ListBoxWidget& widgetOf(const IWindow& list)
{
  return *qobject_cast<ioc::ListBoxWidget*>(ioc::WindowCore::of(list).widget.data());
}

// Asks for the item's rectangle at the moment of the call, so the point follows the scroll
// position. Callers therefore work it out just before each mouse action instead of keeping it.
QPoint centreOf(const IBaseListBox& list, unsigned long index)
{
  return TestInput::itemRect(list, index).center();
}

void click(const IBaseListBox& list, unsigned long index, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
  TestInput::click(list, centreOf(list, index), modifiers);
}

void key(const IWindow& list, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
  TestInput::pressKey(list, code, modifiers);
}

// Writes one mark per item with index 0 leftmost, so a whole selection compares as one string:
// items 1 and 3 of six give ".X.X..". An empty list gives an empty string.
std::string highlights(const IBaseListBox& list)
{
  std::string marks;
  for (unsigned long index = 0; index < list.count(); ++index) marks += list.isSelected(index) ? 'X' : '.';
  return marks;
}

class ListBox : public IocTest {
protected:
  // Appends, so it expects an empty list if item n is to carry the text "item n".
  void fill(IBaseListBox& list, int items)
  {
    for (int index = 0; index < items; ++index) list.addAsLast(("item " + std::to_string(index)).c_str());
  }

  void SetUp() override
  {
    IocTest::SetUp();
    frame.show();
  }

  // A member of the fixture, so it outlives the list that each test makes as a local with this
  // frame as parent and owner.
  IFrameWindow frame{1001, nullptr, nullptr, IRectangle(0, 0, 300, 300)};
};

TEST_F(ListBox, KeepsItsItemsAndIgnoresIndicesBeyondThem)
{
  IListBox list(1000, &frame, &frame, IRectangle(0, 0, 300, 300));
  EXPECT_EQ(list.count(), 0u);
  EXPECT_EQ(list.itemText(0), "");
  // An empty text and a null pointer each add an item of their own, which is why the count comes
  // to 3.
  list.addAsLast("新●　　　A.TXT").addAsLast("").addAsLast(nullptr);
  EXPECT_EQ(list.count(), 3u);
  EXPECT_EQ(list.itemText(0), "新●　　　A.TXT");
  // Index 3 is one past the last item: the text is dropped and the list does not grow.
  list.setItemText(1, "second").setItemText(3, "beyond");
  EXPECT_EQ(list.itemText(1), "second");
  EXPECT_EQ(list.count(), 3u);
  // The call for item 7 must also leave the highlight on item 1 alone, although a valid select in
  // this style would move it.
  list.select(1).select(7);
  EXPECT_EQ(highlights(list), ".X.");  // one at a time in the default style
  list.select(2);
  EXPECT_EQ(highlights(list), "..X");
  list.deselect(2).deselect(9);
  EXPECT_EQ(highlights(list), "...");
  list.removeAll();
  EXPECT_EQ(list.count(), 0u);
  EXPECT_FALSE(list.isSelected(0));
  list.setBackgroundColor(IColor(204, 204, 204));
  EXPECT_EQ(list.backgroundColor(), IColor(204, 204, 204));
}

// One step of a running sequence: the expected marks are the state after the action and also the
// starting state of the next step, so steps cannot be reordered or left out singly.
struct SelectionStep {
  const char* what;
  std::function<void(const IBaseListBox&)> act;
  const char* expected;
};

TEST_F(ListBox, ExtendedSelectionByMouseAndKeys)
{
  IListBox list(1000, &frame, &frame, IRectangle(0, 0, 300, 300),
                IListBox::classDefaultStyle | IBaseListBox::extendedSelect);
  fill(list, 6);
  // The mouse steps show how the anchor moves. Ctrl+click on 3 adds that item and makes it the
  // anchor, so shift+click on 5 highlights 3 to 5 and drops item 1. Ctrl+click on 4 then toggles
  // just that item off. The plain click on 0 clears the rest and leaves the cursor there for the
  // keys that follow.
  const SelectionStep steps[] = {
      {"click 1", [](const IBaseListBox& l) { click(l, 1); }, ".X...."},
      {"ctrl+click 3", [](const IBaseListBox& l) { click(l, 3, Qt::ControlModifier); }, ".X.X.."},
      {"shift+click 5", [](const IBaseListBox& l) { click(l, 5, Qt::ShiftModifier); }, "...XXX"},
      {"ctrl+click 4", [](const IBaseListBox& l) { click(l, 4, Qt::ControlModifier); }, "...X.X"},
      {"click 0", [](const IBaseListBox& l) { click(l, 0); }, "X....."},
      {"down", [](const IBaseListBox& l) { key(l, Qt::Key_Down); }, ".X...."},
      {"shift+down twice",
       [](const IBaseListBox& l) {
         // The plain Down before left anchor and cursor on item 1. Two extending steps bring the
         // cursor to 3, so 1 to 3 are highlighted.
         key(l, Qt::Key_Down, Qt::ShiftModifier);
         key(l, Qt::Key_Down, Qt::ShiftModifier);
       },
       ".XXX.."},
      {"ctrl+down, ctrl+space",
       [](const IBaseListBox& l) {
         // Moves the cursor from 3 to 4 without touching the highlights; the space that follows
         // toggles item 4 on beside 1 to 3.
         key(l, Qt::Key_Down, Qt::ControlModifier);
         key(l, Qt::Key_Space, Qt::ControlModifier);
       },
       ".XXXX."},
      {"end", [](const IBaseListBox& l) { key(l, Qt::Key_End); }, ".....X"},
      {"ctrl+/", [](const IBaseListBox& l) { key(l, Qt::Key_Slash, Qt::ControlModifier); }, "XXXXXX"},
      {"ctrl+\\", [](const IBaseListBox& l) { key(l, Qt::Key_Backslash, Qt::ControlModifier); }, "......"},
      {"drag from 1 to 3", [](const IBaseListBox& l) { TestInput::drag(l, centreOf(l, 1), centreOf(l, 3)); }, ".XXX.."},
  };
  for (const SelectionStep& step : steps) {
    step.act(list);
    // The step's name goes into the message, since the line number is the same for all steps.
    EXPECT_EQ(highlights(list), step.expected) << step.what;
  }
}

// Records the events the list box hands to its handlers.
class Recorder : public ISelectHandler, public IKeyboardHandler, public IMenuHandler {
public:
  // One vector for all three kinds of event, so that their order relative to each other can be
  // checked too.
  std::vector<std::string> events;
  bool takeDown = false;

protected:
  bool enter(IControlEvent& event) override
  {
    events.push_back("enter " + std::to_string(event.controlId()));
    return true;
  }
  bool virtualKeyPress(IKeyboardEvent& event) override
  {
    events.push_back("key " + std::to_string(event.virtualKey()) + (event.isCtrlDown() ? " ctrl" : ""));
    // False leaves the key to the list box, so Return is recorded as a key first and still leads
    // to an enter event. Only Down is ever taken, and only while takeDown is set.
    return takeDown && event.virtualKey() == IKeyboardEvent::down;
  }
  bool makePopUpMenu(IMenuEvent& event) override
  {
    events.push_back("menu " + std::to_string(event.mousePosition().x()) + "," +
                     std::to_string(event.mousePosition().y()));
    return true;
  }
};

TEST_F(ListBox, EnterKeysDoubleClicksAndMenuRequestsReachTheHandlers)
{
  IListBox list(1000, &frame, &frame, IRectangle(0, 0, 300, 300),
                IListBox::classDefaultStyle | IBaseListBox::extendedSelect);
  fill(list, 3);
  Recorder recorder;
  // Each qualified call attaches the same object through one of its handler bases; an event kind
  // whose base is not attached would be missing from the record.
  recorder.ISelectHandler::handleEventsFor(&list);
  recorder.IKeyboardHandler::handleEventsFor(&list);
  recorder.IMenuHandler::handleEventsFor(&list);
  click(list, 0);

  key(list, Qt::Key_Return);
  key(list, Qt::Key_Enter);
  key(list, Qt::Key_Delete, Qt::ControlModifier);
  key(list, Qt::Key_A);  // a character, no virtual key
  recorder.takeDown = true;
  key(list, Qt::Key_Down);  // taken: the list box does not move
  TestInput::doubleClick(list, centreOf(list, 2));
  ioc::ListBoxWidget& widget = widgetOf(list);
  const QPoint at(10, 5);
  TestInput::requestPopUpMenu(list, at);

  // The request is made in the viewport's coordinates, but the event tells a place in the whole
  // list box with y counted up from its bottom edge. If the viewport began one pixel in and the
  // box were 300 high, (10, 5) would become "menu 11,294".
  const QPoint inList = widget.viewport()->mapTo(&widget, at);
  const std::string menu = "menu " + std::to_string(inList.x()) + "," + std::to_string(widget.height() - inList.y());
  // The last "enter 1000" has no key before it, as it comes from the double click. Cutting four
  // characters off the menu text keeps its space, so the joined string equals the text built
  // above.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"key 8", "enter 1000", "key 30", "enter 1000", "key 27 ctrl",
                                                       "key 24", "enter 1000", "menu" + menu.substr(4)}));
  // Still the highlight of the first click: neither the taken Down key nor the double click on
  // item 2 has moved it.
  EXPECT_EQ(highlights(list), "X..");
}

// The draw handler of the protocol test: draws each item as a grey bar,
// and tells which events came in.
class Painter : public IListBoxDrawItemHandler {
public:
  std::vector<std::string> events;
  // The answer of drawItem: false leaves the drawing of the item to the list box.
  bool drawSelf = true;
  bool reportHighlight = false;

protected:
  bool drawItem(IListBoxDrawItemEvent& event) override
  {
    events.push_back("draw " + std::to_string(event.itemId()) + (event.isSelected() ? " highlighted" : ""));
    return drawSelf;
  }
  // Returning true does not by itself keep the list box from inverting the item; that takes the
  // call to setSelectionStateDrawn.
  bool selectItem(IListBoxDrawItemEvent& event) override
  {
    events.push_back("select " + std::to_string(event.itemId()));
    if (reportHighlight) event.setSelectionStateDrawn();
    return true;
  }
  // False makes the list box draw the item again, which shows up as a second draw event after the
  // deselect.
  bool deselectItem(IListBoxDrawItemEvent& event) override
  {
    events.push_back("deselect " + std::to_string(event.itemId()));
    return false;
  }
};

TEST_F(ListBox, OwnerDrawnItemsAreDrawnInFullAndToldOfHighlightChanges)
{
  IListBox list(1000, &frame, &frame, IRectangle(0, 0, 300, 300),
                IListBox::classDefaultStyle | IBaseListBox::drawItem | IBaseListBox::extendedSelect);
  fill(list, 2);
  Painter painter;
  painter.handleEventsFor(&list);
  QWidget* viewport = widgetOf(list).viewport();
  // Draws the whole list, as a grab does.
  auto paint = [&] {
    // Cleared first, so the returned copy holds the events of this one paint only.
    painter.events.clear();
    viewport->grab();
    return painter.events;
  };

  EXPECT_EQ(paint(), (std::vector<std::string>{"draw 0", "draw 1"}));
  list.select(1);
  // The normal drawing first, then the change; the list box inverts.
  EXPECT_EQ(paint(), (std::vector<std::string>{"draw 0", "draw 1", "select 1"}));
  // The change was told in the paint before, so it is not told again; the highlight now comes as a
  // state of the normal drawing. The paints build on each other and must stay in this order.
  EXPECT_EQ(paint(), (std::vector<std::string>{"draw 0", "draw 1 highlighted"}));
  list.deselect(1);
  // The handler leaves the change to the list box, which draws afresh.
  EXPECT_EQ(paint(), (std::vector<std::string>{"draw 0", "deselect 1", "draw 1"}));
  list.select(0);
  list.deselect(0);  // undone before it was drawn: nothing to tell
  EXPECT_EQ(paint(), (std::vector<std::string>{"draw 0", "draw 1"}));
}

TEST_F(ListBox, AHighlightThatNoHandlerDrawsIsShownInverted)
{
  IListBox list(1000, &frame, &frame, IRectangle(0, 0, 300, 300),
                IListBox::classDefaultStyle | IBaseListBox::drawItem | IBaseListBox::extendedSelect);
  fill(list, 2);
  Painter painter;
  painter.drawSelf = false;  // the list box draws the texts itself
  painter.handleEventsFor(&list);
  ioc::ListBoxWidget& widget = widgetOf(list);
  // Samples a pixel three in from the item's right edge at half height, beyond the short text, so
  // it shows the background: white when plain, black when inverted. It hides the helper of the
  // same name outside.
  auto centreOf = [&](const QImage& image, unsigned long index) {
    const QRect rect = widget.itemGeometry(index);
    return QColor(image.pixel(rect.right() - 3, rect.center().y()));
  };
  QImage plain = widget.viewport()->grab().toImage();
  EXPECT_EQ(centreOf(plain, 1), QColor(255, 255, 255));
  list.select(1);
  QImage shown = widget.viewport()->grab().toImage();
  EXPECT_EQ(centreOf(shown, 1), QColor(0, 0, 0));
  EXPECT_EQ(centreOf(shown, 0), QColor(255, 255, 255));

  // A handler that reports the highlight as drawn is not inverted over.
  painter.reportHighlight = true;
  // The highlight has to go and be painted as gone before it is set again. Without the grab in
  // between, the two changes would cancel out before a paint and selectItem would not be called.
  list.deselect(1);
  widget.viewport()->grab();
  list.select(1);
  QImage reported = widget.viewport()->grab().toImage();
  // White although item 1 is highlighted, because the handler reported the highlight as drawn but
  // painted nothing.
  EXPECT_EQ(centreOf(reported, 1), QColor(255, 255, 255));
}

TEST_F(ListBox, AWorkersItemsArriveInOrderBeforeItsNextCall)
{
  IListBox list(1000, &frame, &frame, IRectangle(0, 0, 300, 300));
  std::atomic<bool> done{false};
  // Plain variables shared with the worker: it writes them before it sets done, and this thread
  // reads them only after the join.
  unsigned long seen = 0;
  IString second;
  std::thread worker([&] {
    list.removeAll();
    for (int index = 0; index < 500; ++index) list.addAsLast(std::to_string(index).c_str());
    list.setItemText(1, "one");
    // Must already count all 500 additions made just before it, none of them still on its way.
    seen = list.count();
    second = list.itemText(1);
    done = true;
  });
  // Waiting this way keeps the user-interface thread working while the worker calls the list; a
  // join in its place would block it.
  ASSERT_TRUE(TestInput::waitUntil([&] { return done.load(); }));
  worker.join();
  EXPECT_EQ(seen, 500u);
  EXPECT_EQ(second, "one");
  EXPECT_EQ(list.itemText(499), "499");
}

TEST_F(ListBox, AHundredThousandItemsScrollToTheEnd)
{
  IListBox list(1000, &frame, &frame, IRectangle(0, 0, 300, 300),
                IListBox::classDefaultStyle | IBaseListBox::extendedSelect);
  fill(list, 100000);
  ioc::ListBoxWidget& widget = widgetOf(list);
  // Sets the anchor on item 0, from which Shift+End then extends over the whole list.
  click(list, 0);
  key(list, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_TRUE(list.isSelected(0));
  EXPECT_TRUE(list.isSelected(99999));
  // An item scrolled out of view has an empty rectangle, so these two checks show that the end is
  // in view and the start is not.
  EXPECT_FALSE(widget.itemGeometry(99999).isEmpty());
  EXPECT_TRUE(widget.itemGeometry(0).isEmpty());
  EXPECT_EQ(widget.cursorIndex(), 99999u);
  key(list, Qt::Key_Home);
  EXPECT_EQ(widget.topIndex(), 0u);
  // The search begins at index 1 and so covers every item but the first: Home without Shift has
  // dropped the highlights of the rest.
  EXPECT_EQ(highlights(list).find('X', 1), std::string::npos);
}

}  // namespace
