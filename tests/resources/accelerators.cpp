// Accelerator table 1001: Ctrl with a letter, each letter in both cases,
// in the table's order.
#include "resources/ids.hpp"
#include "resources/resources.hpp"

#include "ioc/IResourceLibrary.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AcceleratorTable, HoldsTheTwentySixControlLettersInOrder)
{
  registerResources();
  const auto table = IResourceLibrary::acceleratorTable(acceleratorMain);
  ASSERT_TRUE(table);

  constexpr unsigned short ctrlChar = 0x0001 | 0x0010;  // AF_CHAR | AF_CONTROL
  const std::vector<IAcceleratorEntry> expected = {
      {ctrlChar, 'A', 2001}, {ctrlChar, 'S', 2003}, {ctrlChar, 'C', 2004}, {ctrlChar, 'D', 2002}, {ctrlChar, 'H', 2005},
      {ctrlChar, 'X', 2007}, {ctrlChar, 'Z', 2006}, {ctrlChar, 'N', 2009}, {ctrlChar, 'B', 2010}, {ctrlChar, 'M', 2011},
      {ctrlChar, 'L', 2016}, {ctrlChar, 'O', 2013}, {ctrlChar, 'Q', 2017}, {ctrlChar, 'a', 2001}, {ctrlChar, 's', 2003},
      {ctrlChar, 'c', 2004}, {ctrlChar, 'd', 2002}, {ctrlChar, 'h', 2005}, {ctrlChar, 'x', 2007}, {ctrlChar, 'z', 2006},
      {ctrlChar, 'n', 2009}, {ctrlChar, 'b', 2010}, {ctrlChar, 'm', 2011}, {ctrlChar, 'l', 2016}, {ctrlChar, 'o', 2013},
      {ctrlChar, 'q', 2017},
  };
  ASSERT_EQ(table->size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ((*table)[i].flags, expected[i].flags);
    EXPECT_EQ((*table)[i].key, expected[i].key);
    EXPECT_EQ((*table)[i].command, expected[i].command);
  }
}

// What the menu's hints promise, the table keeps: every "Ctrl+~X" hint has
// its letter in the table for the item's command, and "no sorting" has
// neither hint nor key.
TEST(AcceleratorTable, MatchesTheMenuHints)
{
  registerResources();
  const auto table = *IResourceLibrary::acceleratorTable(acceleratorMain);
  auto commandOf = [&](unsigned short key) -> unsigned long {
    for (const IAcceleratorEntry& entry : table)
      if (entry.key == key) return entry.command;
    return 0;
  };
  int hints = 0;
  const auto bar = *IResourceLibrary::menu(menuMainBar);
  for (const IMenuItemTemplate& submenu : bar) {
    for (const IMenuItemTemplate& item : submenu.items) {
      const std::size_t at = item.text.find("\tCtrl+~");
      if (at == std::string::npos) continue;
      ++hints;
      const char letter = item.text[at + 7];
      SCOPED_TRACE(item.text);
      // The help item is a system command; its Ctrl+H delivers the plain command 2005.
      const unsigned long command = item.id == sysCmdHelpExtended ? cmdHelpKey : item.id;
      EXPECT_EQ(commandOf(static_cast<unsigned short>(letter)), command);
      EXPECT_EQ(commandOf(static_cast<unsigned short>(letter - 'A' + 'a')), command);
    }
  }
  EXPECT_EQ(hints, 13);
  for (const IAcceleratorEntry& entry : table) EXPECT_NE(entry.command, cmdSortNone);
}

}  // namespace
