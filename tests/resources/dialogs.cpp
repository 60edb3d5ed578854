// The dialog templates, item by item: the frames of all six, the
// directory-pair dialog, the notebook's dialog and pages, the About box.
#include "resources/ids.hpp"
#include "resources/resources.hpp"

#include "ioc/IResourceLibrary.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using C = IControlTemplate;
using Kind = IControlTemplate::Kind;

// Styles are compared for equality in these tests, so the constants are combined into a control's
// whole style word. One bit too many or too few fails a row.
constexpr unsigned long visible = C::visible;
constexpr unsigned long tabStop = C::tabStop;
constexpr unsigned long group = C::group;

// A missing id fails the running test with that id in the message, yet the caller still gets a
// default template, so no empty optional is read. EXPECT_TRUE is used because the ASSERT macros
// need a function that returns void.
IDialogTemplate dialogOf(unsigned long id)
{
  // Registering on every lookup lets each test run alone and in any order; repeated calls leave
  // the resources as they were.
  registerResources();
  auto dialog = IResourceLibrary::dialog(id);
  EXPECT_TRUE(dialog) << id;
  return dialog.value_or(IDialogTemplate{});
}

// Rows are matched by position, not by id. There is no member for an item's picture, so the About
// box test reads that itself.
struct Expected {
  unsigned long id;
  Kind kind;
  const char* text;
  unsigned long style;
  long x, y, width, height;
};

// A count mismatch ends this function but not the test that called it, so the notebook test still
// goes on to its other pages.
void expectControls(const IDialogTemplate& dialog, const std::vector<Expected>& expected)
{
  // Fatal because the loop indexes the controls by the expected count and would run past the end
  // of a shorter list.
  ASSERT_EQ(dialog.controls.size(), expected.size()) << dialog.id;
  for (std::size_t index = 0; index < expected.size(); ++index) {
    // The index is in the trace because ids alone can't name a row: 65535 occurs several times in
    // one dialog.
    SCOPED_TRACE(testing::Message() << "dialog " << dialog.id << ", item " << index);
    const C& item = dialog.controls[index];
    const Expected& want = expected[index];
    EXPECT_EQ(item.id, want.id);
    EXPECT_EQ(item.kind, want.kind);
    EXPECT_EQ(item.text, want.text);
    EXPECT_EQ(item.style, want.style);
    // One comparison of vectors shows all four numbers when any differs. The extra parentheses
    // keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<long>{item.x, item.y, item.width, item.height}),
              (std::vector<long>{want.x, want.y, want.width, want.height}));
  }
}

TEST(DialogTemplates, TheFramesHaveTheirTitlesPlacesAndSizes)
{
  constexpr unsigned long titled = IDialogTemplate::titleBar | IDialogTemplate::dialogBorder;
  // Only the two dialogs using this set are expected to have these three bits together; the
  // options dialog has none of them, and the pages just the visible one.
  constexpr unsigned long topLevel = visible | C::clipSiblings | C::saveBits;
  struct Frame {
    unsigned long id;
    const char* title;
    unsigned long frameFlags;
    unsigned long style;
    long x, y, width, height;
  };
  const Frame frames[] = {
      {dialogSelectDirs, "ﾃﾞｨﾚｸﾄﾘｰの選択", titled, topLevel, 86, 55, 279, 190},
      {dialogAbout, "Mirelkan について", titled, topLevel, 18, 89, 190, 59},
      {dialogOptions, "Mirelkan ｵﾌﾟｼｮﾝ設定", titled, 0, 155, 125, 248, 149},  // not visible until shown
      {dialogPageExcept, "", 0, visible, 0, 0, 185, 100},
      {dialogPagePriority, "", 0, visible, 0, 0, 185, 100},
      {dialogPageOther, "", 0, visible, 0, 0, 185, 100},
  };
  for (const Frame& frame : frames) {
    SCOPED_TRACE(frame.id);
    const IDialogTemplate dialog = dialogOf(frame.id);
    // The id stored in the template must agree with the id it was looked up by.
    EXPECT_EQ(dialog.id, frame.id);
    EXPECT_EQ(dialog.text, frame.title);
    EXPECT_EQ(dialog.frameFlags, frame.frameFlags);
    // Kept apart from the comparison above so that adding the system menu bit to the expected
    // flags as well would still fail.
    EXPECT_EQ(dialog.frameFlags & IDialogTemplate::systemMenu, 0u);
    EXPECT_EQ(dialog.style, frame.style);
    EXPECT_EQ((std::vector<long>{dialog.x, dialog.y, dialog.width, dialog.height}),
              (std::vector<long>{frame.x, frame.y, frame.width, frame.height}));
  }
}

