// The main window's commands that set the pair: 2001 takes it from the
// diskette's pair control file, 2002 from the directory-pair dialog; both
// then scan.
#include "DialogFixture.hpp"

#include "ioc/IStaticText.hpp"
#include "ioc/TestInput.hpp"
#include "pm/pm.hpp"
#include "ui/MirelkanCanvas.hpp"
#include "ui/MirelkanView.hpp"

#include <cstdio>
#include <optional>
#include <sys/stat.h>

namespace {

constexpr char kSelectTwo[] = "ディレクトリーを二つ選択して下さい。";
constexpr char kCheckAndCommit[] = "内容を確認して、ｺﾐｯﾄをおこなってください。";

std::string titleOf(const IString& directory)
{
  return "[" + directory.stdString() + "] からコピーされるファイル";
}

class PairCommands : public DialogTest {
protected:
  // The diskette's question gets `answer`; any other box its default button.
  static void answerQuestion(IMessageBox::Response answer)
  {
    TestResponder::setMessageBoxAnswer([answer](const MessageBoxRecord& box) -> std::optional<IMessageBox::Response> {
      return box.buttons.size() == 2 ? answer : box.defaultButton;
    });
  }

  static bool becomesIdle(const MirelkanFrame& frame)
  {
    return TestInput::waitUntil([&] { return frame.busy.load() == 0; });
  }

