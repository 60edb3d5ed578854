// The dialogs built from their templates with the dialog font, the Japanese
// one: every control inside its dialog and every text within its control.
// The pictures of the dialogs go into the build tree (dialog-pictures/),
// for a person to look at.
#include "resources/ids.hpp"
#include "resources/resources.hpp"

#include "ioc/IApplication.hpp"
#include "ioc/IColor.hpp"
#include "ioc/IEntryField.hpp"
#include "ioc/IFont.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IListBox.hpp"
#include "ioc/INotebook.hpp"
#include "ioc/IResourceLibrary.hpp"
#include "ioc/TestInput.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace {

using C = IControlTemplate;
using Kind = IControlTemplate::Kind;

// The width that a control needs beside its text: a check box's or radio
// button's indicator, a button's or group box's frame.
int besideText(Kind kind)
{
  QStyle* style = QApplication::style();
  switch (kind) {
  case Kind::checkBox:
    return style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
  case Kind::radioButton:
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
  case Kind::pushButton: return 8;
  case Kind::groupBox: return 16;
  case Kind::staticText: return 0;
  case Kind::entryField:
  case Kind::listBox:
  case Kind::icon:
  case Kind::multiLineEdit:
  case Kind::notebook: break;
  }
  return 0;
}

// Every control of the template inside `window` (the dialog or a page),
// where the dialog font puts it, and its text within it.
void expectLaidOut(const IWindow& window, unsigned long templateId)
{
  const IDialogTemplate dialog = *IResourceLibrary::dialog(templateId);
  const QRect area(QPoint(0, 0), TestInput::geometry(window).size());
  const IFont font(&window);
  const long across = static_cast<long>(font.avgCharWidth());
  const long up = static_cast<long>(font.maxCharHeight());
  const QFontMetrics metrics(TestInput::font(window));
  for (const C& item : dialog.controls) {
    SCOPED_TRACE(testing::Message() << "dialog " << templateId << ", control " << item.id << " " << item.text);
    // An icon is as large as its picture, its lower left corner in place.
    const long height = item.kind == Kind::icon ? 32 : item.height * up / 8;
    const long width = item.kind == Kind::icon ? 32 : item.width * across / 4;
    const QRect place(static_cast<int>(item.x * across / 4), area.height() - static_cast<int>(item.y * up / 8 + height),
                      static_cast<int>(width), static_cast<int>(height));
    EXPECT_TRUE(area.contains(place));
    const auto sameId = std::count_if(dialog.controls.begin(), dialog.controls.end(),
                                      [&](const C& other) { return other.id == item.id; });
    if (const IWindow* control = window.windowWithId(item.id); control != nullptr && sameId == 1) {
      EXPECT_EQ(TestInput::geometry(*control), place);
    }
    if (item.text.empty()) continue;
    // The text, measured in the font the dialog draws it in.
    const int needed = metrics.horizontalAdvance(QString::fromStdString(item.text)) + besideText(item.kind);
    EXPECT_LE(needed, place.width());
    EXPECT_LE(metrics.height(), place.height());
  }
}

void save(const QImage& picture, const std::string& name)
{
  const QString folder = QStringLiteral(MIRELKAN_PICTURE_DIR);
  QDir().mkpath(folder);
  EXPECT_TRUE(picture.save(folder + QLatin1Char('/') + QString::fromStdString(name))) << name;
}

class DialogLayout : public ::testing::Test {
protected:
  void SetUp() override
  {
    IApplication::current();
    registerResources();
  }
};

TEST_F(DialogLayout, TheDialogFontIsTheJapaneseOne)
{
  IFrameWindow dialog(IResourceId(dialogSelectDirs), nullptr);
  EXPECT_EQ(QFontInfo(TestInput::font(dialog)).family(), QStringLiteral("IPAGothic"));
  const IFont font(&dialog);
  EXPECT_EQ(font.avgCharWidth(), 8u);
  EXPECT_EQ(font.maxCharHeight(), 16u);
}

TEST_F(DialogLayout, TheDirectoryPairDialogAndTheAboutBoxAreLaidOut)
{
  IFrameWindow pair(IResourceId(dialogSelectDirs), nullptr);
  IEntryField entry1(controlEntryDir1, &pair), entry2(controlEntryDir2, &pair);
  IListBox list1(controlListDir1, &pair), list2(controlListDir2, &pair);
  entry1.setLimit(261).setText("C:\\home\\me\\作業");
  entry2.setLimit(261).setText("A:\\");
  for (const char* item : {"..", "資料", "SUB", "[A]", "[C]"}) list1.addAsLast(item);
  for (const char* item : {"作業", "[A]", "[C]"}) list2.addAsLast(item);
  list1.select(1);
  pair.show();
  EXPECT_EQ(pair.size(), ISize(558, 380));
  expectLaidOut(pair, dialogSelectDirs);
  save(TestInput::grab(pair), "dialog-101.png");

  IFrameWindow about(IResourceId(dialogAbout), nullptr);
  about.show();
  expectLaidOut(about, dialogAbout);
  save(TestInput::grab(about), "dialog-102.png");
}

// Built as the options command builds it: the pages added in order, the
// tabs 7 average characters wide and 1.4 character heights high, on the
// notebook's own colour.
TEST_F(DialogLayout, TheOptionNotebookAndItsPagesAreLaidOut)
{
  IFrameWindow options(IResourceId(dialogOptions), nullptr);
  INotebook notebook(controlNotebook, &options);
  std::vector<std::unique_ptr<IFrameWindow>> pages;
  const unsigned long pageIds[] = {dialogPageExcept, dialogPagePriority, dialogPageOther};
  const unsigned long tabIds[] = {stringTabExcept, stringTabPriority, stringTabOther};
  const IFont font(&options);
  notebook.setMajorTabBackgroundColor(notebook.backgroundColor());
  notebook.setMajorTabSize(ISize(static_cast<long>(font.avgCharWidth() * 7),
                                 static_cast<long>(static_cast<double>(font.maxCharHeight()) * 1.4)));
  notebook.setMinorTabSize(ISize(0, 0));
  INotebook::PageSettings settings(INotebook::PageSettings::majorTab | INotebook::PageSettings::autoPageSize);
  for (int page = 0; page < 3; ++page) {
    pages.push_back(std::make_unique<IFrameWindow>(IResourceId(pageIds[page]), &notebook, &notebook));
    settings.setTabText(IResourceId(tabIds[page]));
    notebook.addLastPage(settings, pages.back().get());
  }
  EXPECT_EQ(notebook.majorTabSize(), ISize(56, 22));
  options.show();
  expectLaidOut(options, dialogOptions);
  const QRect area = TestInput::pageArea(notebook);
  for (unsigned long page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(notebook.tabText(page), IResourceLibrary::loadString(tabIds[page]));
    const QRect tab = TestInput::tabRect(notebook, page);
    EXPECT_GT(tab.left(), area.right());
    EXPECT_LE(QFontMetrics(TestInput::font(notebook))
                  .horizontalAdvance(QString::fromStdString(IResourceLibrary::loadString(tabIds[page]).stdString())),
              tab.width());
    notebook.turnToPage(page);
    // The page is larger than its template: it takes the page area.
    EXPECT_GE(area.width(), 185 * 2);
    EXPECT_GE(area.height(), 100 * 2);
    expectLaidOut(*pages[page], pageIds[page]);
    save(TestInput::grab(options), "dialog-103-page-" + std::to_string(page + 1) + ".png");
  }
}

}  // namespace
