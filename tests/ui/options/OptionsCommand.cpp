// The options command: the notebook filled from the main window's options,
// read back on a save into the frame, the profile and both chains and
// lists, and nothing written on Cancel.
#include "OptionsFixture.hpp"

#include "ioc/IStaticText.hpp"
#include "ioc/TestInput.hpp"
#include "ioc/TestResponder.hpp"
#include "ioc/WindowGrab.hpp"
#include "profile/iniFile.hpp"
#include "resources/ids.hpp"
#include "ui/MirelkanCanvas.hpp"
#include "ui/MirelkanView.hpp"
#include "ui/OptionDialog.hpp"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Drives the options command from end to end: a test writes a profile, makes a frame from it,
// installs an answer for the modal notebook and then calls optionsCommand, which runs that answer
// while the dialog is open. Afterwards it compares what the save or Cancel left in the frame's
// fields, the profile lines, the two chains and the two lists. The answer must be installed before
// the command is called, because the call returns only once the notebook is closed. Two of the
// tests also save while a worker thread is committing or scanning.
constexpr char kSection[] = "Mirelkan";

using Lines = std::vector<std::pair<std::string, std::string>>;

// A section header counts as a line too: its text is the key and its value is empty, as in
// {"[Mirelkan]", ""}.
Lines linesOf(const iniFile& profile)
{
  Lines lines;
  for (const IniLine* line = profile.lines; line; line = line->next) {
    lines.emplace_back(line->key->stdString(), line->value->stdString());
  }
  return lines;
}

std::string valueOf(MirelkanFrame& frame, const char* key)
{
  // The seed lets a caller tell a key that is absent, "(none)", from one that is there with an
  // empty value.
  IString value("(none)");
  frame.profile->returnValue(kSection, key, &value);
  return value.stdString();
}

std::vector<std::string> namesOf(const YSyncChain& chain)
{
  std::vector<std::string> names;
  for (const ChainEntry* entry = chain.first; entry; entry = entry->next) names.push_back(entry->name.stdString());
  return names;
}

MirelkanCanvas& leftOf(MirelkanFrame& frame)
{
  // The left side is view1 and the right side view2; the frame must already have both views with
  // their lists.
  return *frame.view1->list;
}

MirelkanCanvas& rightOf(MirelkanFrame& frame)
{
  return *frame.view2->list;
}

OptionDialog& optionDialogOf(IFrameWindow& dialog)
{
  // The cast is to a reference, so any other dialog throws std::bad_cast instead of giving a null
  // pointer.
  return dynamic_cast<OptionDialog&>(dialog);
}

// Works the notebook with `work`, then presses "保管" or "ｷｬﾝｾﾙ".
void answerNotebook(std::function<void(OptionDialog&)> work, unsigned long button = controlOk)
{
  // The answer runs later, inside optionsCommand, so it owns `work` by move and `button` by copy.
  // Whatever `work` itself captures by reference must live until the command returns.
  TestResponder::setDialogAnswer([work = std::move(work), button](IFrameWindow& dialog, const DialogRecord&) {
    OptionDialog& options = optionDialogOf(dialog);
    work(options);
    // The button comes last because it closes the dialog; `work` must therefore leave the notebook
    // open.
    clickMiddle(*dialog.windowWithId(button));
  });
}

void clickSetting(OptionDialog& dialog, unsigned long page, ISettingButton& button)
{
  // The page is turned first because a control on a covered page cannot be clicked. Pages count
  // from 0: exclusion, priority, others.
  turnTo(dialog.notebook, page);
  clickMark(button);
}

class OptionsCommand : public OptionsTest {};

