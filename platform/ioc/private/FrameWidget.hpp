// Internal to the class library: the widget of a frame window. It arranges
// the menu bar, the extensions and the client (see IFrameWindow), draws the
// thin lines between them, holds the accelerator table, and turns the title
// bar's close button into the frame's close message.
#pragma once

#include "ioc/IResourceLibrary.hpp"

#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace ioc {

class WindowCore;

class FrameWidget : public QWidget {
public:
  enum class Location { above, below };

  // A frame is a window of its own; a dialog page made inside another
  // window is a plain child (flags Qt::Widget).
  explicit FrameWidget(QWidget* parent, Qt::WindowFlags flags = Qt::Window);

  void setMenuBar(QMenuBar* menuBar);
  QMenuBar* menuBar() const { return menuBar_.data(); }
  void addExtension(QWidget* extension, Location location, int height, bool thinLine);
  void setClient(QWidget* client);
  QWidget* client() const { return client_.data(); }
  // Places everything anew; called whenever one of them changes.
  void arrange();

  std::weak_ptr<WindowCore> core;
  std::vector<IAcceleratorEntry> accelerators;

  QSize sizeHint() const override;

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void childEvent(QChildEvent* event) override;

private:
  struct Extension {
    QPointer<QWidget> widget;
    Location location;
    int height;
    bool thinLine;
  };

  QPointer<QMenuBar> menuBar_;
  QPointer<QWidget> client_;
  std::vector<Extension> extensions_;
  std::vector<QRect> lines_;  // where the thin lines are drawn
};

}  // namespace ioc
