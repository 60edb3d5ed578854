// The chain's entries, cursor, queries, toggles and number format.
#include "engine/sync2.hpp"

#include "ioc/IColumns.hpp"
#include "ioc/IStaticText.hpp"
#include "sync2testing.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Fills chains by hand through appendEntry, with no disk scan, and checks what a list would read
// from them. Entries are linked from first to last, each with its own reason and state. The name,
// size and reason queries and both toggles work on the entry under the cursor, so tests that read
// an entry place the cursor first. Where an info line is attached, clearing the chain or toggling
// an entry also rewrites its summary.
TEST(ChainCursor, NewChainIsEmptyAndItsWalkReadsNothing)
{
  YSyncChain chain("");
  EXPECT_EQ(chain.QueryNumberOfItems(), 0);
  EXPECT_EQ(chain.first, nullptr);
  EXPECT_EQ(chain.last, nullptr);
  EXPECT_EQ(chain.sortKey, sortUnset);
  EXPECT_EQ(chain.cancel, 0);
  EXPECT_TRUE(namesOf(chain).empty());
  // Without a cursor entry nothing is read or changed.
  EXPECT_EQ(chain.SetCursorNext(), 0);
  EXPECT_EQ(chain.QueryName(), "");
  EXPECT_EQ(chain.QueryBytes(), "");
  EXPECT_EQ(chain.QueryWhy(), "");
  EXPECT_EQ(chain.IsSelected(), 0);
  chain.SwSelect();
  chain.SwDelete();
  EXPECT_EQ(chain.SetCursorByNumber(-1), 1);  // -1 is below count 0; no entry to stand on
  EXPECT_EQ(chain.QueryName(), "");
}

TEST(ChainCursor, NextStopsOnTheLastEntryAndByNumberCountsFromZero)
{
  YSyncChain chain("");
  appendEntry(chain, "A.TXT");
  appendEntry(chain, "X.C", "SRC\\LIB");
  appendEntry(chain, "Z");
  EXPECT_EQ(namesOf(chain), (std::vector<std::string>{"A.TXT", "SRC\\LIB\\X.C", "Z"}));

  chain.SetCursorFirst();
  EXPECT_EQ(chain.SetCursorNext(), 1);
  EXPECT_EQ(chain.SetCursorNext(), 1);
  // Three entries give two successful steps. The third returns 0 and leaves the cursor on Z, so a
  // loop has to stop on the return value, not on an empty name.
  EXPECT_EQ(chain.SetCursorNext(), 0);
  EXPECT_EQ(chain.QueryName(), "Z");

  EXPECT_EQ(chain.SetCursorByNumber(1), 1);
  EXPECT_EQ(chain.QueryName(), "SRC\\LIB\\X.C");
  EXPECT_EQ(chain.SetCursorByNumber(3), 0);  // n equal to count: the cursor stays
  EXPECT_EQ(chain.QueryName(), "SRC\\LIB\\X.C");
  EXPECT_EQ(chain.SetCursorByNumber(0), 1);
  EXPECT_EQ(chain.QueryName(), "A.TXT");
  // Leaves A.TXT first, so that the -1 below has to move the cursor to get back there.
  chain.SetCursorByNumber(2);
  EXPECT_EQ(chain.SetCursorByNumber(-1), 1);
  EXPECT_EQ(chain.QueryName(), "A.TXT");
}

// The text is a two-column reason and an eight-column state, so 古COPIED with two blanks is 2 + 6 +
// 2 = 10. Reasons 0 and 9 are unknown and read as ×, like whyError; states 7 and -1 read as ○,
// like stNone.
TEST(ChainQueries, WhyIsReasonMarkAndStateTextInTenColumns)
{
  struct Case {
    LONG why;
    LONG state;
    const char* text;
  };
  const Case cases[] = {
      {whyNewer, stSelected, "新●　　　"},
      {whyMissing, stSelected, "無●　　　"},
      {whyNoDir, stDelete, "デ消　　　"},
      {whyError, stNone, "×○　　　"},
      {whyOlder, stCopied, "古COPIED  "},
      {whyNewer, stDeleted, "新DELETED "},
      {whyNewer, stCopyFailed, "新COPY失敗"},
      {whyNewer, stDeleteFailed, "新DEL失敗 "},
      {0, 7, "×○　　　"},
      {9, -1, "×○　　　"},
  };
  for (const Case& c : cases) {
    YSyncChain chain("");
    appendEntry(chain, "F", "", 0, c.state, c.why);
    chain.SetCursorFirst();
    const IString why = chain.QueryWhy();
    EXPECT_EQ(why, c.text) << c.why << "/" << c.state;
    EXPECT_EQ(displayWidth(why), 10u) << c.text;
    EXPECT_EQ(displayWidth(cutColumns(why, 1, 2)), 2u);
    // Columns count from 1 and the last argument is a length: 8 columns from column 3 end at
    // column 10.
    EXPECT_EQ(cutColumns(why, 3, 8), cutColumnsFrom(why, 3)) << "the state text is 8 columns";
  }
  // The worked example: reason 2, state 1.
  YSyncChain chain("");
  appendEntry(chain, "F", "", 0, stSelected, whyMissing);
  chain.SetCursorFirst();
  // Five characters of three UTF-8 bytes each fill ten columns, so neither the byte count nor the
  // character count gives the width.
  EXPECT_EQ(chain.QueryWhy().stdString(), "\xE7\x84\xA1\xE2\x97\x8F\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80");
}

