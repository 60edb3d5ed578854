// The controls of a dialog: entry fields (byte limit, selection, edit
// events), the single-selection list with its cursor and Enter, check boxes
// and radio pairs with their selection events, and the multi-line edit.
#include "DialogTestTemplates.hpp"
#include "IocTest.hpp"

#include "ioc/ICheckBox.hpp"
#include "ioc/IControlEvent.hpp"
#include "ioc/IEditHandler.hpp"
#include "ioc/IEntryField.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IListBox.hpp"
#include "ioc/IMultiLineEdit.hpp"
#include "ioc/IRadioButton.hpp"
#include "ioc/ISelectHandler.hpp"

#include <string>
#include <vector>

namespace {

using namespace dialogtest;

struct Notice {
  char what;  // 'e' enter, 's' selected, 'c' edit (a change)
  unsigned long controlId;
  IWindow* control;
  IWindow* window;
  bool operator==(const Notice&) const = default;
};

// Records the notifications it hears, and what the control held then.
class Listener : public ISelectHandler, public IEditHandler {
public:
  std::vector<Notice> notices;
  std::vector<std::string> texts;  // of the control, at each edit event
  std::vector<bool> states;        // of the setting button, at each selected event

  void attach(IWindow* window)
  {
    ISelectHandler::handleEventsFor(window);
    IEditHandler::handleEventsFor(window);
  }

protected:
  bool enter(IControlEvent& event) override { return note('e', event); }
  bool selected(IControlEvent& event) override
  {
    if (auto* button = dynamic_cast<ISettingButton*>(event.controlWindow())) states.push_back(button->isSelected());
    return note('s', event);
  }
  bool edit(IControlEvent& event) override
  {
    if (auto* control = dynamic_cast<ITextControl*>(event.controlWindow()))
      texts.push_back(control->text().stdString());
    return note('c', event);
  }

private:
  bool note(char what, IControlEvent& event)
  {
    notices.push_back({what, event.controlId(), event.controlWindow(), event.window()});
    return true;
  }
};

class DialogControls : public IocTest {
protected:
  void SetUp() override
  {
    IocTest::SetUp();
    plain.show();
    settings.show();
  }

  // On a setting button's box, which takes the click.
  static QPoint middle(const IWindow& window) { return QPoint(6, TestInput::geometry(window).height() / 2); }