// The order of the rows is itself under test. The places stack without overlap inside the frame's
// height of 190: search buttons 6 to 20, lists 25 to 145, entry fields 151 to 159, captions 163 to
// 171, prompt 175 to 183.
TEST(DialogTemplates, TheDirectoryPairDialogHoldsItsItemsInTabOrder)
{
  constexpr unsigned long entry = visible | tabStop | C::margin | C::autoScroll;
  constexpr unsigned long button = visible | tabStop;
  expectControls(dialogOf(dialogSelectDirs),
                 {
                     {104, Kind::entryField, "", entry, 9, 151, 99, 8},
                     {105, Kind::entryField, "", entry, 119, 151, 99, 8},
                     {106, Kind::listBox, "", visible, 7, 25, 103, 120},
                     {107, Kind::listBox, "", visible, 117, 25, 103, 120},
                     {108, Kind::pushButton, "ﾃﾞｨﾚｸﾄﾘｰ1の相手を探す", button, 7, 6, 103, 14},
                     {109, Kind::pushButton, "ﾃﾞｨﾚｸﾄﾘｰ2の相手を探す", button, 117, 6, 103, 14},
                     {65535, Kind::staticText, "同期を取る二つのディレクトリーを選択して下さい。", visible | group, 5,
                      175, 200, 8},
                     {65535, Kind::staticText, "ディレクトリー1", visible | group, 12, 163, 91, 8},
                     {65535, Kind::staticText, "ディレクトリー2", visible | group, 121, 163, 83, 8},
                     {1, Kind::pushButton, "OK", button | C::defaultButton, 231, 131, 44, 24},
                     {2, Kind::pushButton, "ｷｬﾝｾﾙ", button, 231, 103, 44, 24},
                 });
}

