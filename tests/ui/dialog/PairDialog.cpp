// The directory-pair dialog: what it starts with, how it lists a directory
// text, going up, entering items, typing, the partner search, its buttons,
// and where its controls stand.
#include "DialogFixture.hpp"

#include "dos/dosdir.hpp"
#include "ioc/IRange.hpp"
#include "ioc/TestInput.hpp"
#include "ioc/WindowGrab.hpp"
#include "pm/pm.hpp"
#include "resources/ids.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Strings = std::vector<std::string>;

class PairDialog : public DialogTest {};

TEST_F(PairDialog, ItStartsWithCopiesBothListsFilledAndTheFocusInTheFirstField)
{
  testsupport::TempTree tree("mirelkan-dialog");
  tree.makeDir("work/beta");
  tree.makeDir("work/alpha");
  tree.makeDir("work/.hidden");
  tree.writeFile("work/file.txt");
  mapDrives("Q=" + tree.path("q") + ",A=" + tree.path("stick"));
  IString one = onDriveC(tree, "work");
  IString two;

  MirelkanDialog dialog(&one, &two, nullptr);
  EXPECT_NE(dialog.dir1, &one);
  EXPECT_EQ(*dialog.dir1, one);
  EXPECT_EQ(*dialog.dir2, "");
  EXPECT_EQ(dialog.windowWithId(104), dialog.entry1);
  EXPECT_EQ(dialog.windowWithId(105), dialog.entry2);
  EXPECT_EQ(dialog.windowWithId(106), dialog.list1);
  EXPECT_EQ(dialog.windowWithId(107), dialog.list2);
  EXPECT_EQ(dialog.entry1->limit(), 261u);
  EXPECT_EQ(dialog.entry2->limit(), 261u);
  EXPECT_EQ(dialog.entry1->text(), one);
  EXPECT_EQ(dialog.entry2->text(), "");
  // Typing replaces everything behind "C:\"; the second field has nothing
  // selected.
  EXPECT_EQ(dialog.entry1->selectedRange(), IRange(3, static_cast<unsigned long>(one.length())));
  EXPECT_EQ(dialog.entry2->selectedRange().lowerBound(), dialog.entry2->selectedRange().upperBound());
  // Sub-directories only, no hidden one, no "."; then the drives, A to Z.
  ASSERT_TRUE(listed(*dialog.list1));
  ASSERT_TRUE(listed(*dialog.list2));
  EXPECT_EQ(subDirectoriesOf(*dialog.list1), (Strings{"..", "alpha", "beta"}));
  EXPECT_EQ(driveItemsOf(*dialog.list1), (Strings{"[A]", "[C]", "[Q]"}));
  EXPECT_EQ(dialog.list2->count(), 3u);
  EXPECT_EQ(driveItemsOf(*dialog.list2), (Strings{"[A]", "[C]", "[Q]"}));

  bool focused = false;
  EXPECT_EQ(runShown(dialog,
                     [&](IFrameWindow& shown) {
                       focused = TestInput::waitUntil([&] { return dialog.entry1->hasFocus(); });
                       pressButton(shown, 2);
                     }),
            2u);
  EXPECT_TRUE(focused);
  const auto shown = TestResponder::dialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].id, 101u);
  EXPECT_EQ(shown[0].title, "ﾃﾞｨﾚｸﾄﾘｰの選択");
  EXPECT_EQ(one, onDriveC(tree, "work"));
}