// One edit of the exclusion field and its two results. `edit` runs in the open notebook, after the
// text first shown has been noted.
struct ExceptCase {
  const char* how;
  std::function<void(OptionDialog&)> edit;
  // The profile separates patterns by semicolons, one for each line break character: "\r\n" counts
  // as two, so "*.BAK\r\n*.TMP" gives "*.BAK;;*.TMP".
  const char* profileValue;  // the key Except
  // The same text with a blank for each semicolon, so a doubled separator stays doubled: "*.BAK
  // *.TMP" has two blanks.
  const char* chainValue;    // the frame's and both chains' list
};

TEST_F(OptionsCommand, TheExclusionListShowsOnePatternPerLineAndEveryLineBreakBecomesASemicolon)
{
  const ExceptCase cases[] = {
      {"unchanged", [](OptionDialog&) {}, "*.BAK;*.TMP", "*.BAK *.TMP"},
      {"an empty line", [](OptionDialog& d) { d.exceptEdit.setText("*.BAK\n\n*.TMP"); }, "*.BAK;;*.TMP",
       "*.BAK  *.TMP"},
      {"CR LF", [](OptionDialog& d) { d.exceptEdit.setText("*.BAK\r\n*.TMP"); }, "*.BAK;;*.TMP", "*.BAK  *.TMP"},
      {"typed",
       [](OptionDialog& d) {
         d.exceptEdit.setText("");
         // The click gives the field the keyboard focus before the keys are typed.
         clickMiddle(d.exceptEdit);
         TestInput::typeText(d.exceptEdit, "A.TXT\n\\OLD");
       },
       "A.TXT;\\OLD", "A.TXT \\OLD"},
      {"emptied", [](OptionDialog& d) { d.exceptEdit.setText(""); }, "", ""},
  };
  for (const ExceptCase& row : cases) {
    // Each row starts from its own profile and a new frame, so nothing that an earlier row saved
    // can reach it.
    std::remove(profileHostPath().c_str());
    writeProfile("[Mirelkan]\nExcept=*.BAK;*.TMP\n");
    MirelkanFrame& frame = *makeFrame();
    // Checks the starting point: on loading, the frame already holds the list with blanks, while
    // the notebook is to show line breaks.
    ASSERT_EQ(frame.except, "*.BAK *.TMP");
    IString shown;
    answerNotebook([&](OptionDialog& dialog) {
      shown = dialog.exceptEdit.text();
      row.edit(dialog);
    });
    frame.optionsCommand();
    EXPECT_EQ(shown, "*.BAK\n*.TMP") << row.how;
    EXPECT_EQ(valueOf(frame, "Except"), row.profileValue) << row.how;
    EXPECT_EQ(frame.except, row.chainValue) << row.how;
    EXPECT_EQ(leftOf(frame).exceptList, row.chainValue) << row.how;
    EXPECT_EQ(rightOf(frame).exceptList, row.chainValue) << row.how;
    frame.hide();
  }
}

// What the notebook shows, control by control: selected or not; for the
// radio buttons also enabled or not.
struct Shown {
  // The order is that of the array in shownBy, and the expected rows rely on it: index 7, the only
  // one set without a profile, is makePareFileBox.
  std::vector<bool> boxes;   // 111, 112, 113, 114, 115, 117, 118, 119, 131, 121
  std::vector<bool> radios;  // 122, 123, 124, 125
  // True only while all four are enabled; a single disabled one makes it false.
  bool radiosEnabled;
  friend bool operator==(const Shown&, const Shown&) = default;
};

Shown shownBy(OptionDialog& dialog)
{
  Shown shown;
  for (ICheckBox* box : {&dialog.notSubDirBox, &dialog.exceptDispBox, &dialog.decendingBox, &dialog.ignoreCaseBox,
                         &dialog.autoMakeDirBox, &dialog.dispBySubDirBox, &dialog.copySubDirEABox,
                         &dialog.makePareFileBox, &dialog.ignoreExceptedSubDirBox, &dialog.preferenceBox}) {
    shown.boxes.push_back(box->isSelected());
  }
  shown.radiosEnabled = true;
  for (IRadioButton* radio : {&dialog.prefOldCopyButton, &dialog.prefOldRestoreButton, &dialog.prefDelDelButton,
                              &dialog.prefDelRestoreButton}) {
    shown.radios.push_back(radio->isSelected());
    // All four are enabled or none.
    if (!radio->isEnabled()) shown.radiosEnabled = false;
  }
  return shown;
}

