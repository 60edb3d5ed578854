/*
 * Keeps a list of page widgets, shows the one at top_ and paints the frame, the back pages and the
 * tabs around it. Geometry flows one way: majorTabSize feeds pageArea, and both feed tabRect,
 * which painting and mouse clicks share, so a tab is hit exactly where it is drawn. Changes to the
 * list, the top page or the tab size end in placePages and update. Pages are held by QPointer and
 * may vanish from outside, so methods that take or search indexes call prune first.
 */
#include "ioc/private/NotebookWidget.hpp"

#include "ioc/IResourceLibrary.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ioc {

NotebookWidget::NotebookWidget(QWidget* parent, unsigned long style)
    : QWidget(parent), tabsRight_((style & IControlTemplate::majorTabRight) != 0)
{
  // The tabs take the focus from the Tab key, not from a click.
  setFocusPolicy(Qt::TabFocus);
  setAutoFillBackground(true);
  tabBackground_ = palette().color(QPalette::Window);
}

// A null page is ignored. The first page added becomes the top one; later ones stay hidden until
// turned to.
void NotebookWidget::addPage(QWidget* page, QString tabText, bool majorTab, bool autoSize)
{
  if (page == nullptr) return;
  prune();
  pages_.push_back(Page{page, page, std::move(tabText), majorTab, autoSize});
  if (page->parentWidget() != this) page->setParent(this, Qt::Widget);
  // A page made as a dialog of its own had the fixed size of its template.
  if (autoSize) {
    page->setMinimumSize(0, 0);
    page->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  connect(page, &QObject::destroyed, this, [this](QObject* gone) { removePage(gone); });
  if (top_ < 0) top_ = 0;
  placePages();
  update();
}

std::vector<NotebookWidget::Page> NotebookWidget::pages() const
{
  std::vector<Page> alive;
  for (const Page& page : pages_) {
    if (page.widget) alive.push_back(page);
  }
  return alive;
}

// Gives 0 for an empty notebook too, where top_ is -1; turnTo and tabRect both reject that index.
int NotebookWidget::topIndex() const
{
  return std::max(top_, 0);
}

// An index out of range changes nothing, which is what stops the arrow keys at the first and last
// page. The index counts the pages left after prune.
void NotebookWidget::turnTo(int index)
{
  prune();
  if (index < 0 || index >= static_cast<int>(pages_.size())) return;
  top_ = index;
  placePages();
  update();
}

void NotebookWidget::setMajorTabSize(QSize size)
{
  majorTabSize_ = size;
  placePages();
  update();
}

// Width and height fall back separately. With the widest text at 62 pixels, an average character
// of 7 and a font height of 14, an unset size becomes 76 x 20.
QSize NotebookWidget::majorTabSize() const
{
  QSize size = majorTabSize_;
  const QFontMetrics metrics = fontMetrics();
  if (size.width() <= 0) {
    int widest = 0;
    for (const Page& page : pages_) widest = std::max(widest, metrics.horizontalAdvance(page.tabText));
    size.setWidth(widest + 2 * metrics.averageCharWidth());
  }
  if (size.height() <= 0) size.setHeight(metrics.height() + 6);
  return size;
}

void NotebookWidget::setTabBackground(const QColor& color)
{
  tabBackground_ = color;
  update();
}

// In a 300 x 200 widget with 60 x 20 tabs on the right, the area starts at 3, 3 and is 228 x 188.
// With the tabs along the top it starts at 3, 23 and is 288 x 168. A widget too small for its tabs
// gives an area of size 0, not a negative one.
QRect NotebookWidget::pageArea() const
{
  const QSize tab = majorTabSize();
  if (tabsRight_) {
    return QRect(margin, margin, std::max(0, width() - 2 * margin - backPages - tab.width()),
                 std::max(0, height() - 2 * margin - backPages));
  }
  return QRect(margin, margin + tab.height(), std::max(0, width() - 2 * margin - backPages),
               std::max(0, height() - 2 * margin - backPages - tab.height()));
}

QRect NotebookWidget::tabRect(int index) const
{
  if (index < 0 || index >= static_cast<int>(pages_.size()) || !pages_[index].majorTab) return QRect();
  // Pages without a tab of their own take no slot: if only the second of three pages has none, the
  // third page's tab sits in slot 1.
  int slot = 0;
  for (int at = 0; at < index; ++at) {
    if (pages_[at].majorTab && pages_[at].widget) ++slot;
  }
  const QSize tab = majorTabSize();
  const QRect area = pageArea();
  if (tabsRight_) {
    // QRect::right is the last column inside, hence the 1. In the 300-pixel example the tabs start
    // at 230 + 1 + 6 = 237 and end 3 pixels short of the edge.
    return QRect(area.right() + 1 + backPages, area.top() + 2 * margin + slot * tab.height(), tab.width(),
                 tab.height());
  }
  return QRect(area.left() + 2 * margin + slot * tab.width(), margin, tab.width(), tab.height());
}

// Drops entries whose widget is gone and finds the top page again by its widget, because erasing
// shifts the indexes. If the top page itself is gone, the first one left takes over.
void NotebookWidget::prune()
{
  const QWidget* topWidget = top_ >= 0 && top_ < static_cast<int>(pages_.size()) ? pages_[top_].widget.data() : nullptr;
  std::erase_if(pages_, [](const Page& page) { return page.widget.isNull(); });
  if (pages_.empty()) {
    top_ = -1;
    return;
  }
  auto found = std::find_if(pages_.begin(), pages_.end(), [&](const Page& page) { return page.widget == topWidget; });
  top_ = found != pages_.end() ? static_cast<int>(found - pages_.begin()) : 0;
}

// A page without autoSize keeps its own size and is only moved to the corner of the area. Every
// page but the top one is hidden.
void NotebookWidget::placePages()
{
  const QRect area = pageArea();
  for (int index = 0; index < static_cast<int>(pages_.size()); ++index) {
    QWidget* page = pages_[index].widget.data();
    if (page == nullptr) continue;
    if (pages_[index].autoSize) {
      page->setGeometry(area);
    } else {
      page->move(area.topLeft());
    }
    page->setVisible(index == top_);
  }
}

void NotebookWidget::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  const QPalette colours = palette();
  const QRect area = pageArea();
  // The pages behind: steps of lines below and to the right of the page.
  painter.setPen(colours.color(QPalette::Dark));
  for (int step = 2; step <= backPages; step += 2) {
    painter.drawLine(area.left() + step, area.bottom() + step, area.right() + step, area.bottom() + step);
    painter.drawLine(area.right() + step, area.top() + step, area.right() + step, area.bottom() + step);
  }
  // Filled after the lines of the back pages. The rectangle is widened by one pixel at the top
  // left because drawRect with a one-pixel pen reaches one pixel past the right and bottom, so the
  // frame lies just outside the area and the page does not cover it.
  painter.fillRect(area, colours.color(QPalette::Window));
  painter.drawRect(area.adjusted(-1, -1, 0, 0));

  for (int index = 0; index < static_cast<int>(pages_.size()); ++index) {
    const QRect tab = tabRect(index);
    if (tab.isEmpty()) continue;
    painter.fillRect(tab, tabBackground_);
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawRect(tab.adjusted(0, 0, -1, -1));
    if (index == top_) {
      // The tab on top is joined to its page and drawn bolder.
      painter.setPen(colours.color(QPalette::WindowText));
      painter.drawRect(tab.adjusted(1, 1, -2, -2));
    }
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(tab, Qt::AlignCenter | Qt::TextSingleLine, pages_[index].tabText);
  }
  if (hasFocus()) {
    const QRect tab = tabRect(topIndex());
    if (!tab.isEmpty()) {
      painter.setPen(QPen(colours.color(QPalette::WindowText), 1, Qt::DotLine));
      painter.drawRect(tab.adjusted(3, 3, -4, -4));
    }
  }
}

