// The string tables: the status line's texts, the buttons' fly-over texts
// and the option notebook's tab texts.
#include "resources/ids.hpp"
#include "resources/resources.hpp"

#include "ioc/IResourceLibrary.hpp"

#include <gtest/gtest.h>

namespace {

TEST(StringTable, HoldsEachTextAsGiven)
{
  registerResources();
  struct Expected {
    unsigned long id;
    const char* text;
  };
  const Expected texts[] = {
      {2100, "ディレクトリーを二つ選択して下さい。"},
      {2107, "ソートしています"},
      {2108, "ソートが終わりました"},
      // Fly-over texts (button id + 5000); the dash is an ASCII hyphen.
      {7001, "ﾌﾛｯﾋﾟ-にあわせる"},
      {7002, "ﾃﾞｨﾚｸﾄﾘ-選択"},
      {7003, "差分抽出"},
      {7004, "ｺﾐｯﾄ"},
      {7017, "ｷｬﾝｾﾙ"},
      // Long texts in the status line (button id + 10000).
      {12001, "ﾌﾛｯﾋﾟ-と同期をとります"},
      {12002, "同期させるﾃﾞｨﾚｸﾄﾘ-の組み合わせを選択してください"},
      {12003, "ｺﾋﾟｰされるべきﾌｧｲﾙを抽出します"},
      {12004, "ﾌｧｲﾙを双方向でｺﾋﾟｰし、最新の状態に同期させます"},
      {12017, "時間のかかるｱｸｼｮﾝをｷｬﾝｾﾙできます"},
      // The option notebook's tabs.
      {2109, "除外"},
      {2110, "優先"},
      {2111, "その他"},
  };
  for (const Expected& expected : texts) {
    SCOPED_TRACE(expected.id);
    EXPECT_EQ(IResourceLibrary::loadString(expected.id), IString(expected.text));
  }
  EXPECT_EQ(IResourceLibrary::loadString(stringSelectTwoDirs), IString(texts[0].text));
  EXPECT_EQ(IResourceLibrary::loadString(cmdCancel + stringLongTextOffset), IString(texts[12].text));
}

// Ids that the tables leave without a text: ids next to those of the
// buttons and of the tutorial's texts.
TEST(StringTable, AnIdWithoutTextGivesTheEmptyString)
{
  registerResources();
  for (unsigned long id : {7005ul, 7000ul, 12005ul, 12018ul, 0ul, 322ul, 1000ul})
    EXPECT_EQ(IResourceLibrary::loadString(id), IString()) << id;
}

}  // namespace