// A text of three characters is a drive root whatever it holds: names are
// appended without a backslash and ".." is left out. Every other text gets
// "\*"; the empty text and one that names no directory list the drives alone.
TEST_F(PairDialog, ADirectoryTextListsItsSubDirectoriesAndTheDrives)
{
  testsupport::TempTree tree("mirelkan-dialog");
  tree.makeDir("r/WORK/SUB");
  tree.makeDir("r/OTHER");
  tree.makeDir("cwd/ABC/inner");
  tree.makeDir("cwd/ABCD/deep");
  tree.makeDir("cwd/ABC1");
  tree.makeDir("cwd/XYZ");
  mapDrives("R=" + tree.path("r"));
  const testsupport::ScopedCwd cwd(tree.path("cwd"));
  IString none;
  MirelkanDialog dialog(&none, &none, nullptr);

  struct Case {
    const char* text;
    Strings subDirectories;
  };
  const Case cases[] = {
      {"R:\\", {"OTHER", "WORK"}},
      {"R:", {"OTHER", "WORK"}},
      {"R:\\WORK", {"..", "SUB"}},
      {"R:\\WORK\\", {"..", "SUB"}},
      {"ABC", {"ABC", "ABC1", "ABCD"}},  // the pattern ABC*, in the current directory
      {"ABCD", {"..", "deep"}},
      {"", {}},
      {"R:\\NOTHERE", {}},
      {"R:\\WORK\\SUB\\..\\*", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(dialog.updateList(c.text, dialog.list1), 1);
    ASSERT_TRUE(listed(*dialog.list1));
    EXPECT_EQ(subDirectoriesOf(*dialog.list1), c.subDirectories);
    EXPECT_EQ(driveItemsOf(*dialog.list1), (Strings{"[C]", "[R]"}));
  }

  // Drive C is the host's root, where the tree's top directory lies.
  const std::string top = tree.root().substr(1, tree.root().find('/', 1) - 1);
  for (const char* root : {"C:\\", "C:"}) {
    SCOPED_TRACE(root);
    dialog.updateList(root, dialog.list1);
    ASSERT_TRUE(listed(*dialog.list1));
    const Strings names = subDirectoriesOf(*dialog.list1);
    EXPECT_NE(std::find(names.begin(), names.end(), top), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), ".."), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "."), names.end());
  }
}

// The search runs beside the dialog. A text that replaces another before
// its search is done wins, whichever search ends first, and nothing of the
// earlier one ever reaches the list; a dialog deleted while it searches
// ends the search.
TEST_F(PairDialog, OnlyTheNewestTextOfASideIsListed)
{
  // Thousands of directories go quickly only in memory.
  struct stat shm;
  const bool inMemory = ::stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode);
  testsupport::TempTree tree("mirelkan-dialog", inMemory ? "/dev/shm" : "");
  for (int index = 0; index < 5000; ++index) tree.makeDir("big/d" + std::to_string(index));
  tree.makeDir("small/only");
  IString none;
  auto* dialog = new MirelkanDialog(&none, &none, nullptr);
  // The newer text comes before the earlier search has begun, while it
  // runs, and after it has ended but before its names are taken.
  for (int round = 0; round < 3; ++round) {
    dialog->updateList(onDriveC(tree, "big"), dialog->list1);
    std::this_thread::sleep_for(std::chrono::milliseconds(round == 0 ? 0 : round == 1 ? 2 : 200));
    dialog->updateList(onDriveC(tree, "small"), dialog->list1);
    dialog->updateList(onDriveC(tree, "big"), dialog->list2);
    ASSERT_TRUE(listed(*dialog->list1));
    TestInput::waitFor(100);
    EXPECT_EQ(subDirectoriesOf(*dialog->list1), (Strings{"..", "only"}));
    EXPECT_EQ(driveItemsOf(*dialog->list1), Strings{"[C]"});
    ASSERT_TRUE(listed(*dialog->list2));
    EXPECT_EQ(dialog->list2->count(), 5002u);
  }
  dialog->updateList(onDriveC(tree, "big"), dialog->list1);
  dialog->updateList(onDriveC(tree, "big"), dialog->list2);
  delete dialog;
  TestInput::waitFor(50);
}

// The last character is never looked at, and no byte inside a multi-byte
// character is taken for a backslash. A text without a backslash before its
// end lies in its drive's current directory or is a drive's root.
TEST_F(PairDialog, GoingUpAnswersTheParent)
{
  testsupport::TempTree tree("mirelkan-dialog");
  tree.makeDir("cwd");
  const testsupport::ScopedCwd cwd(tree.path("cwd"));
  const std::string current = tree.onDriveC("cwd");
  IString none;
  MirelkanDialog dialog(&none, &none, nullptr);

  struct Case {
    std::string text;
    std::string parent;
  };
  const Case cases[] = {
      {"C:\\WORK", "C:\\"},
      {"C:\\WORK\\SUB", "C:\\WORK"},
      {"C:\\WORK\\SUB\\", "C:\\WORK"},
      {"\\WORK", ""},
      {"C:\\表\\ｻﾌﾞ", "C:\\表"},
      {"C:\\表\\", "C:\\"},
      {"C:\\A\xE8\\B", "C:\\A\xE8"},  // a stray byte is a character of its own
      {"C:", "C:\\"},
      {"C:\\", "C:\\"},
      {"WORK", current},
      {"C:WORK", current},
      {"", ""},
  };
  for (const Case& c : cases) {
    IString text(c.text);
    EXPECT_EQ(dialog.gotoUp(&text), c.parent) << c.text;
    EXPECT_EQ(text, c.text);
  }
}