// These twelve keys and Except make up the thirteen that a save writes. Except is checked apart
// because its value is a text, not YES or NO.
const char* const kOptionKeys[] = {"ExceptDisp",   "IgnoreCase",  "IgnoreExceptedSubDir", "Decending",
                                   "NotSubDir",    "AutoMakeDir", "DispBySubDir",         "CopySubDirEA",
                                   "MakePareFile", "Preference",  "PrefOldCopy",          "PrefDelDel"};

struct UnchangedCase {
  const char* profile;
  Shown shown;
  // MakePareFile is the exception because it is on without a profile as well, so it is written as
  // YES in both rows.
  const char* written;  // the value of every option key after the save but MakePareFile's
  // Flags of the left list after the save. The two sides agree in the first row; in the second
  // they differ in two bits, 0x0100 being set on the left (0x1DFE) and 0x0200 on the right
  // (0x1EFE).
  ULONG left;
  ULONG right;
};

TEST_F(OptionsCommand, EachOptionShowsOnItsControlAndAnUnchangedSaveWritesAllThirteenKeys)
{
  const UnchangedCase cases[] = {
      // No profile: only the pair control file is on; with the priority
      // off, its radio buttons are greyed, one of each pair selected.
      {"", {{0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, {0, 1, 0, 1}, false}, "NO", 0x0081, 0x0081},
      {"[Mirelkan]\nSortBy=Size\nPrefDelDel=YES\nPrefOldCopy=YES\nPreference=YES\nMakePareFile=YES\n"
       "CopySubDirEA=YES\nDispBySubDir=YES\nAutoMakeDir=YES\nIgnoreExceptedSubDir=YES\nIgnoreCase=YES\n"
       "Decending=YES\nExceptDisp=YES\nNotSubDir=YES\nShowBytes=YES\nExcept=X.TMP\n",
       {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 0, 1, 0}, true},
       "YES",
       0x1DFE,
       0x1EFE},
  };
  for (const UnchangedCase& row : cases) {
    std::remove(profileHostPath().c_str());
    // An empty text stands for no profile file at all, not for an empty file.
    if (*row.profile != '\0') writeProfile(row.profile);
    MirelkanFrame& frame = *makeFrame();
    // Read before the command, since the save writes the key even where it was absent; an absent
    // key is then expected back as an empty value.
    const std::string except = valueOf(frame, "Except") == "(none)" ? "" : valueOf(frame, "Except");
    Shown shown;
    answerNotebook([&](OptionDialog& dialog) { shown = shownBy(dialog); });
    frame.optionsCommand();

    EXPECT_EQ(shown, row.shown) << row.profile;
    // A save marks the profile as changed even when it writes back the values already there, as in
    // the second row.
    EXPECT_EQ(frame.profile->dirty, 1) << row.profile;
    EXPECT_EQ(valueOf(frame, "Except"), except) << row.profile;
    for (const char* key : kOptionKeys) {
      EXPECT_EQ(valueOf(frame, key), std::string(key) == "MakePareFile" ? "YES" : row.written) << key;
    }
    EXPECT_EQ(leftOf(frame).flags, row.left) << row.profile;
    EXPECT_EQ(rightOf(frame).flags, row.right) << row.profile;
    frame.hide();
  }

  // Into an empty profile the keys go in the order in which they are written.
  std::remove(profileHostPath().c_str());
  MirelkanFrame& fresh = *makeFrame();
  answerNotebook([](OptionDialog&) {});
  fresh.optionsCommand();
  // Fourteen lines: the section header, which the save has to add as well, and the thirteen keys.
  const Lines expected = {
      {"[Mirelkan]", ""},
      {"Except", ""},
      {"ExceptDisp", "NO"},
      {"IgnoreCase", "NO"},
      {"IgnoreExceptedSubDir", "NO"},
      {"Decending", "NO"},
      {"NotSubDir", "NO"},
      {"AutoMakeDir", "NO"},
      {"DispBySubDir", "NO"},
      {"CopySubDirEA", "NO"},
      {"MakePareFile", "YES"},
      {"Preference", "NO"},
      {"PrefOldCopy", "NO"},
      {"PrefDelDel", "NO"},
  };
  EXPECT_EQ(linesOf(*fresh.profile), expected);
}