  // The frame as it stood: its pair, its titles, its status line, idle.
  static void expectUnchanged(const MirelkanFrame& frame, const IString& dir1, const IString& dir2, const char* status)
  {
    EXPECT_EQ(frame.dir1, dir1);
    EXPECT_EQ(frame.dir2, dir2);
    EXPECT_EQ(frame.view1->titleText->text(), titleOf(dir1));
    EXPECT_EQ(frame.view2->titleText->text(), titleOf(dir2));
    EXPECT_EQ(frame.statusText->text(), status);
    EXPECT_EQ(frame.busy.load(), 0);
  }
};

// No drive A, no medium in it, no file, or something there that is no file:
// the warning box of the main window alone.
TEST_F(PairCommands, TheDisketteWithoutItsPairControlFileGivesOnlyTheWarning)
{
  testsupport::TempTree tree("mirelkan-diskette");
  tree.makeDir("empty");
  tree.makeDir("piped");
  ASSERT_EQ(::mkfifo(tree.path("piped/TOLVARN.PAR").c_str(), 0644), 0);
  MirelkanFrame& frame = *makeFrame();
  answerQuestion(IMessageBox::ok);
  const struct {
    const char* what;
    std::string drives;
  } cases[] = {
      {"no drive A", ""},
      {"no medium", "A=" + tree.path("gone")},
      {"no file", "A=" + tree.path("empty")},
      {"a pipe", "A=" + tree.path("piped")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    mapDrives(c.drives);
    const std::size_t before = TestResponder::messageBoxes().size();
    frame.floppyCommand();
    const auto boxes = TestResponder::messageBoxes();
    ASSERT_EQ(boxes.size(), before + 1);
    const MessageBoxRecord& box = boxes.back();
    EXPECT_EQ(box.text, "A:\\ から同期情報が読めませんでした。");
    EXPECT_EQ(box.owner, &frame);
    EXPECT_FALSE(box.titleSet);
    EXPECT_EQ(box.title, "Mirelkan");
    EXPECT_EQ(box.buttons, std::vector<IMessageBox::Response>{IMessageBox::enter});
    EXPECT_EQ(box.style.asUnsignedLong() & 0xF0, MB_WARNING);
    expectUnchanged(frame, "", "", kSelectTwo);
  }
}

// The question shows the path: of a file of 300 bytes without a zero byte,
// its first 261. Cancel keeps the pair, starts nothing, and still sets the
// status line.
TEST_F(PairCommands, CancelInTheQuestionKeepsThePairButSetsTheStatusLine)
{
  testsupport::TempTree tree("mirelkan-diskette");
  const std::string path = "C:\\" + std::string(297, 'x');
  tree.writeFile("stick/TOLVARN.PAR", path);
  mapDrives("A=" + tree.path("stick"));
  MirelkanFrame& frame = *makeFrame();
  answerQuestion(IMessageBox::cancel);
  frame.floppyCommand();
  const auto boxes = TestResponder::messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  const MessageBoxRecord& question = boxes[0];
  EXPECT_EQ(question.text, "ﾌﾛｯﾋﾟｰと、\n" + path.substr(0, 261) + "の\n同期をとります。");
  EXPECT_EQ(question.title, "フロッピーの読み込み");
  EXPECT_TRUE(question.titleSet);
  EXPECT_EQ(question.owner, &frame);
  EXPECT_EQ(question.style.asUnsignedLong(), MB_OKCANCEL | MB_QUERY);
  EXPECT_EQ(question.defaultButton, IMessageBox::ok);
  expectUnchanged(frame, "", "", kCheckAndCommit);
}

// OK makes directory 1 exactly A:\ and directory 2 the path, shows them and
// scans at once.
TEST_F(PairCommands, OkInTheQuestionTakesTheDisketteAndItsPartnerAndScans)
{
  testsupport::TempTree tree("mirelkan-diskette");
  tree.writeFile("work/new.txt", "new");
  tree.writeFile("stick/TOLVARN.PAR", tree.onDriveC("work") + '\0');
  mapDrives("A=" + tree.path("stick"));
  MirelkanFrame& frame = *makeFrame();
  answerQuestion(IMessageBox::ok);
  frame.floppyCommand();
  EXPECT_EQ(frame.dir1, "A:\\");
  EXPECT_EQ(frame.dir2, tree.onDriveC("work"));
  EXPECT_EQ(frame.view1->titleText->text(), "[A:\\] からコピーされるファイル");
  EXPECT_EQ(frame.view2->titleText->text(), titleOf(frame.dir2));
  EXPECT_EQ(frame.statusText->text(), kCheckAndCommit);
  ASSERT_TRUE(becomesIdle(frame));
  // The scan ran on the new pair: new.txt is missing on the diskette.
  EXPECT_EQ(frame.view1->list->IBaseListBox::count(), 0u);
  ASSERT_EQ(frame.view2->list->IBaseListBox::count(), 1u);
  EXPECT_NE(frame.view2->list->itemText(0).indexOf("new.txt"), 0u);
  EXPECT_EQ(TestResponder::messageBoxes().size(), 1u);
}

// A path with control characters, bytes that are not UTF-8 and a mark that
// turns the text around is shown for what it is; OK takes it unchanged, and
// a scan of a directory that does not exist ends like any other.
TEST_F(PairCommands, AStrangePathIsShownForWhatItIsAndScansWithoutHarm)
{
  testsupport::TempTree tree("mirelkan-diskette");
  const std::string path = "C:\\no\x01such\n\xFF\xFE表\xE2\x80\xAE\x7F\xC2\x85";
  tree.writeFile("stick/TOLVARN.PAR", path + '\0' + "rest");
  mapDrives("A=" + tree.path("stick"));
  MirelkanFrame& frame = *makeFrame();
  answerQuestion(IMessageBox::ok);
  frame.floppyCommand();
  const auto boxes = TestResponder::messageBoxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].text,
            "ﾌﾛｯﾋﾟｰと、\nC:\\no<U+0001>such<U+000A><FF><FE>表<U+202E><U+007F><U+0085>の\n同期をとります。");
  EXPECT_EQ(frame.dir1, "A:\\");
  EXPECT_EQ(frame.dir2.stdString(), path);
  ASSERT_TRUE(becomesIdle(frame));
  EXPECT_EQ(frame.view1->list->IBaseListBox::count(), 0u);
  EXPECT_EQ(frame.view2->list->IBaseListBox::count(), 0u);
}

