// IHelpWindow and IHelpHandler: the frame's extended help through its help
// window (nothing without a panel in the help table, a message for a
// library not found, an offer of the tutorial for one found along HELP or
// beside the program), the tutorial request that reaches the help handlers,
// the association, and the help tables of the resource library.
#include "IocTest.hpp"

#include "ioc/ICanvas.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IHelpHandler.hpp"
#include "ioc/IHelpTutorialEvent.hpp"
#include "ioc/IHelpWindow.hpp"
#include "ioc/IMenuBar.hpp"
#include "ioc/IResourceLibrary.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A directory of the case's own, removed with all it holds.
class CaseDirectory {
public:
  CaseDirectory()
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "mirelkan-help-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
  }
  ~CaseDirectory()
  {
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }
  CaseDirectory(const CaseDirectory&) = delete;
  CaseDirectory& operator=(const CaseDirectory&) = delete;

  std::string path(const std::string& relative) const { return (root_ / relative).string(); }
  void writeFile(const std::string& relative) const
  {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative).put('x');
  }

private:
  std::filesystem::path root_;
};

// HELP as the case sets it; the old value comes back at the end.
class ScopedHelp {
public:
  explicit ScopedHelp(const std::string& value)
  {
    if (const char* old = std::getenv("HELP")) old_ = old;
    set(value.c_str());
  }
  ~ScopedHelp() { set(old_ ? old_->c_str() : nullptr); }
  ScopedHelp(const ScopedHelp&) = delete;
  ScopedHelp& operator=(const ScopedHelp&) = delete;

  static void set(const char* value)
  {
    if (value == nullptr)
      unsetenv("HELP");
    else
      setenv("HELP", value, 1);
  }

private:
  std::optional<std::string> old_;
};

using R = IMessageBox::Response;

constexpr unsigned long kFrame = 3901;       // the frame's id and its menu's
constexpr unsigned long kHelpTable = 3950;   // its entry names panel 7
constexpr unsigned long kOtherFrame = 3902;  // no entry in the table
constexpr unsigned long wmSystemCommand = 0x0021;
constexpr unsigned short scHelpExtended = 0x8014;

// Writes down each tutorial request and answers `takes`.
class TutorialLog : public IHelpHandler {
public:
  explicit TutorialLog(bool takes = true) : takes_(takes) {}
  std::vector<IWindow*> windows;

protected:
  bool showTutorial(IHelpTutorialEvent& event) override
  {
    windows.push_back(event.window());
    return takes_;
  }

private:
  bool takes_;
};

class HelpWindow : public IocTest {
protected:
  void SetUp() override
  {
    IocTest::SetUp();
    IResourceLibrary::addHelpTable(kHelpTable, {{kFrame, 3951, 7}, {3903, 3951, 0}});
    IResourceLibrary::addMenu(kFrame, {{2012,
                                        "その他(~O)",
                                        IMenuItemTemplate::submenuStyle,
                                        0,
                                        {{32788, "ヘルプ", IMenuItemTemplate::systemCommandStyle}}}});
    frame.setTitle("frame");
  }

  static IHelpWindow::Settings settings(const char* libraries = "ioctest.hlp")
  {
    IHelpWindow::Settings made;
    made.setMenuBar(32788).setHelpTable(kHelpTable).setLibraries(libraries);
    return made;
  }

  // The frame's default processing of the help item's system command.
  static void askForExtendedHelp(const IFrameWindow& window)
  {
    window.sendEvent(wmSystemCommand, IEventData(scHelpExtended, static_cast<unsigned short>(0)),
                     IEventData(static_cast<unsigned short>(2), static_cast<unsigned short>(0)));
  }

  static void answerEveryBox(R answer)
  {
    TestResponder::setMessageBoxAnswer([answer](const MessageBoxRecord&) { return answer; });
  }