TEST_F(OptionsCommand, CancelWritesNothingAndChangesNothing)
{
  writeProfile("[Mirelkan]\nExcept=*.BAK\nDecending=YES\nSortBy=Name\n");
  MirelkanFrame& frame = *makeFrame();
  // B before A is the descending order that the profile asks for. Had the cancelled click on the
  // order box taken effect, a new sort would turn the two round.
  appendEntry(leftOf(frame), "B.TXT", "", 1, stSelected, whyNewer);
  appendEntry(leftOf(frame), "A.TXT", "", 1, stSelected, whyNewer);
  leftOf(frame).resetList();
  // Both snapshots are taken before the command, to be compared line by line and item by item
  // afterwards.
  const Lines before = linesOf(*frame.profile);
  const std::vector<std::string> itemsBefore = itemsOf(leftOf(frame));

  answerNotebook(
      [](OptionDialog& dialog) {
        // One change on each page, so that a value let through from any of them would show below.
        dialog.exceptEdit.setText("*.TMP");
        clickSetting(dialog, 2, dialog.decendingBox);
        clickSetting(dialog, 1, dialog.preferenceBox);
      },
      controlCancel);
  frame.optionsCommand();

  EXPECT_EQ(frame.profile->dirty, 0);
  EXPECT_EQ(linesOf(*frame.profile), before);
  EXPECT_EQ(frame.except, "*.BAK");
  EXPECT_EQ(frame.decending, 1);
  EXPECT_EQ(frame.preference, 0);
  EXPECT_EQ(leftOf(frame).exceptList, "*.BAK");
  // This is the 0x0081 of an empty profile with 0x0004 added for Decending=YES; the cancelled
  // click would have removed that bit.
  EXPECT_EQ(leftOf(frame).flags, 0x0085u);
  EXPECT_EQ(itemsOf(leftOf(frame)), itemsBefore);
  // The focus may come back only after the command has returned, so it is waited for.
  EXPECT_TRUE(TestInput::waitUntil([&] { return frame.hasFocus(); }));
}

TEST_F(OptionsCommand, PriorityOffGreysTheRadioButtonsUntilTheBoxIsTickedWithTheirChoicesKept)
{
  // Preference is left out and so is off, while PrefOldCopy=YES selects the first radio button.
  // The second pair falls back to its second button, which gives {1, 0, 0, 1}.
  writeProfile("[Mirelkan]\nPrefOldCopy=YES\n");
  MirelkanFrame& frame = *makeFrame();
  Shown atOpen;
  Shown ticked;
  answerNotebook([&](OptionDialog& dialog) {
    atOpen = shownBy(dialog);
    clickSetting(dialog, 1, dialog.preferenceBox);
    ticked = shownBy(dialog);
  });
  frame.optionsCommand();

  EXPECT_EQ(atOpen.radios, (std::vector<bool>{1, 0, 0, 1}));
  EXPECT_FALSE(atOpen.radiosEnabled);
  // Ticking the box only enables the buttons; the choices made while they were grey are the ones
  // saved.
  EXPECT_EQ(ticked.radios, atOpen.radios);
  EXPECT_TRUE(ticked.radiosEnabled);
  EXPECT_EQ(frame.preference, 1);
  EXPECT_EQ(frame.prefOldCopy, 1);
  EXPECT_EQ(frame.prefDelDel, 0);
  EXPECT_EQ(valueOf(frame, "Preference"), "YES");
  EXPECT_EQ(valueOf(frame, "PrefOldCopy"), "YES");
  EXPECT_EQ(valueOf(frame, "PrefDelDel"), "NO");
  // Against the 0x0081 of an empty profile the left list gains 0x0500 and the right one 0x0600:
  // 0x0400 is common to both, and the older-file choice sets 0x0100 on one side and 0x0200 on the
  // other.
  EXPECT_EQ(leftOf(frame).flags, 0x0581u);
  EXPECT_EQ(rightOf(frame).flags, 0x0681u);
}

