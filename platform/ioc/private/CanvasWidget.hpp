// Internal to the class library: the widgets of the canvases.
#pragma once

#include <QSplitter>
#include <QWidget>

namespace ioc {

// The property of a child widget placed by a rectangle: its distance from
// the parent's lower edge, in pixels, as the window coordinates count.
inline constexpr char bottomProperty[] = "iocBottom";

// Places a child that has its distance from the lower edge so that it keeps
// that distance in its parent's present height.
void keepAtBottom(QWidget& child);

// A plain canvas. Without a layout of its own, it keeps each child placed
// by a rectangle at its distance from the lower edge whenever its height
// changes.
class CanvasWidget : public QWidget {
public:
  explicit CanvasWidget(QWidget* parent) : QWidget(parent) {}

protected:
  void resizeEvent(QResizeEvent* event) override;
};

// A split canvas: its children side by side in the order they were made,
// with equal widths until the user moves a bar.
class SplitWidget : public QSplitter {
public:
  explicit SplitWidget(QWidget* parent);

protected:
  void resizeEvent(QResizeEvent* event) override;
  void childEvent(QChildEvent* event) override;

private:
  void shareEqually();

  bool moved_ = false;
};

}  // namespace ioc