// An item that begins with "[" is a drive item, a sub-directory's name too:
// its second character names the drive, whose current directory the side
// then holds; none when the drive does not exist.
TEST_F(PairDialog, EnteringAnItemGoesDownUpOrToADrive)
{
  testsupport::TempTree tree("mirelkan-dialog");
  tree.makeDir("r/WORK/SUB");
  tree.makeDir("r/[R");
  tree.makeDir("r/[Q");
  tree.makeDir("r/表/ｻﾌﾞ");
  mapDrives("R=" + tree.path("r"));
  // The current drive is R, its current directory WORK; drive C's is then
  // its root.
  const testsupport::ScopedCwd cwd(tree.path("r/WORK"));
  IString one = "R:\\";
  IString two = onDriveC(tree, "r/表/ｻﾌﾞ");
  MirelkanDialog dialog(&one, &two, nullptr);

  struct Step {
    const char* item;
    const char* held;
    Strings subDirectories;
  };
  const Step steps[] = {
      {"WORK", "R:\\WORK", {"..", "SUB"}},
      {"SUB", "R:\\WORK\\SUB", {".."}},
      {"..", "R:\\WORK", {"..", "SUB"}},
      {"..", "R:\\", {"WORK", "[Q", "[R", "表"}},
      {"[R", "R:\\WORK", {"..", "SUB"}},
      {"[C]", "C:\\", {}},
      {"[R]", "R:\\WORK", {"..", "SUB"}},
      {"..", "R:\\", {"WORK", "[Q", "[R", "表"}},
      {"[Q", "", {}},
  };
  EXPECT_EQ(runShown(dialog,
                     [&](IFrameWindow& shown) {
                       for (const Step& step : steps) {
                         SCOPED_TRACE(step.item);
                         enterItem(*dialog.list1, step.item);
                         EXPECT_EQ(*dialog.dir1, step.held);
                         EXPECT_EQ(dialog.entry1->text(), step.held);
                         ASSERT_TRUE(listed(*dialog.list1));
                         // Drive C's root is the host's.
                         if (*step.held != 'C') {
                           EXPECT_EQ(subDirectoriesOf(*dialog.list1), step.subDirectories);
                         }
                       }
                       EXPECT_EQ(driveItemsOf(*dialog.list1), (Strings{"[C]", "[R]"}));
                       // Side 2 goes up over a kanji name; side 1 stays.
                       enterItem(*dialog.list2, "..");
                       EXPECT_EQ(*dialog.dir2, onDriveC(tree, "r/表"));
                       EXPECT_EQ(dialog.entry2->text(), onDriveC(tree, "r/表"));
                       ASSERT_TRUE(listed(*dialog.list2));
                       EXPECT_EQ(subDirectoriesOf(*dialog.list2), (Strings{"..", "ｻﾌﾞ"}));
                       EXPECT_EQ(*dialog.dir1, "");
                       pressButton(shown, 2);
                     }),
            2u);
  EXPECT_EQ(one, "R:\\");
  EXPECT_EQ(two, onDriveC(tree, "r/表/ｻﾌﾞ"));
}

