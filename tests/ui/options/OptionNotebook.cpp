// The option notebook on its own: its pages and tabs, its buttons, and the
// priority check box that enables and disables the four radio buttons.
#include "OptionsFixture.hpp"

#include "ioc/IFont.hpp"
#include "ioc/IPushButton.hpp"
#include "ioc/TestInput.hpp"
#include "ioc/TestResponder.hpp"
#include "resources/ids.hpp"
#include "ui/OptionDialog.hpp"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace {

class OptionNotebook : public OptionsTest {};

OptionDialog& optionDialogOf(IFrameWindow& dialog)
{
  return dynamic_cast<OptionDialog&>(dialog);
}

TEST_F(OptionNotebook, OpensOnTheExclusionPageWithSaveAsTheDefaultButton)
{
  MirelkanFrame& frame = *makeFrame();
  OptionDialog dialog(&frame);
  EXPECT_FALSE(dialog.isVisible());

  // The dialog font is 8 pixels wide on average and 16 high: tabs of 7
  // characters by 1.4 lines, the fraction cut off.
  ASSERT_EQ(IFont(&dialog).avgCharWidth(), 8u);
  ASSERT_EQ(IFont(&dialog).maxCharHeight(), 16u);
  EXPECT_EQ(dialog.notebook.majorTabSize(), ISize(56, 22));
  EXPECT_EQ(dialog.notebook.minorTabSize(), ISize(0, 0));
  EXPECT_EQ(dialog.notebook.majorTabBackgroundColor(), dialog.notebook.backgroundColor());

  ASSERT_EQ(dialog.notebook.pageCount(), 3u);
  EXPECT_EQ(dialog.notebook.tabText(0), "除外");
  EXPECT_EQ(dialog.notebook.tabText(1), "優先");
  EXPECT_EQ(dialog.notebook.tabText(2), "その他");
  EXPECT_EQ(dialog.notebook.pageWindow(0), &dialog.exceptPage);
  EXPECT_EQ(dialog.notebook.pageWindow(1), &dialog.priorityPage);
  EXPECT_EQ(dialog.notebook.pageWindow(2), &dialog.otherPage);
  EXPECT_TRUE(IPushButton(controlOk, &dialog).isDefault());
  EXPECT_FALSE(IPushButton(controlCancel, &dialog).isDefault());

  TestResponder::setDialogAnswer([](IFrameWindow& shown, const DialogRecord&) {
    OptionDialog& options = optionDialogOf(shown);
    EXPECT_EQ(options.notebook.topPageIndex(), 0u);
    EXPECT_TRUE(options.exceptPage.isVisible());
    EXPECT_FALSE(options.priorityPage.isVisible());
    EXPECT_EQ(TestInput::tabRect(options.notebook, 0).size(), QSize(56, 22));
    // Nothing is disabled before the main window says so.
    for (unsigned long id : {controlPrefOldCopy, controlPrefOldRestore, controlPrefDelDel, controlPrefDelRestore,
                             controlExceptEdit, controlPreference}) {
      EXPECT_TRUE(shown.windowWithId(id)->isEnabled()) << id;
    }
    // Enter where no control takes it presses the default button.
    TestInput::pressKey(options.notebook, Qt::Key_Return);
  });
  EXPECT_EQ(dialog.showModally(), 1u);
  const std::vector<DialogRecord> shown = TestResponder::dialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].id, dialogOptions);
  EXPECT_EQ(shown[0].title, "Mirelkan ｵﾌﾟｼｮﾝ設定");
  EXPECT_EQ(shown[0].owner, &frame);
}

struct Ending {
  const char* how;
  std::function<void(IFrameWindow&)> act;
  unsigned long result;
};

TEST_F(OptionNotebook, ItsButtonsEndItWithTheirIdsAndOtherCommandsAreLeftToTheDialog)
{
  MirelkanFrame& frame = *makeFrame();
  const Ending endings[] = {
      {"保管", [](IFrameWindow& d) { clickMiddle(*d.windowWithId(controlOk)); }, 1},
      {"ｷｬﾝｾﾙ", [](IFrameWindow& d) { clickMiddle(*d.windowWithId(controlCancel)); }, 2},
      {"Esc", [](IFrameWindow& d) { TestInput::pressKey(d, Qt::Key_Escape); }, 2},
      // The dialog's own default processing ends it with the command's id.
      {"command 7",
       [](IFrameWindow& d) { d.postEvent(IWindow::command, IEventData(static_cast<unsigned short>(7), 0)); }, 7},
  };
  for (const Ending& ending : endings) {
    OptionDialog dialog(&frame);
    TestResponder::setDialogAnswer([&](IFrameWindow& shown, const DialogRecord&) { ending.act(shown); });
    EXPECT_EQ(dialog.showModally(), ending.result) << ending.how;
    EXPECT_FALSE(dialog.isVisible()) << ending.how;
  }
}