// Ids need to be distinct only within one dialog: 128 is the notebook in the options dialog and a
// static text on the exception page. In the options dialog the buttons end at 4 + 14 = 18, before
// the notebook starts at 20, and the notebook's 2 + 246 fills the frame's width of 248.
TEST(DialogTemplates, TheOptionNotebookAndItsPagesHoldTheirControls)
{
  constexpr unsigned long button = visible | tabStop;
  constexpr unsigned long check = visible | tabStop | C::autoCheckBox;
  // The tab stop is left out here because only the first radio button of each pair adds it, 122
  // and 124, which gives each pair a single stop.
  constexpr unsigned long radio = visible | C::autoRadioButton;
  expectControls(
      dialogOf(dialogOptions),
      {
          {1, Kind::pushButton, "保管", button | C::defaultButton, 155, 4, 40, 14},
          {2, Kind::pushButton, "ｷｬﾝｾﾙ", button, 202, 4, 40, 14},
          {128, Kind::notebook, "", button | group | C::backPagesBottomRight | C::majorTabRight, 2, 20, 246, 127},
      });
  // The kind can't be told from the id: 128 to 130 are static texts, but 131 is a check box.
  expectControls(dialogOf(dialogPageExcept),
                 {
                     {1026, Kind::staticText, "除外ﾌｧｲﾙ", visible | group, 5, 88, 59, 8},
                     {110, Kind::multiLineEdit, "",
                      visible | tabStop | C::border | C::wordWrap | C::verticalScroll | C::horizontalBar, 4, 4, 81, 82},
                     {128, Kind::staticText, "除外時に", visible, 89, 72, 42, 8},
                     {114, Kind::checkBox, "大文字、小文字を無視", check, 89, 61, 90, 10},
                     {129, Kind::staticText, "除外されたファイルを", visible, 89, 48, 88, 8},
                     {112, Kind::checkBox, "非選択で表示", check, 89, 38, 67, 11},
                     {130, Kind::staticText, "除外されたﾃﾞｨﾚｸﾄﾘｰを", visible, 89, 24, 85, 8},
                     {131, Kind::checkBox, "検索しない", check, 89, 15, 94, 10},
                 });
  // Each group box comes before its two radio buttons and carries the group bit that starts their
  // group. The places nest accordingly: the first box spans 46 to 83 and holds buttons at 61 and
  // 50, the second spans 6 to 43 and holds those at 23 and 12.
  expectControls(dialogOf(dialogPagePriority),
                 {
                     {121, Kind::checkBox, "ﾃﾞｨﾚｸﾄﾘｰ1（左側）を優先する", check | group, 5, 86, 137, 10},
                     {65535, Kind::groupBox, "優先ﾃﾞｨﾚｸﾄﾘｰのﾌｧｲﾙが古かったら", visible | group, 4, 46, 142, 37},
                     {122, Kind::radioButton, "優先ﾃﾞｨﾚｸﾄﾘｰを優先", radio | tabStop, 8, 61, 134, 10},
                     {123, Kind::radioButton, "新しいﾌｧｲﾙを復元", radio, 8, 50, 134, 10},
                     {65535, Kind::groupBox, "優先ﾃﾞｨﾚｸﾄﾘｰのﾌｧｲﾙが削除されたら", visible | group, 4, 6, 142, 37},
                     {124, Kind::radioButton, "削除を反映", radio | tabStop, 9, 23, 134, 10},
                     {125, Kind::radioButton, "ﾌｧｲﾙを復元", radio, 9, 12, 134, 10},
                 });
  // The order follows the places from y 77 down to 15, not the ids: 115 comes after 117.
  expectControls(dialogOf(dialogPageOther),
                 {
                     {111, Kind::checkBox, "ｻﾌﾞﾃﾞｨﾚｸﾄﾘｰを検索しない", check, 6, 77, 138, 10},
                     {113, Kind::checkBox, "降順でｿｰﾄする", check, 6, 65, 63, 10},
                     {117, Kind::checkBox, "ｻﾌﾞﾃﾞｨﾚｸﾄﾘｰで分類して表示", check, 6, 53, 143, 10},
                     {115, Kind::checkBox, "足りないﾃﾞｨﾚｸﾄﾘ-を自動的に作成", check, 6, 40, 143, 10},
                     {118, Kind::checkBox, "ｻﾌﾞﾃﾞｨﾚｸﾄﾘｰ作成時に拡張属性をｺﾋﾟｰ", check, 6, 27, 144, 10},
                     {119, Kind::checkBox, "ﾍﾟｱ情報を保管する", check, 6, 15, 144, 10},
                 });
}

// Items are read one by one here because the icon's picture id has to be checked too, which the
// shared row comparison leaves out.
TEST(DialogTemplates, TheAboutBoxShowsPointer1107ItsNameAndOneButtonThatIsNotTheDefault)
{
  const IDialogTemplate about = dialogOf(dialogAbout);
  // Fatal, since the items at 0, 1 and 2 are indexed below.
  ASSERT_EQ(about.controls.size(), 3u);
  const C& icon = about.controls[0];
  EXPECT_EQ(icon.kind, Kind::icon);
  EXPECT_EQ(icon.id, 116u);
  EXPECT_EQ(icon.picture, 1107u);
  EXPECT_EQ((std::vector<long>{icon.x, icon.y, icon.width, icon.height}), (std::vector<long>{10, 31, 42, 52}));
  // The icon item holds only the number of its picture, so this makes sure that a pointer is
  // registered under it.
  EXPECT_TRUE(IResourceLibrary::pointer(1107));
  const C& name = about.controls[1];
  EXPECT_EQ(name.id, 105u);
  EXPECT_EQ(name.kind, Kind::staticText);
  // Only the program's name is required, so the rest of the text may change without failing here.
  EXPECT_NE(name.text.find("Mirelkan"), std::string::npos);
  EXPECT_EQ((std::vector<long>{name.x, name.y, name.width, name.height}), (std::vector<long>{35, 43, 147, 8}));
  const C& ok = about.controls[2];
  EXPECT_EQ(ok.id, 1u);
  EXPECT_EQ(ok.text, "了解");
  // Equality rules out the default button bit, which the item with id 1 has in the other two
  // dialogs with buttons.
  EXPECT_EQ(ok.style, visible | tabStop);
}

}  // namespace