// Enter in a list acts on its highlighted item, and without one does
// nothing: the dialog stays open and the side as it was.
TEST_F(PairDialog, EnterInAListActsOnlyOnAHighlightedItem)
{
  testsupport::TempTree tree("mirelkan-dialog");
  tree.makeDir("work/SUB");
  IString one = onDriveC(tree, "work");
  IString two;
  MirelkanDialog dialog(&one, &two, nullptr);
  EXPECT_EQ(runShown(dialog,
                     [&](IFrameWindow& shown) {
                       ASSERT_TRUE(listed(*dialog.list1));
                       TestInput::pressKey(*dialog.list1, Qt::Key_Return);
                       TestInput::waitFor(100);
                       EXPECT_TRUE(shown.isModal());
                       EXPECT_EQ(*dialog.dir1, one);
                       EXPECT_EQ(subDirectoriesOf(*dialog.list1), (Strings{"..", "SUB"}));

                       unsigned long sub = 0;
                       while (dialog.list1->itemText(sub) != "SUB") ++sub;
                       TestInput::click(*dialog.list1, TestInput::itemRect(*dialog.list1, sub).center());
                       TestInput::pressKey(*dialog.list1, Qt::Key_Return);
                       EXPECT_EQ(*dialog.dir1, onDriveC(tree, "work/SUB"));
                       ASSERT_TRUE(listed(*dialog.list1));
                       EXPECT_EQ(subDirectoriesOf(*dialog.list1), Strings{".."});
                       TestInput::waitFor(100);
                       EXPECT_TRUE(shown.isModal());
                       pressButton(shown, 2);
                     }),
            2u);
}

// Each change of a field's text lists what it names at once and becomes the
// side's held directory; a text in the host's form is held in the drive
// form, while the field keeps what was typed.
TEST_F(PairDialog, TypingListsEachTextAndHoldsItInTheDriveForm)
{
  testsupport::TempTree tree("mirelkan-dialog");
  tree.makeDir("work/SUB/deeper");
  IString one = onDriveC(tree, "work");
  IString two;
  MirelkanDialog dialog(&one, &two, nullptr);
  std::vector<std::size_t> listedWhileTyping;
  EXPECT_EQ(runShown(dialog,
                     [&](IFrameWindow& shown) {
                       // The first field's text behind "C:\" is selected:
                       // typing replaces it.
                       TestInput::typeText(*dialog.entry1, "x");
                       EXPECT_EQ(dialog.entry1->text(), "C:\\x");
                       EXPECT_EQ(*dialog.dir1, "C:\\x");
                       ASSERT_TRUE(listed(*dialog.list1));
                       EXPECT_EQ(subDirectoriesOf(*dialog.list1), Strings{});

                       retype(*dialog.entry1, QString::fromStdString(tree.path("work")));
                       EXPECT_EQ(dialog.entry1->text(), tree.path("work"));
                       EXPECT_EQ(*dialog.dir1, onDriveC(tree, "work"));
                       ASSERT_TRUE(listed(*dialog.list1));
                       EXPECT_EQ(subDirectoriesOf(*dialog.list1), (Strings{"..", "SUB"}));
                       for (QChar character : QStringLiteral("/SUB")) {
                         TestInput::typeText(*dialog.entry1, QString(character));
                         ASSERT_TRUE(listed(*dialog.list1));
                         listedWhileTyping.push_back(subDirectoriesOf(*dialog.list1).size());
                       }
                       EXPECT_EQ(*dialog.dir1, onDriveC(tree, "work/SUB"));
                       EXPECT_EQ(subDirectoriesOf(*dialog.list1), (Strings{"..", "deeper"}));

                       retype(*dialog.entry1, "");
                       EXPECT_EQ(dialog.entry1->text(), "");
                       EXPECT_EQ(*dialog.dir1, "");
                       // Nothing to search: the drives come at once.
                       EXPECT_EQ(subDirectoriesOf(*dialog.list1), Strings{});
                       EXPECT_EQ(driveItemsOf(*dialog.list1), Strings{"[C]"});

                       // The second field: a drive-form text is held as typed.
                       TestInput::typeText(*dialog.entry2, "C:");
                       EXPECT_EQ(*dialog.dir2, "C:");
                       ASSERT_TRUE(listed(*dialog.list2));
                       EXPECT_NE(subDirectoriesOf(*dialog.list2), Strings{});
                       pressButton(shown, 2);
                     }),
            2u);
  // "/": work again, "/S" and "/SU": nothing, "/SUB": SUB.
  EXPECT_EQ(listedWhileTyping, (std::vector<std::size_t>{2, 0, 0, 2}));
  EXPECT_EQ(one, onDriveC(tree, "work"));
  EXPECT_EQ(two, "");
}