// Every setting button of the notebook with the page that holds it, in the
// order of the pages.
struct Setting {
  unsigned long id;
  unsigned long page;
  unsigned long partner;  // the other radio button of its pair; 0 for a check box
};

const Setting kSettings[] = {
    {controlExceptDisp, 0, 0},
    {controlIgnoreCase, 0, 0},
    {controlIgnoreExceptedSubDir, 0, 0},
    {controlPrefOldCopy, 1, controlPrefOldRestore},
    {controlPrefOldRestore, 1, controlPrefOldCopy},
    {controlPrefDelDel, 1, controlPrefDelRestore},
    {controlPrefDelRestore, 1, controlPrefDelDel},
    {controlNotSubDir, 2, 0},
    {controlDecending, 2, 0},
    {controlDispBySubDir, 2, 0},
    {controlAutoMakeDir, 2, 0},
    {controlCopySubDirEA, 2, 0},
    {controlMakePareFile, 2, 0},
    {controlPreference, 1, 0},
};

struct ButtonState {
  bool selected;
  bool enabled;
  friend bool operator==(const ButtonState&, const ButtonState&) = default;
};

// The dialog finds each of its controls by id, through the pages, as the
// object that the dialog made for it.
ISettingButton& buttonOf(OptionDialog& dialog, unsigned long id)
{
  auto* button = dynamic_cast<ISettingButton*>(dialog.windowWithId(id));
  if (button == nullptr) throw std::runtime_error("no setting button " + std::to_string(id));
  return *button;
}

std::map<unsigned long, ButtonState> settingStatesOf(OptionDialog& dialog)
{
  std::map<unsigned long, ButtonState> states;
  for (const Setting& setting : kSettings) {
    ISettingButton& button = buttonOf(dialog, setting.id);
    states[setting.id] = {button.isSelected(), button.isEnabled()};
  }
  return states;
}

std::string describe(const std::map<unsigned long, ButtonState>& states)
{
  std::string text;
  for (const auto& [id, state] : states) {
    text += std::to_string(id) + (state.selected ? "+" : "-") + (state.enabled ? " " : "(off) ");
  }
  return text;
}

void clickSetting(OptionDialog& dialog, const Setting& setting)
{
  turnTo(dialog.notebook, setting.page);
  clickMark(buttonOf(dialog, setting.id));
}

const Setting& settingOf(unsigned long id)
{
  for (const Setting& setting : kSettings) {
    if (setting.id == id) return setting;
  }
  ADD_FAILURE() << "no setting " << id;
  return kSettings[0];
}

TEST_F(OptionNotebook, TheBoxAndButtonsChangeOnlyThemselvesAndThePriorityBoxGreysTheRadioButtons)
{
  MirelkanFrame& frame = *makeFrame();
  OptionDialog dialog(&frame);
  // As the main window fills it: priority on, the older file of the
  // preferred side restored, deletions carried over.
  dialog.preferenceBox.select();
  dialog.prefOldRestoreButton.select();
  dialog.prefDelDelButton.select();
  dialog.ignoreCaseBox.select();

  TestResponder::setDialogAnswer([&](IFrameWindow&, const DialogRecord&) {
    for (const Setting& setting : kSettings) {
      if (setting.id == controlPreference) continue;
      std::map<unsigned long, ButtonState> expected = settingStatesOf(dialog);
      if (setting.partner == 0) {
        expected[setting.id].selected = !expected[setting.id].selected;
      } else {
        expected[setting.id].selected = true;
        expected[setting.partner].selected = false;
      }
      clickSetting(dialog, setting);
      EXPECT_EQ(settingStatesOf(dialog), expected)
          << "clicked " << setting.id << ": " << describe(settingStatesOf(dialog));
    }

    // Cleared, the priority box greys all four radio buttons at once; ticked
    // again, it gives them back with the choices they had.
    const std::map<unsigned long, ButtonState> before = settingStatesOf(dialog);
    std::map<unsigned long, ButtonState> greyed = before;
    greyed[controlPreference].selected = false;
    for (unsigned long id : {controlPrefOldCopy, controlPrefOldRestore, controlPrefDelDel, controlPrefDelRestore}) {
      greyed[id].enabled = false;
    }
    clickSetting(dialog, settingOf(controlPreference));
    EXPECT_EQ(settingStatesOf(dialog), greyed) << describe(settingStatesOf(dialog));
    // A greyed button takes no click.
    clickSetting(dialog, settingOf(controlPrefOldCopy));
    EXPECT_EQ(settingStatesOf(dialog), greyed) << describe(settingStatesOf(dialog));
    clickSetting(dialog, settingOf(controlPreference));
    EXPECT_EQ(settingStatesOf(dialog), before) << describe(settingStatesOf(dialog));
    dialog.dismiss(2);
  });
  dialog.showModally();
}

}  // namespace
