// The menu templates.
#include "resources/ids.hpp"
#include "resources/resources.hpp"

#include "ioc/IResourceLibrary.hpp"

namespace {

using Item = IMenuItemTemplate;

Item separator()
{
  return {0, "", Item::separatorStyle, Item::disabledAttribute};
}

Item submenu(unsigned long id, const char* label, std::vector<Item> items)
{
  return {id, label, Item::textStyle | Item::submenuStyle, 0, std::move(items)};
}

// The main window's menu bar. A command item is its label, a tab and its
// accelerator hint. The blanks behind some labels, ASCII or full-width
// (U+3000, written as its escape so that it can be counted), are part of
// the labels.
std::vector<Item> mainBar()
{
  return {
      submenu(submenuProcess, "処理(~P)",
              {
                  {cmdFloppy, "ﾌﾛｯﾋﾟｰに合わせる\tCtrl+~A"},
                  {cmdSelectDirs, "ﾃﾞｨﾚｸﾄﾘｰ選択...\tCtrl+~D"},
                  {cmdExtract, "差分抽出\u3000\u3000\u3000\u3000\tCtrl+~S"},
                  {cmdCommit, "ｺﾐｯﾄ    \u3000\u3000\u3000\u3000\tCtrl+~C"},
                  separator(),
                  {cmdCancel, "ｷｬﾝｾﾙ           \tCtrl+~Q"},
                  separator(),
                  {cmdExit, "終了\u3000\u3000\u3000\u3000\u3000\u3000\tCtrl+~X"},
              }),
      submenu(submenuSort, "ｿｰﾄ(~S)",
              {
                  {cmdSortName, "ﾌｧｲﾙ名\u3000\tCtrl+~N"},
                  {cmdSortExt, "拡張子\u3000\tCtrl+~B"},
                  {cmdSortSize, "ﾌｧｲﾙ･ｻｲｽﾞ\tCtrl+~M"},
                  separator(),
                  {cmdSortNone, "ｿｰﾄしない"},  // no accelerator, no hint
              }),
      submenu(submenuOther, "その他(~O)",
              {
                  {cmdShowBytes, "ﾌｧｲﾙｻｲｽﾞを表示\tCtrl+~L"},
                  {cmdOptions, "オプション...\tCtrl+~O"},
                  {sysCmdHelpExtended, "ヘルプ\u3000\u3000\u3000\tCtrl+~H", Item::textStyle | Item::systemCommandStyle},
                  {cmdAbout, "Mirelkanについて\tCtrl+~Z"},
              }),
  };
}

// The pop-up menu of each file list: toggle the copy selection, toggle the
// deletion mark of the highlighted entries.
std::vector<Item> listPopUp()
{
  return {
      {cmdToggleCopy, "ｺﾋﾟｰ選択反転"},
      {cmdToggleDelete, "削除指定反転"},
  };
}

}  // namespace

void registerMenus()
{
  IResourceLibrary::addMenu(menuMainBar, mainBar());
  IResourceLibrary::addMenu(menuListPopUp, listPopUp());
}