// The partner search strips the held directory of its own side in place,
// leaves that side's field as it was, and gives the file's path to the other
// side. A:\ becomes A:.
TEST_F(PairDialog, ThePartnerSearchesReadThePairControlFileOfTheirSide)
{
  testsupport::TempTree tree("mirelkan-dialog");
  tree.makeDir("work/SUB");
  tree.writeFile("stick/TOLVARN.PAR", std::string(onDriveC(tree, "work")) + '\0' + "left over");
  tree.writeFile("work/TOLVARN.PAR", std::string("A:\\") + '\0');
  mapDrives("A=" + tree.path("stick"));
  IString one = "A:\\";
  IString two = "C:\\elsewhere";
  MirelkanDialog dialog(&one, &two, nullptr);
  EXPECT_EQ(runShown(dialog,
                     [&](IFrameWindow& shown) {
                       pressButton(shown, 108);
                       ASSERT_TRUE(TestInput::waitUntil([&] { return *dialog.dir2 != "C:\\elsewhere"; }));
                       EXPECT_EQ(*dialog.dir1, "A:");
                       EXPECT_EQ(dialog.entry1->text(), "A:\\");
                       EXPECT_EQ(*dialog.dir2, onDriveC(tree, "work"));
                       EXPECT_EQ(dialog.entry2->text(), onDriveC(tree, "work"));
                       ASSERT_TRUE(listed(*dialog.list2));
                       EXPECT_EQ(subDirectoriesOf(*dialog.list2), (Strings{"..", "SUB"}));

                       retype(*dialog.entry2, QString::fromStdString(tree.onDriveC("work") + "\\"));
                       pressButton(shown, 109);
                       ASSERT_TRUE(TestInput::waitUntil([&] { return *dialog.dir1 == "A:\\"; }));
                       EXPECT_EQ(*dialog.dir2, onDriveC(tree, "work"));
                       EXPECT_EQ(dialog.entry2->text(), tree.onDriveC("work") + "\\");
                       EXPECT_EQ(dialog.entry1->text(), "A:\\");
                       ASSERT_TRUE(listed(*dialog.list1));
                       EXPECT_EQ(subDirectoriesOf(*dialog.list1), Strings{});
                       EXPECT_EQ(driveItemsOf(*dialog.list1), (Strings{"[A]", "[C]"}));
                       pressButton(shown, 1);
                     }),
            1u);
  EXPECT_TRUE(TestResponder::messageBoxes().empty());
  EXPECT_EQ(one, "A:\\");
  EXPECT_EQ(two, "C:\\elsewhere");
}