// An empty path: the question is asked, and the scan's refusal of an empty
// directory holds.
TEST_F(PairCommands, AnEmptyPathIsAskedForAndThenRefused)
{
  testsupport::TempTree tree("mirelkan-diskette");
  tree.writeFile("stick/TOLVARN.PAR", std::string(1, '\0'));
  mapDrives("A=" + tree.path("stick"));
  MirelkanFrame& frame = *makeFrame();
  answerQuestion(IMessageBox::ok);
  frame.floppyCommand();
  ASSERT_EQ(TestResponder::messageBoxes().size(), 1u);
  EXPECT_EQ(TestResponder::messageBoxes()[0].text, "ﾌﾛｯﾋﾟｰと、\nの\n同期をとります。");
  expectUnchanged(frame, "A:\\", "", kSelectTwo);
}

// The dialog shows the frame's pair, owned by the frame; Cancel changes
// nothing and starts nothing, whatever was typed.
TEST_F(PairCommands, TheDialogClosedWithCancelChangesNothing)
{
  testsupport::TempTree tree("mirelkan-diskette");
  tree.makeDir("work");
  tree.makeDir("copy");
  const IString work = onDriveC(tree, "work");
  const IString copy = onDriveC(tree, "copy");
  MirelkanFrame& frame = *makeFrame({("-D:" + work.stdString()).c_str(), ("-P:" + copy.stdString()).c_str()});
  std::string shownFirst;
  TestResponder::setDialogAnswer([&](IFrameWindow& shown, const DialogRecord&) {
    auto& dialog = dynamic_cast<MirelkanDialog&>(shown);
    shownFirst = dialog.entry1->text().stdString();
    retype(*dialog.entry1, "C:\\else");
    pressButton(shown, 2);
  });
  frame.selectDirsCommand();
  EXPECT_EQ(shownFirst, work);
  const auto dialogs = TestResponder::dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].id, 101u);
  EXPECT_EQ(dialogs[0].owner, &frame);
  expectUnchanged(frame, work, copy, kSelectTwo);
}

// OK takes what the dialog holds (a directory typed in the host's form in
// its drive form) and scans, also when nothing changed; an empty pair is
// refused by the scan.
TEST_F(PairCommands, TheDialogClosedWithOkTakesItsPairAndScans)
{
  testsupport::TempTree tree("mirelkan-diskette");
  tree.writeFile("work/new.txt", "new");
  tree.makeDir("copy");
  MirelkanFrame& frame = *makeFrame();
  TestResponder::setDialogAnswer([&](IFrameWindow& shown, const DialogRecord&) {
    auto& dialog = dynamic_cast<MirelkanDialog&>(shown);
    retype(*dialog.entry1, QString::fromStdString(tree.path("work")));
    retype(*dialog.entry2, QString::fromStdString(tree.onDriveC("copy")));
    pressButton(shown, 1);
  });
  frame.selectDirsCommand();
  EXPECT_EQ(frame.dir1, tree.onDriveC("work"));
  EXPECT_EQ(frame.dir2, tree.onDriveC("copy"));
  EXPECT_EQ(frame.view1->titleText->text(), titleOf(frame.dir1));
  EXPECT_EQ(frame.view2->titleText->text(), titleOf(frame.dir2));
  EXPECT_EQ(frame.statusText->text(), kCheckAndCommit);
  ASSERT_TRUE(becomesIdle(frame));
  ASSERT_EQ(frame.view1->list->IBaseListBox::count(), 1u);
  EXPECT_EQ(frame.view2->list->IBaseListBox::count(), 0u);

  // Unchanged: scanned again, after the new file has gone.
  std::remove(tree.path("work/new.txt").c_str());
  frame.statusText->setText("before");
  TestResponder::setDialogAnswer([](IFrameWindow& shown, const DialogRecord&) { pressButton(shown, 1); });
  frame.selectDirsCommand();
  EXPECT_EQ(frame.statusText->text(), kCheckAndCommit);
  ASSERT_TRUE(becomesIdle(frame));
  EXPECT_EQ(frame.view1->list->IBaseListBox::count(), 0u);

  TestResponder::setDialogAnswer([](IFrameWindow& shown, const DialogRecord&) {
    auto& dialog = dynamic_cast<MirelkanDialog&>(shown);
    retype(*dialog.entry2, "");
    pressButton(shown, 1);
  });
  frame.selectDirsCommand();
  expectUnchanged(frame, tree.onDriveC("work"), "", kSelectTwo);
}

}  // namespace