// A toggle sets its own mark, or returns to stNone when that mark is already set. The finished
// states tried here count as unmarked, so one press marks the entry again.
TEST(ChainToggles, StatesMoveAsTheListToggles)
{
  YSyncChain chain("");
  appendEntry(chain, "F", "", 0, stCopied);
  chain.SetCursorFirst();
  EXPECT_EQ(chain.wasCopied(), 1);
  chain.SwSelect();  // COPIED becomes selected
  EXPECT_EQ(chain.IsSelected(), 1);
  chain.SwDelete();  // selected becomes marked for deletion
  EXPECT_EQ(chain.IsDeleted(), 1);
  chain.SwDelete();  // and back to none
  EXPECT_EQ(chain.first->state, stNone);
  chain.SwSelect();
  chain.SwSelect();
  EXPECT_EQ(chain.first->state, stNone);
  chain.first->state = stDeleted;
  EXPECT_EQ(chain.wasDeleted(), 1);
  chain.SwDelete();
  EXPECT_EQ(chain.first->state, stDelete);
  chain.first->state = stDeleteFailed;
  chain.SwSelect();
  EXPECT_EQ(chain.first->state, stSelected);
}

// Ten digits and three commas fill the 13 characters exactly. An eleventh digit would need 14, so
// the commas go; past 13 digits the exponent form takes over with 1 + 1 + 7 + 4 = 13 characters.
TEST(ChainNumbers, AddCommaRightAlignsInThirteenCharacters)
{
  struct Case {
    ULONGLONG value;
    const char* text;
  };
  const Case cases[] = {
      {0, "            0"},
      {999, "          999"},
      {1000, "        1,000"},
      {1234567, "    1,234,567"},
      {1000000000, "1,000,000,000"},
      {2147483647, "2,147,483,647"},
      {2147483648ULL, "2,147,483,648"},  // no longer the negative 32-bit value
      {4294967295ULL, "4,294,967,295"},
      {9999999999ULL, "9,999,999,999"},
      {10000000000ULL, "  10000000000"},  // eleven digits: no room for commas
      {9999999999999ULL, "9999999999999"},
      {10000000000000ULL, "1.0000000e+13"},  // fourteen digits: exponent form
      {std::numeric_limits<ULONGLONG>::max(), "1.8446744e+19"},
  };
  for (const Case& c : cases) {
    const IString text = YSyncChain::addComma(c.value);
    EXPECT_EQ(text, c.text) << c.value;
    EXPECT_EQ(text.length(), 13u) << c.value;
  }
  YSyncChain chain("");
  appendEntry(chain, "F", "", 1234);
  chain.SetCursorFirst();
  EXPECT_EQ(chain.QueryBytes(), "        1,234");
}

TEST(ChainEntries, ClearChainFreesTheEntriesAndShowsTheEmptySummary)
{
  IStaticText info(1, nullptr, nullptr);
  info.setText("old");
  info.setColor(IStaticText::foreground, IColor(1, 2, 3));
  YSyncChain chain("");
  appendEntry(chain, "A");
  appendEntry(chain, "B");
  chain.SetCursorFirst();
  chain.clearChain();  // without an info line: nothing written
  EXPECT_EQ(info.text(), "old");
  EXPECT_EQ(chain.QueryNumberOfItems(), 0);
  EXPECT_EQ(chain.first, nullptr);
  EXPECT_EQ(chain.last, nullptr);
  EXPECT_EQ(chain.QueryName(), "") << "the cursor must not name a freed entry";

  // This clear runs with the line attached: the summary replaces the text, but the colour set
  // above stays.
  appendEntry(chain, "C");
  chain.attachInfo(&info);
  chain.clearChain();
  EXPECT_EQ(info.text(), "該当するﾌｧｲﾙはありません。");
  EXPECT_EQ(info.color(IStaticText::foreground), IColor(1, 2, 3));
}

TEST(ChainEntries, TogglesRefreshTheSummaryOfAnAttachedInfoLine)
{
  IStaticText info(1, nullptr, nullptr);
  YSyncChain chain("");
  // No make_chain runs here, so the partner root it would store is set by hand.
  chain.dir2 = "C:\\";
  appendEntry(chain, "A", "", 100, stNone);
  chain.attachInfo(&info);
  chain.SetCursorFirst();
  chain.SwSelect();
  EXPECT_EQ(info.text(), "ｺﾋﾟｰできます。ｺﾋﾟｰ中に最大           100 バイト増加します");
  chain.SwDelete();
  // An entry marked for deletion is not copied, so its 100 bytes leave the total.
  EXPECT_EQ(info.text(), "ｺﾋﾟｰできます。ｺﾋﾟｰ中に最大             0 バイト増加します");
  EXPECT_EQ(info.color(IStaticText::foreground), IColor(0, 0, 127));
}

}  // namespace
