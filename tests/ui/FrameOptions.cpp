// The options: what each profile key does to both chains' flag words, the
// exclusion list, the sort key, the size column and the check marks.
#include "FrameFixture.hpp"

#include "ioc/IMenuBar.hpp"
#include "resources/ids.hpp"
#include "ui/MirelkanCanvas.hpp"
#include "ui/MirelkanView.hpp"

#include <optional>

namespace {

class FrameOptions : public FrameTest {};

MirelkanCanvas& leftOf(MirelkanFrame& frame)
{
  return *frame.view1->list;
}

MirelkanCanvas& rightOf(MirelkanFrame& frame)
{
  return *frame.view2->list;
}

// The sort items that carry a check mark, in menu order.
std::vector<unsigned long> checkedSortItems(MirelkanFrame& frame)
{
  std::vector<unsigned long> checked;
  // The fixed order of this list decides the order of the result, so callers can compare it with a
  // plain vector. More than one checked item would show as a longer result.
  for (unsigned long item : {cmdSortName, cmdSortExt, cmdSortSize, cmdSortNone}) {
    if (frame.menuBar->isItemChecked(item)) checked.push_back(item);
  }
  return checked;
}

// One profile text and the whole flag word it must give on each side. Comparing whole words also
// catches an option that sets or clears a bit belonging to another one.
struct FlagCase {
  std::optional<std::string> profile;  // none: no profile file at all
  ULONG left;
  ULONG right;
};

TEST_F(FrameOptions, EachKeyGivesItsBitOnBothChains)
{
  // Without any key the word is 0x0081. ExceptDisp=YES clears 0x0001 and MakePareFile=NO clears
  // 0x0080; the other options add a bit when they are YES. Preference is the one that differs by
  // side: 0x0100 on the left, 0x0200 on the right. In the last row every option is YES, so only
  // 0x0001 is missing from the bits seen above it: 0x1DFE and 0x1EFE, apart by the two Preference
  // bits.
  const FlagCase cases[] = {
      {std::nullopt, 0x0081, 0x0081},
      {"[Mirelkan]\n", 0x0081, 0x0081},
      {"[Mirelkan]\nNotSubDir=YES\n", 0x0089, 0x0089},
      {"[Mirelkan]\nExceptDisp=YES\n", 0x0080, 0x0080},
      {"[Mirelkan]\nExceptDisp=yes\n", 0x0081, 0x0081},
      {"[Mirelkan]\nDecending=YES\n", 0x0085, 0x0085},
      {"[Mirelkan]\nIgnoreCase=YES\n", 0x0083, 0x0083},
      {"[Mirelkan]\nIgnoreExceptedSubDir=YES\n", 0x1081, 0x1081},
      {"[Mirelkan]\nAutoMakeDir=YES\n", 0x0091, 0x0091},
      {"[Mirelkan]\nDispBySubDir=YES\n", 0x00A1, 0x00A1},
      {"[Mirelkan]\nDispBySubDir=NO\n", 0x0081, 0x0081},
      {"[Mirelkan]\nCopySubDirEA=YES\n", 0x00C1, 0x00C1},
      {"[Mirelkan]\nMakePareFile=NO\n", 0x0001, 0x0001},
      {"[Mirelkan]\nMakePareFile=no\n", 0x0081, 0x0081},
      {"[Mirelkan]\nMakePareFile=\n", 0x0081, 0x0081},
      {"[Mirelkan]\nMakePareFile=YES\n", 0x0081, 0x0081},
      {"[Mirelkan]\nPreference=YES\n", 0x0181, 0x0281},
      {"[Mirelkan]\nPrefOldCopy=YES\n", 0x0481, 0x0481},
      {"[Mirelkan]\nPrefDelDel=YES\n", 0x0881, 0x0881},
      {"[Mirelkan]\nNotSubDir=YES\nExceptDisp=YES\nDecending=YES\nIgnoreCase=YES\n"
       "IgnoreExceptedSubDir=YES\nAutoMakeDir=YES\nDispBySubDir=YES\nCopySubDirEA=YES\n"
       "MakePareFile=YES\nPreference=YES\nPrefOldCopy=YES\nPrefDelDel=YES\n",
       0x1DFE, 0x1EFE},
  };
  for (const FlagCase& row : cases) {
    const std::string shown = row.profile.value_or("(no profile)");
    // A row without a profile writes nothing, so a file left by the row before would be read in
    // its place. Removing it first keeps the rows independent of their order.
    std::remove(profileHostPath().c_str());
    if (row.profile) writeProfile(*row.profile);
    MirelkanFrame& frame = *makeFrame();
    EXPECT_EQ(leftOf(frame).flags, row.left) << shown;
    EXPECT_EQ(rightOf(frame).flags, row.right) << shown;
    frame.hide();
  }
}

TEST_F(FrameOptions, WithoutAProfileNothingIsSortedCheckedOrExcluded)
{
  MirelkanFrame& frame = *makeFrame();
  // One sum stands for all eleven switches that start as off. makePareFile is left out because it
  // starts as on, which is the 0x0080 in the default flag word.
  EXPECT_EQ(frame.notSubDir + frame.exceptDisp + frame.decending + frame.ignoreCase + frame.autoMakeDir +
                frame.dispBySubDir + frame.copySubDirEA + frame.ignoreExceptedSubDir + frame.preference +
                frame.prefOldCopy + frame.prefDelDel,
            0);
  EXPECT_EQ(frame.makePareFile, 1);
  EXPECT_EQ(frame.except, "");
  for (MirelkanCanvas* list : {&leftOf(frame), &rightOf(frame)}) {
    EXPECT_EQ(list->exceptList, "");
    EXPECT_EQ(list->sortKey, sortUnset);
    EXPECT_EQ(list->showBytes.load(), 0);
  }
  EXPECT_TRUE(checkedSortItems(frame).empty());
  EXPECT_FALSE(frame.menuBar->isItemChecked(cmdShowBytes));
  // The frame still exists here, so this covers only its start: reading a profile that is not
  // there must not create one.
  EXPECT_FALSE(profileExists());
}

TEST_F(FrameOptions, TheExclusionListIsHeldWithBlanks)
{
  // The semicolons separate the names in the file, while the frame and both lists hold blanks in
  // their place. The doubled backslash is C++ spelling; the file holds a single one.
  writeProfile("[Mirelkan]\nExcept=A.TXT;B.TXT;\\OLD\n");
  MirelkanFrame& frame = *makeFrame();
  EXPECT_EQ(frame.except, "A.TXT B.TXT \\OLD");
  EXPECT_EQ(leftOf(frame).exceptList, "A.TXT B.TXT \\OLD");
  EXPECT_EQ(rightOf(frame).exceptList, "A.TXT B.TXT \\OLD");
}

TEST_F(FrameOptions, ShowBytesYesShowsTheSizeColumnAndChecksItsItem)
{
  // The value is compared with its case: "yes" counts as little as "NO" does.
  const std::pair<const char*, bool> cases[] = {{"YES", true}, {"yes", false}, {"NO", false}};
  for (const auto& [value, shown] : cases) {
    std::remove(profileHostPath().c_str());
    writeProfile(std::string("[Mirelkan]\nShowBytes=") + value + "\n");
    MirelkanFrame& frame = *makeFrame();
    EXPECT_EQ(leftOf(frame).showBytes.load(), shown ? 1 : 0) << value;
    EXPECT_EQ(rightOf(frame).showBytes.load(), shown ? 1 : 0) << value;
    EXPECT_EQ(frame.menuBar->isItemChecked(cmdShowBytes), shown) << value;
    frame.hide();
  }
}

// A SortBy value, the key that both lists must take from it, and the menu items then checked. An
// empty vector means that no sort item carries a mark.
struct SortCase {
  const char* value;
  UCHAR key;
  std::vector<unsigned long> checked;
};

TEST_F(FrameOptions, SortByNamesTheSortKeyAndItsCheckedItem)
{
  // "None" is a choice of its own, with its own key and check mark. A value that is not
  // recognised, such as "size" in small letters or an empty one, leaves sortUnset and no mark.
  const SortCase cases[] = {
      {"Name", sortName, {cmdSortName}}, {"Ext", sortExt, {cmdSortExt}}, {"Size", sortSize, {cmdSortSize}},
      {"None", sortNone, {cmdSortNone}}, {"size", sortUnset, {}},        {"", sortUnset, {}},
  };
  for (const SortCase& row : cases) {
    std::remove(profileHostPath().c_str());
    writeProfile(std::string("[Mirelkan]\nSortBy=") + row.value + "\n");
    MirelkanFrame& frame = *makeFrame();
    EXPECT_EQ(leftOf(frame).sortKey, row.key) << row.value;
    EXPECT_EQ(rightOf(frame).sortKey, row.key) << row.value;
    EXPECT_EQ(checkedSortItems(frame), row.checked) << row.value;
    frame.hide();
  }
}

// Follows the chain itself from first through next, so the sizes come in the order of the links.
// An empty chain gives an empty vector.
std::vector<ULONGLONG> sizesOf(const YSyncChain& chain)
{
  std::vector<ULONGLONG> sizes;
  for (const ChainEntry* entry = chain.first; entry; entry = entry->next) sizes.push_back(entry->mine.cbFile);
  return sizes;
}

TEST_F(FrameOptions, SetFlagsSortsBothChainsAndTouchesOnlyItsOwnBits)
{
  // SortBy gives both lists a key before setFlags runs; the order checked further down depends on
  // it. Preference gives each side a bit of its own to lose.
  writeProfile("[Mirelkan]\nPreference=YES\nSortBy=Size\n");
  MirelkanFrame& frame = *makeFrame();
  ASSERT_EQ(leftOf(frame).flags, 0x0181u);
  ASSERT_EQ(rightOf(frame).flags, 0x0281u);
  for (MirelkanCanvas* list : {&leftOf(frame), &rightOf(frame)}) {
    // Appended as 300, 100, 200, which is neither ascending nor descending, so the order found
    // later must come from sorting.
    appendEntry(*list, "C.TXT", "", 300, stNone, whyNewer);
    appendEntry(*list, "A.TXT", "", 100, stNone, whyNewer);
    appendEntry(*list, "B.TXT", "", 200, stNone, whyNewer);
    list->flags |= 0x8000;  // a bit that no option owns
  }

  // Preference off clears exactly its two bits.
  frame.preference = 0;
  frame.setFlags();
  // Left: 0x0181 with 0x8000 added is 0x8181, and without 0x0100 it is 0x8081. Right: 0x8281
  // without 0x0200 gives the same word.
  EXPECT_EQ(leftOf(frame).flags, 0x8081u);
  EXPECT_EQ(rightOf(frame).flags, 0x8081u);
  EXPECT_EQ(sizesOf(leftOf(frame)), (std::vector<ULONGLONG>{100, 200, 300}));
  EXPECT_EQ(sizesOf(rightOf(frame)), (std::vector<ULONGLONG>{100, 200, 300}));

  frame.preference = 1;
  frame.exceptDisp = 1;
  frame.setFlags();
  // Preference brings back 0x0100 on the left and 0x0200 on the right, while exceptDisp takes
  // 0x0001 away: 0x8081 becomes 0x8180 and 0x8280. The foreign bit 0x8000 survives both calls.
  EXPECT_EQ(leftOf(frame).flags, 0x8180u);
  EXPECT_EQ(rightOf(frame).flags, 0x8280u);
}

}  // namespace