TEST_F(OptionsCommand, ASaveReSortsBothChainsByTheProfilesSortKeyAndRebuildsBothLists)
{
  writeProfile("[Mirelkan]\nSortBy=Name\n");
  MirelkanFrame& frame = *makeFrame();
  for (MirelkanCanvas* list : {&leftOf(frame), &rightOf(frame)}) {
    // The names go in neither ascending nor descending order, so both expected results need a real
    // sort.
    for (const char* name : {"C.TXT", "A.TXT", "D.TXT", "B.TXT"}) appendEntry(*list, name, "", 1, stSelected, whyNewer);
    list->resetList();
  }

  answerNotebook([](OptionDialog&) {});
  frame.optionsCommand();
  for (MirelkanCanvas* list : {&leftOf(frame), &rightOf(frame)}) {
    // The chain and the list are checked apart: a chain that was sorted without its list being
    // rebuilt would pass here and fail on the next line.
    EXPECT_EQ(namesOf(*list), (std::vector<std::string>{"A.TXT", "B.TXT", "C.TXT", "D.TXT"}));
    EXPECT_EQ(itemsOf(*list), composedItems(*list));
  }

  // The new flags are in place before the sort.
  answerNotebook([](OptionDialog& dialog) { clickSetting(dialog, 2, dialog.decendingBox); });
  frame.optionsCommand();
  for (MirelkanCanvas* list : {&leftOf(frame), &rightOf(frame)}) {
    EXPECT_EQ(namesOf(*list), (std::vector<std::string>{"D.TXT", "C.TXT", "B.TXT", "A.TXT"}));
    EXPECT_EQ(itemsOf(*list), composedItems(*list));
  }
}

