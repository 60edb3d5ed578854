// Menu bar 1001 item by item: ids, styles, attributes and the exact bytes of
// every label, its trailing blanks, tab and hint; and the lists' pop-up menu.
#include "resources/ids.hpp"
#include "resources/resources.hpp"

#include "ioc/IResourceLibrary.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Item = IMenuItemTemplate;

constexpr unsigned long text = Item::textStyle;
constexpr unsigned long submenu = Item::textStyle | Item::submenuStyle;
constexpr unsigned long separator = Item::separatorStyle;
constexpr unsigned long systemCommand = Item::textStyle | Item::systemCommandStyle;

// One row of the expected menu: the label is its base text followed by
// `asciiBlanks` blanks and then `fullWidthBlanks` U+3000, then a tab and the
// hint when there is one.
struct Row {
  const char* path;  // "1" a submenu, "1.3" its third item
  unsigned long id;
  unsigned long style;
  const char* base;
  int asciiBlanks;
  int fullWidthBlanks;
  const char* hint;
};

const Row expectedBar[] = {
    {"1", 2000, submenu, "処理(~P)", 0, 0, nullptr},
    {"1.1", 2001, text, "ﾌﾛｯﾋﾟｰに合わせる", 0, 0, "Ctrl+~A"},
    {"1.2", 2002, text, "ﾃﾞｨﾚｸﾄﾘｰ選択...", 0, 0, "Ctrl+~D"},
    {"1.3", 2003, text, "差分抽出", 0, 4, "Ctrl+~S"},
    {"1.4", 2004, text, "ｺﾐｯﾄ", 4, 4, "Ctrl+~C"},
    {"1.5", 0, separator, "", 0, 0, nullptr},
    {"1.6", 2017, text, "ｷｬﾝｾﾙ", 11, 0, "Ctrl+~Q"},
    {"1.7", 0, separator, "", 0, 0, nullptr},
    {"1.8", 2007, text, "終了", 0, 6, "Ctrl+~X"},
    {"2", 2008, submenu, "ｿｰﾄ(~S)", 0, 0, nullptr},
    {"2.1", 2009, text, "ﾌｧｲﾙ名", 0, 1, "Ctrl+~N"},
    {"2.2", 2010, text, "拡張子", 0, 1, "Ctrl+~B"},
    {"2.3", 2011, text, "ﾌｧｲﾙ･ｻｲｽﾞ", 0, 0, "Ctrl+~M"},
    {"2.4", 0, separator, "", 0, 0, nullptr},
    {"2.5", 2019, text, "ｿｰﾄしない", 0, 0, nullptr},
    {"3", 2012, submenu, "その他(~O)", 0, 0, nullptr},
    {"3.1", 2016, text, "ﾌｧｲﾙｻｲｽﾞを表示", 0, 0, "Ctrl+~L"},
    {"3.2", 2013, text, "オプション...", 0, 0, "Ctrl+~O"},
    {"3.3", 32788, systemCommand, "ヘルプ", 0, 3, "Ctrl+~H"},
    {"3.4", 2006, text, "Mirelkanについて", 0, 0, "Ctrl+~Z"},
};

constexpr std::string_view fullWidthBlank = "\xE3\x80\x80";  // U+3000

std::string expectedText(const Row& row)
{
  std::string label = row.base;
  label.append(static_cast<std::size_t>(row.asciiBlanks), ' ');
  for (int i = 0; i < row.fullWidthBlanks; ++i) label += fullWidthBlank;
  if (row.hint) label += std::string("\t") + row.hint;
  return label;
}

// The blanks of either kind at the end of a label (the text before the
// tab): how many ASCII ones and how many full-width ones.
std::pair<int, int> trailingBlanks(std::string_view text)
{
  std::string_view label = text.substr(0, text.find('\t'));
  int ascii = 0;
  int fullWidth = 0;
  for (;;) {
    if (label.ends_with(' ')) {
      ++ascii;
      label.remove_suffix(1);
      continue;
    }
    if (!label.ends_with(fullWidthBlank)) return {ascii, fullWidth};
    ++fullWidth;
    label.remove_suffix(fullWidthBlank.size());
  }
}

// The menu as rows in the order of the table: each submenu, then its items.
struct Flat {
  std::string path;
  const Item* item;
};

std::vector<Flat> flatten(const std::vector<Item>& bar)
{
  std::vector<Flat> rows;
  for (std::size_t i = 0; i < bar.size(); ++i) {
    const std::string top = std::to_string(i + 1);
    rows.push_back({top, &bar[i]});
    for (std::size_t j = 0; j < bar[i].items.size(); ++j)
      rows.push_back({top + "." + std::to_string(j + 1), &bar[i].items[j]});
  }
  return rows;
}

TEST(MenuBar, EveryItemIsAsTheTableGivesItByteForByte)
{
  registerResources();
  const auto bar = IResourceLibrary::menu(menuMainBar);
  ASSERT_TRUE(bar);
  const std::vector<Flat> rows = flatten(*bar);
  ASSERT_EQ(rows.size(), std::size(expectedBar));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& want = expectedBar[i];
    const Item& item = *rows[i].item;
    SCOPED_TRACE(want.path);
    EXPECT_EQ(rows[i].path, want.path);
    EXPECT_EQ(item.id, want.id);
    EXPECT_EQ(item.style, want.style);
    EXPECT_EQ(item.text, expectedText(want));
    // The same once more as counts, which say at a glance what is wrong.
    EXPECT_EQ(trailingBlanks(item.text), std::make_pair(want.asciiBlanks, want.fullWidthBlanks));
    // Separators are disabled and nothing else is; nothing starts checked.
    EXPECT_EQ(item.attribute, want.style == separator ? Item::disabledAttribute : 0ul);
    if (want.style != submenu) {
      EXPECT_TRUE(item.items.empty());
    }
  }
}

TEST(MenuBar, EachCommandIsOnItOnceAndTheListCommandsAreNot)
{
  registerResources();
  const auto bar = *IResourceLibrary::menu(menuMainBar);
  std::vector<unsigned long> ids;
  for (const Flat& row : flatten(bar))
    if (row.item->style == text) ids.push_back(row.item->id);
  const std::vector<unsigned long> commands = {cmdFloppy,    cmdSelectDirs, cmdExtract, cmdCommit,   cmdCancel,
                                               cmdExit,      cmdSortName,   cmdSortExt, cmdSortSize, cmdSortNone,
                                               cmdShowBytes, cmdOptions,    cmdAbout};
  EXPECT_EQ(ids, commands);
}

TEST(PopUpMenu, TogglesCopyAndDeletion)
{
  registerResources();
  const auto popUp = IResourceLibrary::menu(menuListPopUp);
  ASSERT_TRUE(popUp);
  const std::vector<Item> expected = {{cmdToggleCopy, "ｺﾋﾟｰ選択反転"}, {cmdToggleDelete, "削除指定反転"}};
  EXPECT_EQ(*popUp, expected);
}

}  // namespace
