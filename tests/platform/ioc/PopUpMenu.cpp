// IPopUpMenu and IResourceLibrary: a menu made from a registered template,
// found in its owner's window family, showing where it is asked to, and
// posting the chosen item's command to its owner.
#include "IocTest.hpp"

#include "ioc/ICanvas.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IPopUpMenu.hpp"
#include "ioc/IResourceLibrary.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace {

constexpr unsigned long kMenu = 3901;

class PopUpMenu : public IocTest {
protected:
  // Registers the menu afresh for every test, which matters because one test replaces the template
  // under the same id and the library outlives the fixture.
  void SetUp() override
  {
    IocTest::SetUp();
    IResourceLibrary::addMenu(
        kMenu, {
                   {2014, "ｺﾋﾟｰ選択反転"},
                   {2015, "削除指定反転", IMenuItemTemplate::textStyle, IMenuItemTemplate::disabledAttribute},
                   {0, "", IMenuItemTemplate::separatorStyle},
                   {2012,
                    "その他(~O)",
                    IMenuItemTemplate::submenuStyle,
                    0,
                    {{2016, "ﾌｧｲﾙｻｲｽﾞを表示\tCtrl+~L"}, {2020, "A & B"}}},
               });
    frame.show();
  }

  // Dereferences the cast unchecked, so the window's widget must be a QMenu.
  QMenu& menuWidget(const IPopUpMenu& menu) { return *qobject_cast<QMenu*>(ioc::WindowCore::of(menu).widget.data()); }

  IFrameWindow frame{1001, nullptr, nullptr, IRectangle(0, 0, 400, 300)};
  // As high as the frame, 300; the position expected of the shown menu is worked out from this
  // height.
  ICanvas owner{1000, &frame, &frame, IRectangle(0, 0, 400, 300)};
};

TEST_F(PopUpMenu, TheLibraryAnswersWhatWasRegistered)
{
  EXPECT_FALSE(IResourceLibrary::menu(3999));
  auto items = IResourceLibrary::menu(kMenu);
  // Stops the test here if nothing was found, since the lines below dereference the result.
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 4u);
  EXPECT_EQ((*items)[3].items[0].text, "ﾌｧｲﾙｻｲｽﾞを表示\tCtrl+~L");
  // Registering an id again replaces its items instead of adding to them: one item is left of the
  // four.
  IResourceLibrary::addMenu(kMenu, {{7, "again"}});
  EXPECT_EQ(IResourceLibrary::menu(kMenu)->size(), 1u);
}

TEST_F(PopUpMenu, IsBuiltFromItsTemplateInTheOwnersWindowFamily)
{
  IPopUpMenu menu(kMenu, &owner);
  EXPECT_EQ(menu.id(), kMenu);
  EXPECT_EQ(owner.windowWithId(kMenu), &menu);
  // The menu was given only the canvas as owner, yet the search from the frame above it finds it
  // as well.
  EXPECT_EQ(frame.windowWithId(kMenu), &menu);
  EXPECT_EQ(menu.itemText(2014), "ｺﾋﾟｰ選択反転");
  EXPECT_EQ(menu.itemText(2016), "ﾌｧｲﾙｻｲｽﾞを表示\tCtrl+~L");
  EXPECT_EQ(menu.itemText(9999), "");
  EXPECT_TRUE(menu.isItemEnabled(2014));
  EXPECT_FALSE(menu.isItemEnabled(2015));
  menu.enableItem(2015).checkItem(2016);
  EXPECT_TRUE(menu.isItemEnabled(2015));
  EXPECT_TRUE(menu.isItemChecked(2016));
  menu.uncheckItem(2016).disableItem(2014);
  EXPECT_FALSE(menu.isItemChecked(2016));
  EXPECT_FALSE(menu.isItemEnabled(2014));

  QMenu& widget = menuWidget(menu);
  ASSERT_EQ(widget.actions().size(), 4);
  EXPECT_TRUE(widget.actions()[2]->isSeparator());
  QMenu* submenu = widget.actions()[3]->menu();
  ASSERT_NE(submenu, nullptr);
  // The template's tilde marks the mnemonic and becomes Qt's ampersand in the widget, while
  // itemText keeps answering the text as registered.
  EXPECT_EQ(submenu->title(), "その他(&O)");
  // A single ampersand would be taken by Qt as a mnemonic mark, so one that belongs to the text is
  // doubled.
  EXPECT_EQ(submenu->actions()[1]->text(), "A && B");  // an ampersand of the text stays one

  // An id without a registered template still makes a menu, just one without items.
  IPopUpMenu empty(3998, &owner);
  EXPECT_TRUE(menuWidget(empty).actions().isEmpty());
}

TEST_F(PopUpMenu, ShowsAtThePointAskedForAndPostsTheChosenCommandToTheOwner)
{
  IPopUpMenu menu(kMenu, &owner);
  // Declared before the recorder, whose callback holds a reference to it.
  std::vector<std::pair<unsigned long, unsigned long>> commands;
  CommandRecorder recorder([&](ICommandEvent& event) { commands.emplace_back(event.commandId(), event.source()); });
  recorder.handleEventsFor(&owner);

  // The y of the point counts up from the owner's bottom edge: 300 - 250 = 50 rows down in Qt's
  // coordinates.
  menu.show(IPoint(30, 250));  // 50 pixels below the owner's top edge
  QMenu& widget = menuWidget(menu);
  ASSERT_TRUE(TestInput::waitUntil([&] { return widget.isVisible(); }));
  QWidget* ownerWidget = ioc::WindowCore::of(owner).widget.data();
  EXPECT_EQ(widget.pos(), ownerWidget->mapToGlobal(QPoint(30, 50)));

  ASSERT_TRUE(TestInput::chooseMenuItem(widget, 2014));
  // Must be checked before the next wait, which lets the posted command through.
  EXPECT_TRUE(commands.empty());  // posted: it arrives once the menu has gone
  ASSERT_TRUE(TestInput::waitUntil([&] { return !commands.empty(); }));
  EXPECT_EQ(commands, (std::vector<std::pair<unsigned long, unsigned long>>{{2014, 2}}));
  EXPECT_FALSE(widget.isVisible());
}

}  // namespace