  // The templates before the dialogs made from them.
  bool registered = (registerTemplates(), true);
  IFrameWindow plain{IResourceId(plainDialog), nullptr};
  IFrameWindow settings{IResourceId(settingsDialog), nullptr};
};

TEST_F(DialogControls, AnEntryFieldHoldsAtMostItsLimitInBytesAndNeverHalfACharacter)
{
  IEntryField field(entryId, &plain);
  EXPECT_EQ(field.limit(), 32u);
  TestInput::typeText(field, QString(40, QLatin1Char('a')));
  EXPECT_EQ(field.text().length(), 32u);

  field.setLimit(261);
  const std::string kanji300 = [] {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "表";
    return text;
  }();
  struct Case {
    std::string given;
    std::size_t kept;
  };
  const Case cases[] = {
      {kanji300, 261},        // 87 whole characters exactly
      {"a" + kanji300, 259},  // 1 + 86 * 3: the 87th would be cut
      {"C:\\WORK", 7},
      {"", 0},
  };
  for (const Case& one : cases) {
    field.setText(one.given.c_str());
    EXPECT_EQ(field.text().stdString(), one.given.substr(0, one.kept));
  }
  field.setText(std::string(260, 'x').c_str());
  TestInput::typeText(field, QStringLiteral("表"));  // 3 bytes would make 263
  TestInput::typeText(field, QStringLiteral("y"));
  EXPECT_EQ(field.text().stdString(), std::string(260, 'x') + "y");
  field.setLimit(4);
  EXPECT_EQ(field.text().stdString(), "xxxx");
}

// What the user types replaces everything behind a leading "C:\".
TEST_F(DialogControls, SelectRangeCountsBytesFromZeroAndTypingReplacesIt)
{
  IEntryField field(entryId, &plain);
  field.setLimit(261);
  field.setText("C:\\作業\\SUB");
  const unsigned long length = field.text().length();
  field.selectRange(IRange(3, length));
  EXPECT_EQ(field.selectedRange(), IRange(3, length));
  field.selectRange(IRange(4, 99));  // inside 作: from its start, up to the end
  EXPECT_EQ(field.selectedRange(), IRange(3, length));
  field.selectRange(IRange(3, length));
  TestInput::typeText(field, QStringLiteral("TMP"));
  EXPECT_EQ(field.text(), "C:\\TMP");
  EXPECT_EQ(field.selectedRange(), IRange(6, 6));
}

TEST_F(DialogControls, EveryChangeOfAnEntryFieldIsAnEditEventForTheDialog)
{
  IEntryField field(entryId, &plain);
  Listener listener;
  listener.attach(&plain);
  field.setText("C:");
  TestInput::typeText(field, QStringLiteral("\\a"));
  const Notice edit{'c', entryId, &field, &plain};
  EXPECT_EQ(listener.notices, (std::vector<Notice>{edit, edit, edit}));
  EXPECT_EQ(listener.texts, (std::vector<std::string>{"C:", "C:\\", "C:\\a"}));
}

// A single-selection list of texts: a click highlights one item alone; the
// cursor walks the highlighted item; Enter and a double click tell the
// dialog, an entry field's change is no Enter.
TEST_F(DialogControls, TheDialogsListSelectsOneItemWhoseCursorAndEnterReachTheDialog)
{
  IListBox list(listId, &plain);
  Listener listener;
  listener.attach(&plain);
  IListBox::Cursor cursor(list);
  EXPECT_FALSE(cursor.setToFirst());
  EXPECT_EQ(list.elementAt(cursor), "");

  list.addAsLast("..").addAsLast("SUB").addAsLast("[C]");
  TestInput::click(list, TestInput::itemRect(list, 1).center());
  TestInput::click(list, TestInput::itemRect(list, 2).center());
  EXPECT_FALSE(list.isSelected(1));
  ASSERT_TRUE(cursor.setToFirst());
  EXPECT_EQ(cursor.asIndex(), 2u);
  EXPECT_EQ(list.elementAt(cursor), "[C]");
  EXPECT_FALSE(cursor.setToNext());
  EXPECT_FALSE(cursor.isValid());
  IListBox::Cursor all(list, IListBox::Cursor::allItems);
  ASSERT_TRUE(all.setToFirst());
  ASSERT_TRUE(all.setToNext());
  EXPECT_EQ(list.elementAt(all), "SUB");
  EXPECT_TRUE(listener.notices.empty()) << "a click only selects";

  TestInput::click(list, TestInput::itemRect(list, 0).center());
  TestInput::doubleClick(list, TestInput::itemRect(list, 0).center());
  TestInput::pressKey(list, Qt::Key_Return);
  IEntryField field(entryId, &plain);
  field.setText("C:\\");
  const Notice enter{'e', listId, &list, &plain};
  EXPECT_EQ(listener.notices, (std::vector<Notice>{enter, enter, {'c', entryId, &field, &plain}}));
}

TEST_F(DialogControls, ClickedCheckBoxesAndRadioButtonsTellTheDialogAfterTheirStateChanged)
{
  ICheckBox check(checkId, &settings);
  IRadioButton a1(radioA1, &settings), a2(radioA2, &settings), b1(radioB1, &settings), b2(radioB2, &settings);
  Listener listener;
  listener.attach(&settings);

  // The program's own changes are silent.
  check.select();
  a1.select();
  b2.select();
  EXPECT_TRUE(listener.notices.empty());
  EXPECT_TRUE(check.isSelected());

  TestInput::click(check, middle(check));
  TestInput::click(a2, middle(a2));
  TestInput::click(a2, middle(a2));  // stays set
  EXPECT_EQ(listener.notices,
            (std::vector<Notice>{
                {'s', checkId, &check, &settings}, {'s', radioA2, &a2, &settings}, {'s', radioA2, &a2, &settings}}));
  EXPECT_EQ(listener.states, (std::vector<bool>{false, true, true}));
  // Each pair is a group of its own.
  const std::vector<bool> setNow{a1.isSelected(), a2.isSelected(), b1.isSelected(), b2.isSelected()};
  EXPECT_EQ(setNow, (std::vector<bool>{false, true, false, true}));

  // The program may leave a pair with none set; disabling keeps the state.
  b2.deselect();
  EXPECT_FALSE(b1.isSelected() || b2.isSelected());
  a2.disable();
  TestInput::click(a1, middle(a1));
  a1.disable();
  EXPECT_TRUE(a1.isSelected());
  EXPECT_FALSE(a2.isSelected());
  a1.enable();
  a2.enable();
  EXPECT_TRUE(a1.isSelected());
  EXPECT_TRUE(a1.isEnabled() && a2.isEnabled());
}

TEST_F(DialogControls, AMultiLineEditHoldsLinesSeparatedByLineFeeds)
{
  IMultiLineEdit edit(editId, &settings);
  Listener listener;
  listener.attach(&settings);
  struct Case {
    const char* given;
    const char* read;
  };
  const Case cases[] = {
      {"*.BAK\n*.TMP", "*.BAK\n*.TMP"},
      {"*.BAK\r\n*.TMP", "*.BAK\r\n*.TMP"},  // as set, while the user has not changed it
      {"", ""},
      {"長いパターンの名前が折り返されても一行のまま.TXT", "長いパターンの名前が折り返されても一行のまま.TXT"},
  };
  for (const Case& one : cases) {
    edit.setText(one.given);
    EXPECT_EQ(edit.text().stdString(), one.read);
  }
  edit.setText("*.BAK\r");
  TestInput::pressKey(edit, Qt::Key_End, Qt::ControlModifier);
  TestInput::typeText(edit, QStringLiteral("\n*.TMP"));
  // Changed by the user: the carriage return is a line break like the others.
  EXPECT_EQ(edit.text().stdString(), "*.BAK\n\n*.TMP");
  ASSERT_FALSE(listener.notices.empty());
  EXPECT_EQ(listener.notices.back(), (Notice{'c', editId, &edit, &settings}));
}

}  // namespace
