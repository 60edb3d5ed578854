// Internal to the class library: the layout behind IMultiCellCanvas.
#pragma once

#include <QLayout>

#include <vector>

namespace ioc {

class MultiCellLayout : public QLayout {
  Q_OBJECT

public:
  struct Track {
    int size = 0;
    bool expandable = false;
  };

  explicit MultiCellLayout(QWidget* canvas);
  ~MultiCellLayout() override;

  // Columns and rows count from 0 here.
  void place(QWidget* child, int column, int row, int columns, int rows);
  void setColumn(int column, Track track);
  void setRow(int row, Track track);
  Track column(int column) const;
  Track row(int row) const;

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

private:
  struct Cell {
    QLayoutItem* item;
    int column;
    int row;
    int columns;
    int rows;
  };

  // The size of each track before any extra space is shared out.
  std::vector<int> baseSizes(const std::vector<Track>& tracks, bool columns) const;
  static std::vector<int> sharedOut(std::vector<int> sizes, const std::vector<Track>& tracks, int available);

  std::vector<Cell> cells_;
  std::vector<Track> columns_;
  std::vector<Track> rows_;
};

}  // namespace ioc
