// The notebook of a dialog: pages made from templates and added in order,
// major tabs down the right edge, the page on top, the tabs' size and
// colour, the pages' controls and their events, and pages that go.
#include "DialogTestTemplates.hpp"
#include "IocTest.hpp"

#include "ioc/ICheckBox.hpp"
#include "ioc/IControlEvent.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/INotebook.hpp"
#include "ioc/ISelectHandler.hpp"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace dialogtest;

// Read by page index in addPages, so it needs one text for each of the pageCount pages, in page
// order.
const char* const tabTexts[] = {"除外", "優先", "その他"};

class Notebook : public IocTest {
protected:
  void SetUp() override
  {
    IocTest::SetUp();
    // Has to come before the windows below, which are made from the resource ids registered here.
    registerTemplates();
    dialog = std::make_unique<IFrameWindow>(IResourceId(notebookDialog), nullptr);
    notebook = std::make_unique<INotebook>(notebookId, dialog.get());
    // The first page is made as a dialog on the desktop that the notebook
    // owns, the others inside the notebook: addLastPage takes either.
    pages.push_back(std::make_unique<IFrameWindow>(IResourceId(firstPage), notebook.get()));
    // The page templates need consecutive ids, as page n is made from firstPage + n. The third
    // argument puts these pages inside the notebook.
    for (unsigned long page = 1; page < pageCount; ++page) {
      pages.push_back(std::make_unique<IFrameWindow>(IResourceId(firstPage + page), notebook.get(), notebook.get()));
    }
    dialog->show();
  }

  // Left to the tests instead of SetUp, as one of them sets the tab colour before there are pages.
  // The single settings object is reused with a new tab text each time, and addLastPage answers
  // the page count after the addition: 1, 2, 3.
  void addPages()
  {
    INotebook::PageSettings settings(INotebook::PageSettings::majorTab | INotebook::PageSettings::autoPageSize);
    for (unsigned long page = 0; page < pageCount; ++page) {
      settings.setTabText(tabTexts[page]);
      EXPECT_EQ(notebook->addLastPage(settings, pages[page].get()), page + 1);
    }
  }

  // One flag per entry of pages, in that vector's order and not the notebook's. Every pointer is
  // followed, so it must not be called once a page has been reset.
  std::vector<bool> visiblePages() const
  {
    std::vector<bool> shown;
    for (const auto& page : pages) shown.push_back(page->isVisible());
    return shown;
  }

  // Declared first, so destroyed last.
  std::unique_ptr<IFrameWindow> dialog;
  std::unique_ptr<INotebook> notebook;
  // Declared after the notebook and so destroyed before it: each page goes while the notebook it
  // was added to still exists.
  std::vector<std::unique_ptr<IFrameWindow>> pages;
};

TEST_F(Notebook, PagesComeInTheOrderAddedWithTheFirstOnTop)
{
  addPages();
  ASSERT_EQ(notebook->pageCount(), pageCount);
  for (unsigned long page = 0; page < pageCount; ++page) {
    EXPECT_EQ(notebook->pageWindow(page), pages[page].get());
    EXPECT_EQ(notebook->tabText(page), tabTexts[page]);
    // Holds for the first page too, which was made with the notebook as owner only: adding it has
    // made the notebook its parent.
    EXPECT_EQ(pages[page]->parent(), notebook.get());
  }
  EXPECT_EQ(notebook->topPageIndex(), 0u);
  EXPECT_EQ(visiblePages(), (std::vector<bool>{true, false, false}));
  // The page fills the page area (automatic page size).
  EXPECT_EQ(TestInput::geometry(*pages[0]), TestInput::pageArea(*notebook));
  // The pages' controls belong to the dialog's tree.
  EXPECT_NE(dialog->windowWithId(pageCheckId + 2), nullptr);
}

