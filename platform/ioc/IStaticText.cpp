/*
 * Shows text in a QLabel while the window's core keeps the exact bytes, which text() answers. On
 * the UI thread setText() updates both at once through showText(); on another thread it hands the
 * bytes to UiCallQueue and returns. Colours are held only in the label's palette.
 */
#include "ioc/IStaticText.hpp"

#include "ioc/IResourceLibrary.hpp"
#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QLabel>
#include <QPalette>

using ioc::WindowCore;

namespace {

// The same bit that classDefaultStyle sets, so a default-styled text is shown on construction.
constexpr unsigned long visibleStyle = 0x80000000UL;

void showText(WindowCore& core, std::string&& text)
{
  // The core takes the bytes even when the label is gone, so text() still answers them.
  core.text = std::move(text);
  if (auto* label = qobject_cast<QLabel*>(core.widget.data())) {
    label->setText(QString::fromStdString(core.text));
  }
}

QPalette::ColorRole roleOf(IStaticText::ColorArea area)
{
  switch (area) {
  case IStaticText::foreground: return QPalette::WindowText;
  case IStaticText::background: return QPalette::Window;
  }
  return QPalette::WindowText;
}

}  // namespace

IStaticText::IStaticText(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle,
                         const Style& style)
{
  ioc::ApplicationCore::ensure();
  auto* label = new QLabel(WindowCore::parentWidget(parent));
  // Without this QLabel guesses the format, and a text such as <b>x</b> would be shown as markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  // A long text (a deep path) is cut at the window's edge; it never widens
  // the window or its parent.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  WindowCore::attach(*this, label, id, parent, owner, rectangle);
  WindowCore::of(*this).applyText = &showText;
  if ((style.asUnsignedLong() & visibleStyle) != 0) label->setVisible(true);
}

IStaticText::~IStaticText() = default;

IStaticText& IStaticText::setText(const char* text)
{
  // Null counts as the empty text. The copy also lets the caller reuse its buffer while the text
  // is queued.
  std::string bytes = text != nullptr ? text : "";
  ioc::UiCallQueue& queue = ioc::UiCallQueue::instance();
  const std::shared_ptr<WindowCore>& core = WindowCore::shared(*this);
  if (!queue.runsOnUiThread()) {
    queue.postText(core, std::move(bytes));
    return *this;
  }
  // A text still waiting in the queue is older than this one and would overwrite it when its turn
  // came.
  queue.dropPendingTexts(core.get());
  showText(*core, std::move(bytes));
  return *this;
}

IStaticText& IStaticText::setText(const IResourceId& stringId)
{
  return setText(IResourceLibrary::loadString(stringId.id()));
}

IString IStaticText::text() const
{
  return ioc::onUiThread<IString>(IString(), [this] { return IString(WindowCore::of(*this).text); });
}

IStaticText& IStaticText::setColor(ColorArea area, const IColor& color)
{
  ioc::onUiThread([&] {
    QWidget* widget = WindowCore::of(*this).widget.data();
    if (widget == nullptr) return;
    QPalette palette = widget->palette();
    palette.setColor(roleOf(area), QColor(color.redMix(), color.greenMix(), color.blueMix()));
    widget->setPalette(palette);
    // A child widget does not paint its Window colour by default, so the new background would stay
    // invisible.
    if (area == background) widget->setAutoFillBackground(true);
  });
  return *this;
}

IColor IStaticText::color(ColorArea area) const
{
  return ioc::onUiThread<IColor>(IColor(0, 0, 0), [&] {
    QWidget* widget = WindowCore::of(*this).widget.data();
    if (widget == nullptr) return IColor(0, 0, 0);
    QColor value = widget->palette().color(roleOf(area));
    return IColor(static_cast<unsigned char>(value.red()), static_cast<unsigned char>(value.green()),
                  static_cast<unsigned char>(value.blue()));
  });
}
