// The main window's help: its help window and handler, the tutorial request
// with its three failures and its start of the viewer, and the menu's help
// item, which gives the extended help or says why it cannot.
//
// The viewer programs and the documents are stand-ins in a temporary tree,
// found through PATH and HELP set for the case: "view.exe" is a small
// script that writes its arguments into a file of its own per run.
#include "../FrameFixture.hpp"

#include "ioc/IEvent.hpp"
#include "ioc/IHelpTutorialEvent.hpp"
#include "ioc/IHelpWindow.hpp"
#include "ioc/IMenuBar.hpp"
#include "ioc/IResourceLibrary.hpp"
#include "ioc/TestInput.hpp"
#include "ioc/TestResponder.hpp"
#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"
#include "ui/helphdlr.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using testsupport::ScopedEnv;
using testsupport::TempTree;

namespace {

using R = IMessageBox::Response;

// The files of one case: the viewer programs in "bin", named by PATH, and
// the documents in a directory named by HELP whose path is longer than 60
// bytes and holds blanks and an apostrophe.
class Stage {
public:
  Stage()
  {
    tree.makeDir("bin");
    tree.makeDir("runs");
    tree.makeDir(kHelpDirectory);
  }

  // "view.exe" writes its argument count and its arguments, one a line.
  void putViewer(bool executable = true) const
  {
    std::string script = "#!/bin/sh\n";
    script += "out='" + tree.path("runs/run.") + "'$$\n";
    script += "printf '%s\\n' \"$#\" \"$@\" > \"$out.tmp\"\n";
    script += "mv \"$out.tmp\" \"$out\"\n";
    tree.writeFile("bin/view.exe", script);
    tree.setMode("bin/view.exe", executable ? 0755 : 0644);
  }
  void putViewdoc() const
  {
    tree.writeFile("bin/viewdoc.exe", "#!/bin/sh\nexit 0\n");
    tree.setMode("bin/viewdoc.exe", 0755);
  }
  void putDocument() const { tree.writeFile(std::string(kHelpDirectory) + "/LORWENDI.INF", "tutorial"); }
  void putLibrary() const { tree.writeFile(std::string(kHelpDirectory) + "/Mirelkan.hlp", "help"); }

  std::string documentPath() const { return tree.path(std::string(kHelpDirectory) + "/LORWENDI.INF"); }

  // The arguments of each viewer run, once `count` runs have written them.
  std::vector<std::vector<std::string>> runs(std::size_t count) const
  {
    TestInput::waitUntil([&] { return tree.names("runs").size() >= count; });
    std::vector<std::vector<std::string>> all;
    for (const std::string& name : tree.names("runs")) {
      std::ifstream file(tree.path("runs/" + name));
      std::vector<std::string> lines;
      for (std::string line; std::getline(file, line);) lines.push_back(line);
      all.push_back(lines);
    }
    return all;
  }
  // No viewer has run, after a while to let one that was started write.
  bool noRun() const
  {
    TestInput::waitFor(100);
    return tree.names("runs").empty();
  }

private:
  static constexpr char kHelpDirectory[] = "the tutorial's own directory, whose name is longer than 60 bytes";

  TempTree tree{"mirelkan-help"};
  // The system's directories last, for the stand-in's own commands.
  ScopedEnv path_{"PATH", (tree.path("bin") + ":/usr/bin:/bin").c_str()};
  ScopedEnv help_{"HELP", tree.path(kHelpDirectory).c_str()};
};

class HelpTest : public FrameTest {
protected:
  void SetUp() override
  {
    FrameTest::SetUp();
    clearMessageBoxes();
    frame = makeFrame();
  }
  void TearDown() override
  {
    TestResponder::reset();
    FrameTest::TearDown();
  }

  // Empties the log of message boxes; each box is then answered with its
  // first button: Yes to the help window's offer, OK to a message.
  static void clearMessageBoxes()
  {
    TestResponder::reset();
    TestResponder::setMessageBoxAnswer([](const MessageBoxRecord& box) { return box.buttons.front(); });
  }

  // The tutorial request as the help window makes it, straight to the handler.
  bool requestTutorial() const
  {
    IEvent request(frame, 0, 0, 0);
    IHelpTutorialEvent event(request);
    return frame->helpHandler->showTutorial(event);
  }

  // The one message box of the tutorial, string `id`.
  void expectTutorialMessage(unsigned long id) const
  {
    std::vector<MessageBoxRecord> boxes = TestResponder::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, frame);
    EXPECT_EQ(boxes[0].title, std::string(IResourceLibrary::loadString(1001)));
    EXPECT_EQ(boxes[0].text, std::string(IResourceLibrary::loadString(id)));
    EXPECT_EQ(boxes[0].style,
              IMessageBox::errorIcon | IMessageBox::okButton | IMessageBox::applicationModal | IMessageBox::moveable);
  }

  // The viewer's one argument: the document's path between the four quotes.
  static std::vector<std::string> viewerArguments(const Stage& stage)
  {
    return {"1", "'\"" + stage.documentPath() + "\"'"};
  }

  MirelkanFrame* frame = nullptr;
};

