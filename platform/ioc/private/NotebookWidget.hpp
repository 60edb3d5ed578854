// Internal to the class library: the widget of a notebook. It draws the
// back pages, the page area and the major tabs, shows one page at a time
// and turns to a page when its tab is clicked.
//
// Layout with the major tabs on the right and the back pages at the bottom
// right: the page area takes the upper left, the back pages a band of a few
// pixels below it and to its right, and the tabs a column to the right of
// that band, the first tab at the top. Without the right-hand tab style
// the tabs run along the top instead.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <vector>

namespace ioc {

class NotebookWidget : public QWidget {
public:
  NotebookWidget(QWidget* parent, unsigned long style);

  struct Page {
    QPointer<QWidget> widget;
    const QObject* identity = nullptr;  // the widget, also while it is being destroyed
    QString tabText;
    bool majorTab = true;
    bool autoSize = true;
  };

  void addPage(QWidget* page, QString tabText, bool majorTab, bool autoSize);
  // The pages whose widgets still exist, in the order added.
  std::vector<Page> pages() const;
  int topIndex() const;
  void turnTo(int index);

  void setMajorTabSize(QSize size);
  QSize majorTabSize() const;
  void setMinorTabSize(QSize size) { minorTabSize_ = size; }
  QSize minorTabSize() const { return minorTabSize_; }
  void setTabBackground(const QColor& color);
  QColor tabBackground() const { return tabBackground_; }

  QRect pageArea() const;
  // Where the tab of page `index` is drawn; empty for a page without a
  // tab of its own or beyond the pages.
  QRect tabRect(int index) const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  static constexpr int margin = 3;
  static constexpr int backPages = 6;  // the band of the pages behind

  void prune();
  // A page's widget is being destroyed: its page leaves the notebook.
  void removePage(const QObject* widget);
  void placePages();

  const bool tabsRight_;
  std::vector<Page> pages_;
  int top_ = -1;
  QSize majorTabSize_;  // 0 x 0: from the font and the texts
  QSize minorTabSize_;
  QColor tabBackground_;
};

}  // namespace ioc