TEST_F(OptionsCommand, ASaveWhileACommitHoldsTheLeftListReachesTheChainsWhenItLetsGo)
{
  // The left commit stops at the question whether to create the right
  // side's missing directory; both lists are sorted by name.
  writeProfile("[Mirelkan]\nSortBy=Name\n");
  MirelkanFrame& frame = *makeFrame();
  testsupport::TempTree tree;
  const std::time_t base = testsupport::baseTime();
  tree.writeFile("left/a.txt", "a", base);
  tree.writeFile("left/sub/b.txt", "b", base);
  tree.writeFile("right/c.txt", "c", base);
  tree.writeFile("right/d.txt", "d", base);
  {
    // The scan runs on a worker while this thread waits in finish; both chains must be complete
    // before the commit starts.
    Worker scan([&] {
      frame.view1->make_chain(driveOf(tree, "left"), driveOf(tree, "right"));
      frame.view2->make_chain(driveOf(tree, "right"), driveOf(tree, "left"));
    });
    ASSERT_TRUE(scan.finish());
  }
  ASSERT_EQ(namesOf(leftOf(frame)), (std::vector<std::string>{"a.txt", "b.txt"}));
  ASSERT_EQ(namesOf(rightOf(frame)), (std::vector<std::string>{"c.txt", "d.txt"}));
  const std::vector<std::string> rightItems = itemsOf(rightOf(frame));

  // No answer leaves the message box open, which keeps the commit waiting, with the list held,
  // until the test answers it further down.
  TestResponder::setMessageBoxAnswer([](const MessageBoxRecord&) { return std::nullopt; });
  // Only the left list commits: nothing else posts its semaphore.
  if (leftOf(frame).commitSem != 0) DosPostEventSem(leftOf(frame).commitSem);
  Worker commit([&] { leftOf(frame).Commit(); });
  // The open box proves that the commit has reached its stop; only then is the save known to meet
  // a held list.
  ASSERT_TRUE(TestInput::waitUntil([] { return TestResponder::openMessageBoxCount() == 1; }));

  answerNotebook([](OptionDialog& dialog) {
    clickSetting(dialog, 2, dialog.decendingBox);
    dialog.exceptEdit.setText("*.BAK");
  });
  // The command must return without waiting for the commit: the answer that releases the commit
  // comes from this same thread, so waiting here would never end.
  frame.optionsCommand();

  // The frame and the profile have the new values; the chains wait.
  EXPECT_EQ(frame.decending, 1);
  EXPECT_EQ(valueOf(frame, "Decending"), "YES");
  EXPECT_EQ(frame.except, "*.BAK");
  // The right list waits as well, although only the left one is committing; the two sides never
  // differ in their options.
  for (MirelkanCanvas* list : {&leftOf(frame), &rightOf(frame)}) {
    EXPECT_EQ(list->flags & flagDecending, 0u);
    EXPECT_EQ(list->exceptList, "");
  }
  EXPECT_EQ(namesOf(rightOf(frame)), (std::vector<std::string>{"c.txt", "d.txt"}));
  EXPECT_EQ(itemsOf(rightOf(frame)), rightItems);

  // The newest box is the commit's question; Yes creates the directory and lets the commit go on.
  ASSERT_TRUE(TestResponder::answer(TestResponder::messageBoxes().back().index, IMessageBox::yes));
  ASSERT_TRUE(commit.finish());
  // The waiting options must be in place by the time the worker has finished, as nothing is waited
  // for after that.
  EXPECT_EQ(namesOf(leftOf(frame)), (std::vector<std::string>{"b.txt", "a.txt"}));
  // Both entries were copied, so the new sort order neither skipped nor lost one of them.
  EXPECT_EQ(statesOf(leftOf(frame)), (std::vector<LONG>{stCopied, stCopied}));
  EXPECT_EQ(namesOf(rightOf(frame)), (std::vector<std::string>{"d.txt", "c.txt"}));
  for (MirelkanCanvas* list : {&leftOf(frame), &rightOf(frame)}) {
    EXPECT_NE(list->flags & flagDecending, 0u);
    EXPECT_EQ(list->exceptList, "*.BAK");
    EXPECT_EQ(itemsOf(*list), composedItems(*list));
  }
}