TEST_F(HelpTest, TheFrameHasItsHelpWindowAndHandler)
{
  ASSERT_NE(frame->helpWindow, nullptr);
  EXPECT_NE(frame->helpHandler, nullptr);
  EXPECT_EQ(IHelpWindow::helpWindow(frame), frame->helpWindow);
  const IHelpWindow::Settings& settings = frame->helpWindow->settings();
  EXPECT_EQ(settings.menuBar(), 32788u);
  EXPECT_EQ(settings.helpTable(), 5001u);
  EXPECT_EQ(settings.libraries(), IString("Mirelkan.hlp"));
  EXPECT_TRUE(settings.title().empty());
}

// Every request counts as handled; a failure shows its message and starts
// nothing.
TEST_F(HelpTest, ATutorialRequestStartsTheViewerOrSaysWhyNot)
{
  struct Case {
    const char* what;
    bool viewer;
    bool viewerExecutable;
    bool viewdoc;
    bool document;
    unsigned long message;  // 0: none, the viewer starts
  };
  const Case cases[] = {
      // what, view.exe there, executable, viewdoc.exe there, document there, message
      {"viewdoc.exe missing", true, true, false, true, 321},  // view.exe alone is not enough
      {"view.exe missing", false, true, true, true, 321},     // nor viewdoc.exe alone
      {"document missing", true, true, true, false, 324},
      {"view.exe does not start", true, false, true, true, 323},  // it may not be executed
      {"everything there", true, true, true, true, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    clearMessageBoxes();
    Stage stage;
    if (test.viewer) stage.putViewer(test.viewerExecutable);
    if (test.viewdoc) stage.putViewdoc();
    if (test.document) stage.putDocument();

    EXPECT_TRUE(requestTutorial());
    if (test.message != 0) {
      expectTutorialMessage(test.message);
      EXPECT_TRUE(stage.noRun());
      continue;
    }
    EXPECT_TRUE(TestResponder::messageBoxes().empty());
    EXPECT_EQ(stage.runs(1), std::vector<std::vector<std::string>>{viewerArguments(stage)});
  }
}

// Nothing is kept from one request to the next: each searches afresh and
// starts a viewer of its own, while the first one still runs or not.
TEST_F(HelpTest, TwoRequestsStartTwoViewers)
{
  Stage stage;
  stage.putViewdoc();
  stage.putDocument();
  EXPECT_TRUE(requestTutorial());
  expectTutorialMessage(321);

  stage.putViewer();
  clearMessageBoxes();
  EXPECT_TRUE(requestTutorial());
  EXPECT_TRUE(requestTutorial());
  EXPECT_TRUE(TestResponder::messageBoxes().empty());
  const std::vector<std::vector<std::string>> runs = stage.runs(2);
  EXPECT_EQ(runs, (std::vector<std::vector<std::string>>{viewerArguments(stage), viewerArguments(stage)}));
}

// Without the help library, the help item only says so: no tutorial is
// offered, although one could start.
TEST_F(HelpTest, TheHelpItemReportsAMissingLibrary)
{
  Stage stage;
  stage.putViewer();
  stage.putViewdoc();
  stage.putDocument();
  ASSERT_TRUE(TestInput::chooseMenuBarItem(*frame->menuBar, 32788));
  ASSERT_TRUE(TestInput::waitUntil([] { return TestResponder::messageBoxes().size() == 1; }));
  MessageBoxRecord box = TestResponder::messageBoxes()[0];
  EXPECT_EQ(box.owner, frame);
  EXPECT_EQ(box.buttons, std::vector<R>{R::ok});
  EXPECT_EQ(box.style & IMessageBox::errorIcon, IMessageBox::errorIcon);
  EXPECT_NE(box.text.find("Mirelkan.hlp"), std::string::npos) << box.text;
  EXPECT_TRUE(stage.noRun());
  EXPECT_EQ(TestResponder::messageBoxes().size(), 1u);
}

// With the help library found, the help item says that it cannot be shown
// here and offers the tutorial: No leaves it at that, Yes starts the viewer.
TEST_F(HelpTest, TheHelpItemOffersTheTutorialWhenTheLibraryIsFound)
{
  Stage stage;
  stage.putViewer();
  stage.putViewdoc();
  stage.putDocument();
  stage.putLibrary();

  TestResponder::setMessageBoxAnswer([](const MessageBoxRecord&) { return R::no; });
  ASSERT_TRUE(TestInput::chooseMenuBarItem(*frame->menuBar, 32788));
  ASSERT_TRUE(TestInput::waitUntil([] { return TestResponder::messageBoxes().size() == 1; }));
  MessageBoxRecord offer = TestResponder::messageBoxes()[0];
  EXPECT_EQ(offer.owner, frame);
  EXPECT_EQ(offer.buttons, (std::vector<R>{R::yes, R::no}));
  EXPECT_NE(offer.text.find("Mirelkan.hlp"), std::string::npos) << offer.text;
  EXPECT_TRUE(stage.noRun());

  TestResponder::setMessageBoxAnswer([](const MessageBoxRecord&) { return R::yes; });
  ASSERT_TRUE(TestInput::chooseMenuBarItem(*frame->menuBar, 32788));
  EXPECT_EQ(stage.runs(1), std::vector<std::vector<std::string>>{viewerArguments(stage)});
  EXPECT_EQ(TestResponder::messageBoxes().size(), 2u);
}

}  // namespace
