// The dialog templates: the directory-pair dialog, the About box, and the
// option notebook's dialog window with its three pages. Positions and sizes
// are in dialog units, from the lower left corner; the controls come in the
// order in which the Tab key visits them.
#include "resources/ids.hpp"
#include "resources/resources.hpp"

#include "ioc/IResourceLibrary.hpp"

#include <initializer_list>
#include <utility>

namespace {

using Kind = IControlTemplate::Kind;
using C = IControlTemplate;

constexpr unsigned long visible = C::visible;
constexpr unsigned long tabStop = C::tabStop;
constexpr unsigned long group = C::group;

// A dialog window with a title bar and a dialog border, without a system
// menu; the two top-level dialogs also clip their siblings and save the
// screen below them.
constexpr unsigned long titledFrame = IDialogTemplate::titleBar | IDialogTemplate::dialogBorder;
constexpr unsigned long topLevelStyle = visible | C::clipSiblings | C::saveBits;

struct Item {
  unsigned long id;
  Kind kind;
  const char* text;
  unsigned long style;
  long x, y, width, height;
  unsigned long picture = 0;
};

IDialogTemplate dialog(unsigned long id, const char* title, unsigned long frameFlags, unsigned long style, long x,
                       long y, long width, long height, std::initializer_list<Item> items)
{
  IDialogTemplate made;
  made.id = id;
  made.text = title;
  made.frameFlags = frameFlags;
  made.style = style;
  made.x = x;
  made.y = y;
  made.width = width;
  made.height = height;
  for (const Item& item : items) {
    IControlTemplate control;
    control.id = item.id;
    control.kind = item.kind;
    control.text = item.text;
    control.style = item.style;
    control.x = item.x;
    control.y = item.y;
    control.width = item.width;
    control.height = item.height;
    control.picture = item.picture;
    made.controls.push_back(control);
  }
  return made;
}

// The directory-pair dialog: an entry field and a list of sub-directories
// and drives for each side, a partner-search button below each list, and
// OK and Cancel at the right.
IDialogTemplate selectDirs()
{
  constexpr unsigned long entry = visible | tabStop | C::margin | C::autoScroll;
  constexpr unsigned long list = visible;  // single selection, no horizontal scroll bar, no tab stop
  constexpr unsigned long text = visible | group;
  return dialog(
      dialogSelectDirs, "ﾃﾞｨﾚｸﾄﾘｰの選択", titledFrame, topLevelStyle, 86, 55, 279, 190,
      {
          {controlEntryDir1, Kind::entryField, "", entry, 9, 151, 99, 8},
          {controlEntryDir2, Kind::entryField, "", entry, 119, 151, 99, 8},
          {controlListDir1, Kind::listBox, "", list, 7, 25, 103, 120},
          {controlListDir2, Kind::listBox, "", list, 117, 25, 103, 120},
          {controlPartnerOf1, Kind::pushButton, "ﾃﾞｨﾚｸﾄﾘｰ1の相手を探す", visible | tabStop, 7, 6, 103, 14},
          {controlPartnerOf2, Kind::pushButton, "ﾃﾞｨﾚｸﾄﾘｰ2の相手を探す", visible | tabStop, 117, 6, 103, 14},
          {controlStatic, Kind::staticText, "同期を取る二つのディレクトリーを選択して下さい。", text, 5, 175, 200, 8},
          {controlStatic, Kind::staticText, "ディレクトリー1", text, 12, 163, 91, 8},
          {controlStatic, Kind::staticText, "ディレクトリー2", text, 121, 163, 83, 8},
          {controlOk, Kind::pushButton, "OK", visible | tabStop | C::defaultButton, 231, 131, 44, 24},
          {controlCancel, Kind::pushButton, "ｷｬﾝｾﾙ", visible | tabStop, 231, 103, 44, 24},
      });
}

// The About box: the program's picture, its name and version, and one
// button, which is not the default button.
IDialogTemplate about()
{
  return dialog(
      dialogAbout, "Mirelkan について", titledFrame, topLevelStyle, 18, 89, 190, 59,
      {
          {controlAboutIcon, Kind::icon, "", visible, 10, 31, 42, 52, pointerAbout},
          {controlAboutText, Kind::staticText, "Mirelkan for Linux Version 1.0", visible | group, 35, 43, 147, 8},
          {controlOk, Kind::pushButton, "了解", visible | tabStop, 146, 2, 40, 14},
      });
}

// The option notebook's dialog window: the notebook, and "保管" (save) and
// "ｷｬﾝｾﾙ" below it. Not visible until it is shown.
IDialogTemplate options()
{
  constexpr unsigned long notebook =
      visible | group | tabStop | C::backPagesBottomRight | C::majorTabRight | C::squareTabs | C::solidBinding;
  return dialog(dialogOptions, "Mirelkan ｵﾌﾟｼｮﾝ設定", titledFrame, 0, 155, 125, 248, 149,
                {
                    {controlOk, Kind::pushButton, "保管", visible | tabStop | C::defaultButton, 155, 4, 40, 14},
                    {controlCancel, Kind::pushButton, "ｷｬﾝｾﾙ", visible | tabStop, 202, 4, 40, 14},
                    {controlNotebook, Kind::notebook, "", notebook, 2, 20, 246, 127},
                });
}

constexpr unsigned long checkBox = visible | tabStop | C::autoCheckBox;

// The exclusion page: the patterns, one per line, and three check boxes
// each under a line that says what it is about.
IDialogTemplate exceptPage()
{
  constexpr unsigned long edit = visible | tabStop | C::border | C::wordWrap | C::verticalScroll | C::horizontalBar;
  return dialog(dialogPageExcept, "", 0, visible, 0, 0, 185, 100,
                {
                    {controlExceptTitle, Kind::staticText, "除外ﾌｧｲﾙ", visible | group, 5, 88, 59, 8},
                    {controlExceptEdit, Kind::multiLineEdit, "", edit, 4, 4, 81, 82},
                    {controlWhenExcepting, Kind::staticText, "除外時に", visible, 89, 72, 42, 8},
                    {controlIgnoreCase, Kind::checkBox, "大文字、小文字を無視", checkBox, 89, 61, 90, 10},
                    {controlExceptedFiles, Kind::staticText, "除外されたファイルを", visible, 89, 48, 88, 8},
                    {controlExceptDisp, Kind::checkBox, "非選択で表示", checkBox, 89, 38, 67, 11},
                    {controlExceptedDirs, Kind::staticText, "除外されたﾃﾞｨﾚｸﾄﾘｰを", visible, 89, 24, 85, 8},
                    {controlIgnoreExceptedSubDir, Kind::checkBox, "検索しない", checkBox, 89, 15, 94, 10},
                });
}

// The priority page: the priority check box, and two boxes with a pair of
// radio buttons each: what wins when the preferred directory's file is
// older, and when it has been deleted.
IDialogTemplate priorityPage()
{
  constexpr unsigned long radio = visible | C::autoRadioButton;
  return dialog(
      dialogPagePriority, "", 0, visible, 0, 0, 185, 100,
      {
          {controlPreference, Kind::checkBox, "ﾃﾞｨﾚｸﾄﾘｰ1（左側）を優先する", checkBox | group, 5, 86, 137, 10},
          {controlStatic, Kind::groupBox, "優先ﾃﾞｨﾚｸﾄﾘｰのﾌｧｲﾙが古かったら", visible | group, 4, 46, 142, 37},
          {controlPrefOldCopy, Kind::radioButton, "優先ﾃﾞｨﾚｸﾄﾘｰを優先", radio | tabStop, 8, 61, 134, 10},
          {controlPrefOldRestore, Kind::radioButton, "新しいﾌｧｲﾙを復元", radio, 8, 50, 134, 10},
          {controlStatic, Kind::groupBox, "優先ﾃﾞｨﾚｸﾄﾘｰのﾌｧｲﾙが削除されたら", visible | group, 4, 6, 142, 37},
          {controlPrefDelDel, Kind::radioButton, "削除を反映", radio | tabStop, 9, 23, 134, 10},
          {controlPrefDelRestore, Kind::radioButton, "ﾌｧｲﾙを復元", radio, 9, 12, 134, 10},
      });
}

// The page of the other options: six check boxes.
IDialogTemplate otherPage()
{
  return dialog(
      dialogPageOther, "", 0, visible, 0, 0, 185, 100,
      {
          {controlNotSubDir, Kind::checkBox, "ｻﾌﾞﾃﾞｨﾚｸﾄﾘｰを検索しない", checkBox, 6, 77, 138, 10},
          {controlDecending, Kind::checkBox, "降順でｿｰﾄする", checkBox, 6, 65, 63, 10},
          {controlDispBySubDir, Kind::checkBox, "ｻﾌﾞﾃﾞｨﾚｸﾄﾘｰで分類して表示", checkBox, 6, 53, 143, 10},
          {controlAutoMakeDir, Kind::checkBox, "足りないﾃﾞｨﾚｸﾄﾘ-を自動的に作成", checkBox, 6, 40, 143, 10},
          {controlCopySubDirEA, Kind::checkBox, "ｻﾌﾞﾃﾞｨﾚｸﾄﾘｰ作成時に拡張属性をｺﾋﾟｰ", checkBox, 6, 27, 144, 10},
          {controlMakePareFile, Kind::checkBox, "ﾍﾟｱ情報を保管する", checkBox, 6, 15, 144, 10},
      });
}

}  // namespace

void registerDialogs()
{
  for (IDialogTemplate made : {selectDirs(), about(), options(), exceptPage(), priorityPage(), otherPage()}) {
    IResourceLibrary::addDialog(std::move(made));
  }
}