// A pair control file comes from anywhere. Its text is the bytes read up to
// the first zero byte, at most 261, taken as they are; a text that names no
// directory lists the drives alone.
TEST_F(PairDialog, APairControlFileGivesItsBytesUpToTheFirstZero)
{
  testsupport::TempTree tree("mirelkan-dialog");
  tree.makeDir("work/SUB");
  const std::string longPath = "C:\\" + std::string(297, 'x');
  const std::string strange = std::string("C:\\\xFF\xFE\x01\n\tname\x7F\xE8\xA1") + '\0' + "more";
  struct Case {
    const char* what;
    std::string contents;
    std::string partner;
    Strings subDirectories;
  };
  const Case cases[] = {
      {"a path and a zero", tree.onDriveC("work") + '\0', tree.onDriveC("work"), {"..", "SUB"}},
      {"300 bytes without a zero", longPath, longPath.substr(0, 261), {}},
      {"bytes that are not UTF-8 and control characters", strange, strange.substr(0, strange.find('\0')), {}},
      {"nothing", "", "", {}},
      {"a zero first", std::string(1, '\0') + "C:\\", "", {}},
      {"a file's path", tree.onDriveC("stick/TOLVARN.PAR"), tree.onDriveC("stick/TOLVARN.PAR"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tree.writeFile("stick/TOLVARN.PAR", c.contents);
    IString one = onDriveC(tree, "stick");
    IString two = "C:\\before";
    MirelkanDialog dialog(&one, &two, nullptr);
    EXPECT_EQ(runShown(dialog,
                       [&](IFrameWindow& shown) {
                         pressButton(shown, 108);
                         ASSERT_TRUE(TestInput::waitUntil([&] { return *dialog.dir2 != "C:\\before"; }));
                         EXPECT_EQ(dialog.dir2->stdString(), c.partner);
                         ASSERT_TRUE(listed(*dialog.list2));
                         EXPECT_EQ(subDirectoriesOf(*dialog.list2), c.subDirectories);
                         EXPECT_EQ(driveItemsOf(*dialog.list2), Strings{"[C]"});
                         pressButton(shown, 1);
                       }),
              1u);
    EXPECT_EQ(dialog.dir2->stdString(), c.partner);
    EXPECT_TRUE(TestResponder::messageBoxes().empty());
  }
}

// Missing, a directory, a pipe that nobody writes: the warning box, with the
// desktop as parent and no owner, and the other side stays as it was. Only
// the stripping has happened.
TEST_F(PairDialog, APairControlFileThatCannotBeReadShowsTheWarningAndChangesNoSide)
{
  testsupport::TempTree tree("mirelkan-dialog");
  tree.makeDir("work/SUB");
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"missing", [] {}},
      {"a directory", [&] { tree.makeDir("stick/TOLVARN.PAR"); }},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(tree.path("stick/TOLVARN.PAR").c_str(), 0644), 0); }},
  };
  TestResponder::setMessageBoxAnswer([](const MessageBoxRecord&) { return IMessageBox::ok; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tree.makeDir("stick");
    c.make();
    IString one = onDriveC(tree, "stick") + "\\";
    IString two = onDriveC(tree, "work");
    MirelkanDialog dialog(&one, &two, nullptr);
    const std::size_t boxesBefore = TestResponder::messageBoxes().size();
    EXPECT_EQ(runShown(dialog,
                       [&](IFrameWindow& shown) {
                         pressButton(shown, 108);
                         ASSERT_TRUE(
                             TestInput::waitUntil([&] { return TestResponder::messageBoxes().size() > boxesBefore; }));
                         pressButton(shown, 2);
                       }),
              2u);
    const auto boxes = TestResponder::messageBoxes();
    ASSERT_EQ(boxes.size(), boxesBefore + 1);
    const MessageBoxRecord& box = boxes.back();
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.text, "ﾍﾟｱ･ｺﾝﾄﾛｰﾙ･ﾌｧｲﾙが読めません");
    EXPECT_TRUE(box.titleSet);
    EXPECT_EQ(box.title, "フロッピーの読み込み");
    EXPECT_EQ(box.style.asUnsignedLong(), MB_OK | MB_WARNING);
    EXPECT_EQ(box.buttons, std::vector<IMessageBox::Response>{IMessageBox::ok});
    EXPECT_EQ(*dialog.dir1, onDriveC(tree, "stick"));
    EXPECT_EQ(dialog.entry1->text(), onDriveC(tree, "stick") + "\\");
    EXPECT_EQ(*dialog.dir2, onDriveC(tree, "work"));
    EXPECT_EQ(dialog.entry2->text(), onDriveC(tree, "work"));
    ASSERT_TRUE(listed(*dialog.list2));
    EXPECT_EQ(subDirectoriesOf(*dialog.list2), (Strings{"..", "SUB"}));
    std::remove(tree.path("stick/TOLVARN.PAR").c_str());
  }
}

// A side that holds nothing reads the pair control file in the root of the
// current drive.
TEST_F(PairDialog, AnEmptySideReadsThePairControlFileOfTheCurrentDrivesRoot)
{
  testsupport::TempTree tree("mirelkan-dialog");
  tree.makeDir("r/WORK");
  tree.writeFile("r/TOLVARN.PAR", std::string("R:\\WORK") + '\0');
  mapDrives("R=" + tree.path("r"));
  const testsupport::ScopedCwd cwd(tree.path("r/WORK"));
  IString none;
  MirelkanDialog dialog(&none, &none, nullptr);
  EXPECT_EQ(runShown(dialog,
                     [&](IFrameWindow& shown) {
                       pressButton(shown, 108);
                       ASSERT_TRUE(TestInput::waitUntil([&] { return *dialog.dir2 == "R:\\WORK"; }));
                       EXPECT_EQ(dialog.entry2->text(), "R:\\WORK");
                       EXPECT_EQ(*dialog.dir1, "");
                       pressButton(shown, 1);
                     }),
            1u);
}