  CaseDirectory tree;
  const std::string helpDirectory = tree.path("help dir");
  ScopedHelp helpVariable{tree.path("elsewhere") + ";" + helpDirectory};
  IFrameWindow frame{kFrame, IFrameWindow::classDefaultStyle};
};

TEST_F(HelpWindow, ALibraryNotFoundIsReportedAndNothingElseHappens)
{
  IHelpWindow help(settings(), &frame);
  TutorialLog tutorials;
  tutorials.handleEventsFor(&frame);
  answerEveryBox(R::yes);

  askForExtendedHelp(frame);
  std::vector<MessageBoxRecord> boxes = TestResponder::messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].owner, &frame);
  EXPECT_EQ(boxes[0].title, "ヘルプ");
  EXPECT_EQ(boxes[0].style,
            IMessageBox::errorIcon | IMessageBox::okButton | IMessageBox::applicationModal | IMessageBox::moveable);
  EXPECT_NE(boxes[0].text.find("ioctest.hlp"), std::string::npos) << boxes[0].text;
  EXPECT_TRUE(tutorials.windows.empty());

  // Each library of the list must be there; the box names the one missing.
  tree.writeFile("help dir/ioctest.hlp");
  TestResponder::reset();
  answerEveryBox(R::yes);
  IHelpWindow two(settings("ioctest.hlp second.hlp"), &frame);
  askForExtendedHelp(frame);
  boxes = TestResponder::messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("second.hlp"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(boxes[0].text.find("ioctest.hlp"), std::string::npos) << boxes[0].text;
  EXPECT_TRUE(tutorials.windows.empty());
}

// Found, the library cannot be shown here: the box says so and offers the
// tutorial, which only Yes asks for. The request goes to the frame's help
// handlers, newest first, until one takes it.
TEST_F(HelpWindow, AFoundLibraryOffersTheTutorial)
{
  tree.writeFile("help dir/ioctest.hlp");
  IHelpWindow help(settings().setTitle("Hilfe"), &frame);
  TutorialLog older;
  TutorialLog declining(false);
  older.handleEventsFor(&frame);
  declining.handleEventsFor(&frame);

  answerEveryBox(R::no);
  askForExtendedHelp(frame);
  std::vector<MessageBoxRecord> boxes = TestResponder::messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].owner, &frame);
  EXPECT_EQ(boxes[0].title, "Hilfe");
  EXPECT_EQ(boxes[0].buttons, (std::vector<R>{R::yes, R::no}));
  EXPECT_NE(boxes[0].text.find(helpDirectory + "/ioctest.hlp"), std::string::npos) << boxes[0].text;
  EXPECT_TRUE(older.windows.empty());
  EXPECT_TRUE(declining.windows.empty());

  answerEveryBox(R::yes);
  askForExtendedHelp(frame);
  EXPECT_EQ(TestResponder::messageBoxes().size(), 2u);
  EXPECT_EQ(declining.windows, std::vector<IWindow*>{&frame});
  EXPECT_EQ(older.windows, std::vector<IWindow*>{&frame});
}

// The menu's help item posts the system command; the frame's default
// processing hands it to the help window, which looks beside the running
// program too, and afresh at each request.
TEST_F(HelpWindow, TheHelpItemAsksTheHelpWindowWhichLooksBesideTheProgramToo)
{
  const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string name = "ioctest-" + std::to_string(getpid()) + ".hlp";
  struct Removed {
    std::filesystem::path path;
    ~Removed() { std::filesystem::remove(path); }
  } library{beside / name};
  IHelpWindow help(settings(name.c_str()), &frame);
  IMenuBar menuBar(kFrame, &frame);
  frame.show();
  answerEveryBox(R::no);
  ScopedHelp::set(nullptr);

  ASSERT_TRUE(TestInput::chooseMenuBarItem(menuBar, 32788));
  ASSERT_TRUE(TestInput::waitUntil([] { return TestResponder::messageBoxes().size() == 1; }));
  MessageBoxRecord missing = TestResponder::messageBoxes()[0];
  EXPECT_EQ(missing.buttons, std::vector<R>{R::ok});
  EXPECT_NE(missing.text.find(name), std::string::npos) << missing.text;

  std::ofstream(library.path).put('x');
  ASSERT_TRUE(TestInput::chooseMenuBarItem(menuBar, 32788));
  ASSERT_TRUE(TestInput::waitUntil([] { return TestResponder::messageBoxes().size() == 2; }));
  MessageBoxRecord found = TestResponder::messageBoxes()[1];
  EXPECT_EQ(found.buttons, (std::vector<R>{R::yes, R::no}));
  EXPECT_NE(found.text.find((beside / name).string()), std::string::npos) << found.text;
}

