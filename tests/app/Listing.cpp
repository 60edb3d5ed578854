// The result listing: a heading per list, then each item cut after its 23rd
// column, one blank and the rest, with and without the size column.
#include "FrameFixture.hpp"

#include "ui/MirelkanCanvas.hpp"
#include "ui/MirelkanView.hpp"

namespace {

class ResultListing : public FrameTest {};

struct ListedItem {
  const char* name;
  const char* subDir;
  ULONGLONG size;
  LONG why;
  LONG state;
};

// One run of ListOut: the entries to list, the directory for the heading and the lines expected
// below it.
struct ListingCase {
  const char* what;
  char showBytes;
  std::vector<ListedItem> items;
  std::string dir;
  std::vector<std::string> lines;  // after the heading
};

TEST_F(ResultListing, EachItemIsCutAfterColumn23)
{
  // The mark takes 2 columns and the state 8, which leaves 13 before the cut, for the size if
  // shown, else for the start of the name. A wide character on columns 23 and 24 is lost: each
  // half becomes a blank, which makes three with the one at the cut.
  const ListingCase cases[] = {
      {"the size column shown: the blank stands between size and name",
       1,
       {{"a.txt", "", 1234, whyNewer, stSelected}, {"X.C", "SRC\\LIB", 0, whyMissing, stCopied}},
       "C:\\WORK",
       {"新●　　　        1,234 a.txt", "無COPIED              0 SRC\\LIB\\X.C"}},
      {"hidden: the cut falls after the 13th column of the name",
       0,
       {{"abcdefghijklmnopqrst", "", 1, whyNewer, stSelected}},
       "C:\\WORK",
       {"新●　　　abcdefghijklm nopqrst"}},
      {"exactly 23 columns: one blank behind",
       0,
       {{"abcdefghijklm", "", 1, whyNewer, stSelected}},
       "C:\\WORK",
       {"新●　　　abcdefghijklm "}},
      {"shorter: padded to 23 columns, one blank more",
       0,
       {{"ab", "", 1, whyError, stDelete}},
       "C:\\WORK",
       {"×消　　　ab            "}},
      {"a wide character across the cut: a blank on either side",
       0,
       {{"abcdefghijkl漢x", "", 1, whyNewer, stSelected}},
       "C:\\WORK",
       {"新●　　　abcdefghijkl   x"}},
      {"a wide character that ends at the cut stays whole",
       0,
       {{"abcdefghijk漢z", "", 1, whyNewer, stSelected}},
       "C:\\WORK",
       {"新●　　　abcdefghijk漢 z"}},
      {"an empty list: the heading alone", 1, {}, "A:\\", {}},
      {"no directory: the heading begins with its blank", 0, {}, "", {}},
  };
  MirelkanFrame& frame = *makeFrame();
  MirelkanCanvas& list = *frame.view1->list;
  for (const ListingCase& row : cases) {
    // The cases share one list, so entries of the row before would show up in this listing.
    list.clearChain();
    // appendEntry takes the state before the reason, the reverse of ListedItem; both fields are
    // LONG, so swapped arguments would still compile.
    for (const ListedItem& item : row.items) appendEntry(list, item.name, item.subDir, item.size, item.state, item.why);
    list.showBytes = row.showBytes;
    list.resetList();
    // The capture starts after the list is set up, so that only ListOut's output is compared.
    testing::internal::CaptureStdout();
    frame.ListOut(frame.view1, row.dir);
    std::string expected = row.dir + " の結果\n";
    for (const std::string& line : row.lines) expected += line + "\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected) << row.what;
  }
}

}  // namespace