// OK hands over what the sides hold, whether it exists or not; Cancel, Esc
// and the title bar's close end the dialog with 2.
TEST_F(PairDialog, OkAndCancelEndTheDialog)
{
  struct Case {
    const char* what;
    std::function<void(IFrameWindow&, MirelkanDialog&)> act;
    unsigned long result;
    const char* dir2;
  };
  const Case cases[] = {
      {"OK with a directory that does not exist",
       [](IFrameWindow& shown, MirelkanDialog& dialog) {
         retype(*dialog.entry2, "C:\\no\\such\\directory");
         pressButton(shown, 1);
       },
       1, "C:\\no\\such\\directory"},
      {"Enter in a field",
       [](IFrameWindow&, MirelkanDialog& dialog) { TestInput::pressKey(*dialog.entry1, Qt::Key_Return); }, 1,
       "C:\\COPY"},
      {"Cancel", [](IFrameWindow& shown, MirelkanDialog&) { pressButton(shown, 2); }, 2, "C:\\COPY"},
      {"Esc", [](IFrameWindow&, MirelkanDialog& dialog) { TestInput::pressKey(*dialog.entry1, Qt::Key_Escape); }, 2,
       "C:\\COPY"},
      {"close", [](IFrameWindow& shown, MirelkanDialog&) { shown.close(); }, 2, "C:\\COPY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IString one = "C:\\WORK";
    IString two = "C:\\COPY";
    MirelkanDialog dialog(&one, &two, nullptr);
    EXPECT_EQ(runShown(dialog, [&](IFrameWindow& shown) { c.act(shown, dialog); }), c.result);
    EXPECT_EQ(dialog.result(), c.result);
    EXPECT_EQ(*dialog.dir1, "C:\\WORK");
    EXPECT_EQ(*dialog.dir2, c.dir2);
    EXPECT_EQ(two, "C:\\COPY");
  }
}

// Positions and sizes in dialog units, from the lower left corner of the
// dialog of 279 x 190; a unit is two pixels each way.
TEST_F(PairDialog, TheControlsStandWhereTheTemplatePutsThem)
{
  testsupport::TempTree tree("mirelkan-dialog");
  for (const char* name : {"src", "docs", "build", "テスト", "写真"}) tree.makeDir(std::string("work/") + name);
  tree.makeDir("バックアップ/work");
  mapDrives("A=" + tree.path("stick"));
  IString one = onDriveC(tree, "work");
  IString two = onDriveC(tree, "バックアップ");
  MirelkanDialog dialog(&one, &two, nullptr);
  struct Place {
    unsigned long id;
    int x, y, width, height;
  };
  const Place places[] = {
      {104, 9, 151, 99, 8}, {105, 119, 151, 99, 8}, {106, 7, 25, 103, 120}, {107, 117, 25, 103, 120},
      {108, 7, 6, 103, 14}, {109, 117, 6, 103, 14}, {1, 231, 131, 44, 24},  {2, 231, 103, 44, 24},
  };
  EXPECT_EQ(dialog.size(), ISize(558, 380));
  EXPECT_EQ(runShown(dialog,
                     [&](IFrameWindow& shown) {
                       ASSERT_TRUE(listed(*dialog.list1));
                       ASSERT_TRUE(listed(*dialog.list2));
                       for (const Place& place : places) {
                         IWindow* control = shown.windowWithId(place.id);
                         ASSERT_NE(control, nullptr) << place.id;
                         EXPECT_EQ(TestInput::geometry(*control), QRect(place.x * 2, (190 - place.y - place.height) * 2,
                                                                        place.width * 2, place.height * 2))
                             << place.id;
                       }
                       EXPECT_TRUE(WindowGrab::toPng(shown, MIRELKAN_DIALOG_PNG));
                       pressButton(shown, 2);
                     }),
            2u);
}

}  // namespace