TEST_F(Notebook, MajorTabsRunDownTheRightEdgeAtTheirSizeAndTurnThePages)
{
  addPages();
  notebook->setMajorTabSize(ISize(56, 22)).setMinorTabSize(ISize(0, 0));
  EXPECT_EQ(notebook->majorTabSize(), ISize(56, 22));
  EXPECT_EQ(notebook->minorTabSize(), ISize(0, 0));
  // Read after the tab sizes are set, because the page area is compared with tabs of the new size.
  const QRect area = TestInput::pageArea(*notebook);
  const QRect bounds(QPoint(0, 0), TestInput::geometry(*notebook).size());
  for (unsigned long page = 0; page < pageCount; ++page) {
    SCOPED_TRACE(page);
    const QRect tab = TestInput::tabRect(*notebook, page);
    EXPECT_EQ(tab.size(), QSize(56, 22));
    EXPECT_GT(tab.left(), area.right());
    EXPECT_TRUE(bounds.contains(tab));
    if (page > 0) {
      // QRect's bottom is the last row inside, top + height - 1, hence the + 1 for tabs that touch
      // without a gap: a tab 22 high from row 0 ends at row 21 and the next starts at 22.
      EXPECT_EQ(tab.top(), TestInput::tabRect(*notebook, page - 1).bottom() + 1);
    }
  }
  TestInput::click(*notebook, TestInput::tabRect(*notebook, 2).center());
  EXPECT_EQ(notebook->topPageIndex(), 2u);
  EXPECT_EQ(visiblePages(), (std::vector<bool>{false, false, true}));
  notebook->turnToPage(1);
  EXPECT_EQ(visiblePages(), (std::vector<bool>{false, true, false}));
  // Index 3 is one past the last of the three pages and gives an empty rectangle.
  EXPECT_TRUE(TestInput::tabRect(*notebook, 3).isEmpty());
}

TEST_F(Notebook, TheTabsTakeTheNotebooksOwnBackgroundColour)
{
  // A colour unlike the background first, so that the match further down must come from the second
  // call and not from a default.
  notebook->setMajorTabBackgroundColor(IColor(255, 0, 0));
  EXPECT_EQ(notebook->majorTabBackgroundColor(), IColor(255, 0, 0));
  notebook->setMajorTabBackgroundColor(notebook->backgroundColor());
  EXPECT_EQ(notebook->majorTabBackgroundColor(), notebook->backgroundColor());
  addPages();
  const QImage picture = TestInput::grab(*notebook);
  // Page 0 is on top, so this tab belongs to a page that is not; the sample is taken three pixels
  // in from its corner, off the edge.
  const QRect tab = TestInput::tabRect(*notebook, 1);
  const IColor colour = notebook->backgroundColor();
  EXPECT_EQ(picture.pixelColor(tab.left() + 3, tab.top() + 3),
            QColor(colour.redMix(), colour.greenMix(), colour.blueMix()));
}

// A check box on a page reports to the page, its owner.
TEST_F(Notebook, APagesControlsReportToThePage)
{
  addPages();
  struct Selections : ISelectHandler {
    std::vector<std::pair<unsigned long, IWindow*>> seen;
    bool selected(IControlEvent& event) override
    {
      seen.emplace_back(event.controlId(), event.window());
      return true;
    }
  } handler;
  // One handler serves all pages, so the window stored with each event tells which page it
  // reached.
  for (const auto& page : pages) handler.handleEventsFor(page.get());
  // The check box can be clicked only while its page shows.
  notebook->turnToPage(1);
  ICheckBox check(pageCheckId + 1, pages[1].get());
  // Six pixels from the left at half height falls on the box itself.
  TestInput::click(check, QPoint(6, TestInput::geometry(check).height() / 2));
  EXPECT_TRUE(check.isSelected());
  EXPECT_EQ(handler.seen, (std::vector<std::pair<unsigned long, IWindow*>>{{pageCheckId + 1, pages[1].get()}}));
}

TEST_F(Notebook, APageWhoseObjectIsDeletedLeavesTheNotebook)
{
  addPages();
  // Destroys the page object without telling the notebook first. The later pages move down by one,
  // so page 1 answers at index 0, and it also comes to the top.
  pages[0].reset();
  EXPECT_EQ(notebook->pageCount(), pageCount - 1);
  EXPECT_EQ(notebook->pageWindow(0), pages[1].get());
  EXPECT_TRUE(pages[1]->isVisible());
  // A null page adds nothing, and the answer is the unchanged count.
  EXPECT_EQ(notebook->addLastPage(INotebook::PageSettings(INotebook::PageSettings::majorTab), nullptr), pageCount - 1);
}

}  // namespace
