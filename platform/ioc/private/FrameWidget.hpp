// Internal to the class library: the widget of a frame window. It turns the
// title bar's close button into the frame's close message.
#pragma once

#include <QWidget>

#include <memory>

namespace ioc {

class WindowCore;

class FrameWidget : public QWidget {
public:
  explicit FrameWidget(QWidget* parent);

  std::weak_ptr<WindowCore> core;

protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace ioc