void NotebookWidget::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  placePages();
}

void NotebookWidget::mousePressEvent(QMouseEvent* event)
{
  prune();
  for (int index = 0; index < static_cast<int>(pages_.size()); ++index) {
    // The rectangle of a page without a tab is empty and contains no point, so such a page cannot
    // be clicked.
    if (!tabRect(index).contains(event->position().toPoint())) continue;
    turnTo(index);
    return;
  }
  QWidget::mousePressEvent(event);
}

void NotebookWidget::keyPressEvent(QKeyEvent* event)
{
  // With the focus on the tabs, the arrow keys turn the pages.
  const int forward = tabsRight_ ? Qt::Key_Down : Qt::Key_Right;
  const int backward = tabsRight_ ? Qt::Key_Up : Qt::Key_Left;
  if (event->key() == forward) {
    turnTo(topIndex() + 1);
    return;
  }
  if (event->key() == backward) {
    turnTo(topIndex() - 1);
    return;
  }
  QWidget::keyPressEvent(event);
}

// Compares `identity`, since the QPointer is already null when destroyed is emitted. An entry that
// prune has removed before is not found, and nothing more happens.
void NotebookWidget::removePage(const QObject* widget)
{
  const auto gone =
      std::find_if(pages_.begin(), pages_.end(), [&](const Page& page) { return page.identity == widget; });
  if (gone == pages_.end()) return;
  const int index = static_cast<int>(gone - pages_.begin());
  // With pages A, B, C and B on top, losing B keeps index 1 and shows C; losing A lowers the index
  // to 0 and still shows B; with C on top, losing C shows B.
  pages_.erase(gone);
  // The page after it takes its place on top; after the last, the one before.
  if (top_ > index || top_ >= static_cast<int>(pages_.size())) --top_;
  if (pages_.empty()) top_ = -1;
  placePages();
  update();
}

}  // namespace ioc