// A frame has extended help only where its help table names a panel, and
// only with a help window and a library named.
TEST_F(HelpWindow, WithoutAPanelOrALibraryThereIsNoExtendedHelp)
{
  IFrameWindow other(kOtherFrame, IFrameWindow::classDefaultStyle);
  IFrameWindow noPanel(3903, IFrameWindow::classDefaultStyle);
  IFrameWindow unhelped(kFrame, IFrameWindow::classDefaultStyle);
  IFrameWindow unnamed(kFrame, IFrameWindow::classDefaultStyle);
  IHelpWindow forOther(settings(), &other);
  IHelpWindow forNoPanel(settings(), &noPanel);
  IHelpWindow withoutLibrary(settings(""), &unnamed);
  IHelpWindow withoutTable(settings().setHelpTable(3959), &frame);
  answerEveryBox(R::yes);
  for (const IFrameWindow* window : {&other, &noPanel, &unhelped, &unnamed, &frame}) askForExtendedHelp(*window);
  EXPECT_TRUE(TestResponder::messageBoxes().empty());
}

TEST_F(HelpWindow, TheAssociationReachesChildrenAndEndsWithTheHelpWindow)
{
  ICanvas child(1003, &frame, &frame);
  EXPECT_EQ(IHelpWindow::helpWindow(&frame), nullptr);
  auto first = std::make_unique<IHelpWindow>(settings(), &frame);
  EXPECT_EQ(IHelpWindow::helpWindow(&frame), first.get());
  EXPECT_EQ(IHelpWindow::helpWindow(&child), first.get());
  EXPECT_EQ(first->settings().menuBar(), 32788u);
  EXPECT_EQ(first->settings().libraries(), IString("ioctest.hlp"));

  // A second takes the first one's place; deleting it leaves none.
  auto second = std::make_unique<IHelpWindow>(settings(), &frame);
  EXPECT_EQ(IHelpWindow::helpWindow(&child), second.get());
  second.reset();
  EXPECT_EQ(IHelpWindow::helpWindow(&frame), nullptr);
  first.reset();
  EXPECT_EQ(IHelpWindow::helpWindow(&frame), nullptr);
}

TEST(HelpTables, AreHeldByIdAsRegistered)
{
  IResourceLibrary::addHelpTable(3960, {{1001, 3961, 100}, {1002, 0, 0}});
  IResourceLibrary::addHelpSubtable(3961, {});
  IResourceLibrary::addHelpSubtable(3962, {{104, 7}});
  const std::vector<IHelpTableItem> table{{1001, 3961, 100}, {1002, 0, 0}};
  EXPECT_EQ(IResourceLibrary::helpTable(3960), table);
  EXPECT_EQ(IResourceLibrary::helpSubtable(3961), std::vector<IHelpSubtableItem>{});
  EXPECT_EQ(IResourceLibrary::helpSubtable(3962), (std::vector<IHelpSubtableItem>{{104, 7}}));
  EXPECT_EQ(IResourceLibrary::helpTable(3961), std::nullopt);
  EXPECT_EQ(IResourceLibrary::helpSubtable(3960), std::nullopt);
}

}  // namespace