// A scan makes no call into the user-interface thread that it waits for
// while it walks the trees, so nothing can stop it half-way: the trees are
// large enough that the notebook, saved as soon as the scan is seen under
// way, is saved while it runs. The save then meets a chain that a worker
// holds, which ThreadSanitizer watches.
TEST_F(OptionsCommand, ASaveWhileAScanRunsLeavesBothChainsAndListsWhole)
{
  writeProfile("[Mirelkan]\nSortBy=Name\n");
  MirelkanFrame& frame = *makeFrame();
  const std::time_t base = testsupport::baseTime();
  // A scan makes no call that it waits on while it walks, so nothing can
  // hold it half-way: the save must simply come while it runs. A busy
  // machine may let a small scan end first; then the case is tried again
  // with trees twice as large.
  bool scanRanAtSave = false;
  // At most five tries, with 1500, 3000, 6000, 12000 and 24000 files a side; the first one whose
  // scan outlasts the notebook ends the loop.
  for (int files = 1500; files <= 24000 && !scanRanAtSave; files *= 2) {
    testsupport::TempTree tree;
    for (int index = 0; index < files; ++index) {
      // Starting at 100000 keeps every number at six digits, up to 123999, so that order by name
      // is also order by number.
      const std::string number = std::to_string(100000 + index);
      // Neighbouring numbers land in different directories, seven on the left and five on the
      // right, so a walk by directory does not meet the names in sorted order.
      tree.writeFile("left/d" + std::to_string(index % 7) + "/f" + number + ".txt", "x", base);
      tree.writeFile("right/e" + std::to_string(index % 5) + "/g" + number + ".txt", "y", base);
    }
    Worker scan([&] {
      frame.view1->make_chain(driveOf(tree, "left"), driveOf(tree, "right"));
      frame.view2->make_chain(driveOf(tree, "right"), driveOf(tree, "left"));
    });
    // The check for a finished scan keeps the wait from running on when a short scan has already
    // replaced its progress text.
    ASSERT_TRUE(TestInput::waitUntil(
        [&] { return frame.view1->infoText->text().stdString().rfind("ﾁｪｯｸ中:", 0) == 0 || scan.done(); }));

    TestResponder::setDialogAnswer([&](IFrameWindow& dialog, const DialogRecord&) {
      // select sets the box whatever its state. On a second try the frame is already descending,
      // and a click would turn that off again.
      optionDialogOf(dialog).decendingBox.select();
      // Read at the last moment before the notebook closes, so that it tells whether the scan was
      // still running when the save began.
      scanRanAtSave = !scan.done();
      // 1 is the result that the save button gives, so the command takes this as a save.
      dialog.dismiss(1);
    });
    frame.optionsCommand();
    EXPECT_EQ(frame.decending, 1);
    EXPECT_EQ(valueOf(frame, "Decending"), "YES");
    // The scan must end before `tree` goes out of scope, since it is still reading those files.
    ASSERT_TRUE(scan.finish());
    // Gives events that the worker posted to this thread time to be handled before the lists are
    // read.
    TestInput::waitFor(20);
    if (!scanRanAtSave) continue;

    for (MirelkanCanvas* list : {&leftOf(frame), &rightOf(frame)}) {
      // Exactly this try's files: entries from an earlier, smaller try must be gone, not added to.
      EXPECT_EQ(list->QueryNumberOfItems(), files);
      EXPECT_NE(list->flags & flagDecending, 0u);
      const std::vector<std::string> names = namesOf(*list);
      // Sorted when read backwards means descending, whichever of scan and save came last to the
      // chain.
      EXPECT_TRUE(std::is_sorted(names.rbegin(), names.rend()));
      EXPECT_EQ(itemsOf(*list), composedItems(*list));
    }
  }
  EXPECT_TRUE(scanRanAtSave) << "every scan ended before the save";
}

TEST_F(OptionsCommand, PicturesOfTheThreePages)
{
  writeProfile(
      "[Mirelkan]\nExcept=*.BAK;*.TMP;\\OLD\nIgnoreCase=YES\nPreference=YES\nPrefDelDel=YES\n"
      "Decending=YES\n");
  MirelkanFrame& frame = *makeFrame();
  answerNotebook(
      [](OptionDialog& dialog) {
        const char* const pictures[] = {"options-except.png", "options-priority.png", "options-other.png"};
        for (unsigned long page = 0; page < 3; ++page) {
          turnTo(dialog.notebook, page);
          // Makes sure that the page has really turned, so that no picture shows another page
          // under its name.
          EXPECT_EQ(dialog.notebook.topPageIndex(), page);
          EXPECT_TRUE(WindowGrab::toPng(dialog, picturePath(pictures[page]).c_str())) << pictures[page];
        }
      },
      controlCancel);
  // The notebook is left by Cancel, so taking the pictures saves nothing.
  frame.optionsCommand();
}

}  // namespace
