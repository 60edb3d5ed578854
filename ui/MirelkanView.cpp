#include "ui/MirelkanView.hpp"

#include "ioc/IColor.hpp"
#include "ioc/IFont.hpp"
#include "ioc/IStaticText.hpp"
#include "ui/MirelkanCanvas.hpp"

namespace {

constexpr unsigned long kListId = 1000;
constexpr unsigned long kInfoId = 1017;
constexpr unsigned long kTitleId = 1018;

// Each line is one text line high plus 4 pixels; its text stands at the
// bottom, so the 4 pixels separate it from what is above.
unsigned long lineHeight(const IWindow& view)
{
  return IFont(&view).maxCharHeight() + 4;
}

}  // namespace

MirelkanView::MirelkanView(unsigned long id, IWindow* parent, IWindow* owner, char, const IRectangle& rect,
                           const IMultiCellCanvas::Style&)
    : IMultiCellCanvas(id, parent, owner, rect, IMultiCellCanvas::classDefaultStyle)
{
  infoText = new IStaticText(kInfoId, this, this, IRectangle(), IStaticText::defaultStyle());
  titleText = new IStaticText(kTitleId, this, this, IRectangle(), IStaticText::defaultStyle());
  list = new MirelkanCanvas(kListId, this, this, 1);
  list->attachInfo(infoText);
  list->attachFrame(parent);

  // The three windows are new and have no size of their own yet: each may
  // shrink to 1 pixel wide and 0 high, so nothing widens the view (a long
  // directory or item is cut at the edge), rows 1 and 2 keep the heights set
  // below, and the list takes the rest.
  const ISize smallest(1, 0);
  titleText->setMinimumSize(smallest);
  infoText->setMinimumSize(smallest);
  list->setMinimumSize(smallest);

  setColumnWidth(1, 1, true);
  setRowHeight(1, lineHeight(*this), false);
  setRowHeight(2, lineHeight(*this), false);
  setRowHeight(3, 30, true);

  titleText->setColor(IStaticText::background, IColor(0, 0, 170));
  titleText->setColor(IStaticText::foreground, IColor(255, 255, 255));
  // The info line's text colour is the chain's: each summary sets its own.
  infoText->setColor(IStaticText::background, IColor(204, 204, 204));

  addToCell(titleText, 1, 1, 1, 1);
  addToCell(infoText, 1, 2, 1, 1);
  addToCell(list, 1, 3, 1, 1);
}

MirelkanView::~MirelkanView()
{
  delete infoText;
  delete titleText;
  delete list;
}

void MirelkanView::setDirectory(IString dir)
{
  titleText->setText(IString("[") + dir + "] からコピーされるファイル");
}

void MirelkanView::make_chain(IString dir, IString other)
{
  list->make_chain(dir, other);
}
