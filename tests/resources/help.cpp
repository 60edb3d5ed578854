// The help table of the main window and the texts of the tutorial.
#include "resources/ids.hpp"
#include "resources/resources.hpp"

#include "ioc/IResourceLibrary.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One entry, the main window with its subtable and extended help panel 100;
// the subtable is there and empty.
TEST(HelpTable, NamesTheMainWindowsExtendedHelpPanel)
{
  registerResources();
  EXPECT_EQ(IResourceLibrary::helpTable(5001), (std::vector<IHelpTableItem>{{1001, 5002, 100}}));
  EXPECT_EQ(IResourceLibrary::helpSubtable(5002), std::vector<IHelpSubtableItem>{});
}

// Each message names what was not found, or not started, and where it was
// looked for; the titles are set.
TEST(TutorialTexts, NameWhatTheyAreAbout)
{
  registerResources();
  struct Expected {
    unsigned long id;
    std::vector<std::string> words;
  };
  const Expected texts[] = {
      {305, {"チュートリアル"}},
      {1001, {"ヘルプ"}},
      {321, {"view.exe", "viewdoc.exe", "PATH"}},
      {323, {"view.exe", "起動"}},
      {324, {"LORWENDI.INF", "HELP"}},
  };
  for (const Expected& expected : texts) {
    const std::string text = IResourceLibrary::loadString(expected.id).c_str();
    for (const std::string& word : expected.words) EXPECT_NE(text.find(word), std::string::npos) << expected.id;
  }
}

}  // namespace
