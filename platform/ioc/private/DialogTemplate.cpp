/*
 * Builds a dialog's widgets from its resource template. The frame's widget is made and attached
 * first, since the controls need it as their parent and its core as their keeper. Each template
 * item then becomes a Qt widget bound to a window object, with its place converted from dialog
 * units to pixels and its signals connected last. Radio buttons are grouped by a pointer carried
 * from one item to the next, so the order of the items matters.
 */
#include "ioc/private/DialogTemplate.hpp"

#include "ioc/IFrameWindow.hpp"
#include "ioc/IRectangle.hpp"
#include "ioc/IResourceLibrary.hpp"
#include "ioc/private/ControlMessages.hpp"
#include "ioc/private/DialogControls.hpp"
#include "ioc/private/DialogWidget.hpp"
#include "ioc/private/ListBoxWidget.hpp"
#include "ioc/private/NotebookWidget.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace ioc {
namespace {

using Kind = IControlTemplate::Kind;

// The object that stands for a control of the template.
class TemplateControl final : public IWindow {
public:
  TemplateControl() = default;
};

// Dialog units to pixels, as the platform maps them: a quarter of the
// average character width across, an eighth of the character height up.
struct DialogUnits {
  explicit DialogUnits(const QFont& font)
  {
    const QFontMetrics metrics(font);
    across = metrics.averageCharWidth();
    up = metrics.height();
  }
  // Multiplying before dividing keeps the precision: with characters 7 wide, 3 units give 21 / 4 =
  // 5 pixels, where dividing first would give 3.
  long x(long units) const { return units * across / 4; }
  long y(long units) const { return units * up / 8; }
  IRectangle rectangle(long left, long bottom, long width, long height) const
  {
    // Position and size are converted separately, so equal widths in the template stay equal in
    // pixels wherever the control stands. With characters 7 wide, left 1 and width 1 end at 1 + 1
    // = 2, while x(2) would be 3.
    return IRectangle(x(left), y(bottom), x(left) + x(width), y(bottom) + y(height));
  }

  long across;
  long up;
};

bool has(unsigned long style, unsigned long bit)
{
  // A style value made of several bits counts as present when all of them are set, not just one.
  return (style & bit) == bit;
}

ControlKind kindOf(Kind kind)
{
  switch (kind) {
  case Kind::entryField: return ControlKind::entryField;
  case Kind::listBox: return ControlKind::listBox;
  case Kind::pushButton: return ControlKind::pushButton;
  case Kind::checkBox: return ControlKind::checkBox;
  case Kind::radioButton: return ControlKind::radioButton;
  case Kind::staticText: return ControlKind::staticText;
  case Kind::groupBox: return ControlKind::groupBox;
  case Kind::icon: return ControlKind::icon;
  case Kind::multiLineEdit: return ControlKind::multiLineEdit;
  case Kind::notebook: return ControlKind::notebook;
  }
  // Reached for a value outside the enumeration; the kind none gets no notifications connected.
  return ControlKind::none;
}

Qt::Alignment alignmentOf(unsigned long style)
{
  Qt::Alignment alignment = has(style, IControlTemplate::textCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
  alignment |= has(style, IControlTemplate::textVCenter) ? Qt::AlignVCenter : Qt::AlignTop;
  return alignment;
}

// The widget of one control; its signals reach the control's core through
// its handle, looked up when they fire.
QWidget* makeWidget(const IControlTemplate& item, QWidget* parent, QButtonGroup*& radioGroup)
{
  switch (item.kind) {
  case Kind::entryField: {
    auto* field = new EntryFieldWidget(parent);
    field->setFrame(has(item.style, IControlTemplate::margin));
    return field;
  }
  case Kind::listBox: {
    const auto selection = has(item.style, IControlTemplate::multipleSelect) ? ListBoxWidget::Selection::multiple
                                                                             : ListBoxWidget::Selection::single;
    return new ListBoxWidget(parent, selection, false, has(item.style, IControlTemplate::horizontalScroll));
  }
  case Kind::pushButton: {
    auto* button = new QPushButton(labelOf(item.text), parent);
    // Enter presses the button that has the focus, as Space does.
    button->setAutoDefault(true);
    button->setDefault(has(item.style, IControlTemplate::defaultButton));
    return button;
  }
  case Kind::checkBox: return new QCheckBox(labelOf(item.text), parent);
  case Kind::radioButton: {
    auto* button = new QRadioButton(labelOf(item.text), parent);
    // Exclusion follows the template's groups through the button group, not the shared parent that
    // Qt's automatic exclusion goes by.
    button->setAutoExclusive(false);
    // The group is made at the first radio button after a reset and handed back through the
    // reference, so later radio buttons join it.
    if (radioGroup == nullptr) {
      radioGroup = new QButtonGroup(parent);
      radioGroup->setExclusive(true);
    }
    radioGroup->addButton(button);
    return button;
  }
  case Kind::staticText: {
    auto* label = new QLabel(qtText(item.text), parent);
    // Plain text keeps Qt from reading markup in the template's text as formatting.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignmentOf(item.style));
    return label;
  }
  case Kind::groupBox: {
    auto* box = new QGroupBox(labelOf(item.text), parent);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
  }
  case Kind::icon: return new IconWidget(parent, pictureOfPointer(item.picture));
  case Kind::multiLineEdit: return new MultiLineEditWidget(parent, item.style);
  case Kind::notebook: return new NotebookWidget(parent, item.style);
  }
  return new QWidget(parent);
}

void connectNotifications(QWidget* widget, ControlKind kind, const IWindowHandle& handle)
{
  // The lambda holds the handle, not the core, so a signal that fires after the window is gone
  // finds nothing and does nothing.
  const auto notify = [handle](unsigned short code) {
    if (std::shared_ptr<WindowCore> core = WindowCore::fromHandle(handle)) notifyControl(*core, code);
  };
  switch (kind) {
  case ControlKind::entryField:
    // textChanged also fires when the program sets the text, so handlers hear of those changes
    // too.
    QObject::connect(static_cast<QLineEdit*>(widget), &QLineEdit::textChanged, widget,
                     [notify] { notify(entryChangeNotification); });
    return;
  case ControlKind::multiLineEdit:
    QObject::connect(static_cast<QPlainTextEdit*>(widget), &QPlainTextEdit::textChanged, widget,
                     [notify] { notify(editChangeNotification); });
    return;
  case ControlKind::checkBox:
  case ControlKind::radioButton:
    // clicked, unlike toggled, stays silent when the program calls setChecked, so setting a
    // button's state from code sends no notification.
    QObject::connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, widget,
                     [notify] { notify(buttonClickedNotification); });
    return;
  case ControlKind::pushButton:
    QObject::connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, widget, [handle] {
      if (std::shared_ptr<WindowCore> core = WindowCore::fromHandle(handle)) postButtonCommand(*core);
    });
    return;
  case ControlKind::none:
  case ControlKind::listBox:  // the list box widget notifies by itself
  case ControlKind::staticText:
  case ControlKind::groupBox:
  case ControlKind::icon:
  case ControlKind::notebook: return;
  }
}

Qt::FocusPolicy focusOf(const IControlTemplate& item)
{
  switch (item.kind) {
  case Kind::staticText:
  case Kind::groupBox:
  case Kind::icon: return Qt::NoFocus;
  case Kind::entryField:
  case Kind::listBox:
  case Kind::pushButton:
  case Kind::checkBox:
  case Kind::radioButton:
  case Kind::multiLineEdit:
  case Kind::notebook: break;
  }
  // Without the tab stop style a control still takes the focus by a click, but Tab passes it by.
  return has(item.style, IControlTemplate::tabStop) ? Qt::StrongFocus : Qt::ClickFocus;
}

void addControl(IFrameWindow& frame, WindowCore& frameCore, const IControlTemplate& item, const DialogUnits& units,
                QButtonGroup*& radioGroup)
{
  // A control that starts a group ends the radio buttons' group before it.
  if (has(item.style, IControlTemplate::group)) radioGroup = nullptr;
  QWidget* widget = makeWidget(item, frameCore.widget.data(), radioGroup);
  widget->setFocusPolicy(focusOf(item));
  IRectangle place = units.rectangle(item.x, item.y, item.width, item.height);
  // A static icon takes the size of its picture, its lower left corner
  // staying where the template puts it, as the platform's icon control does.
  if (const QPixmap picture = item.kind == Kind::icon ? pictureOfPointer(item.picture) : QPixmap(); !picture.isNull()) {
    // With the corner at (10, 20), a 32 by 32 picture gives the rectangle 10, 20, 42, 52, whatever
    // size the template names.
    place = IRectangle(place.minX(), place.minY(), place.minX() + picture.width(), place.minY() + picture.height());
  }
  auto control = std::make_unique<TemplateControl>();
  // The control must be attached before its core is asked for in the next line.
  WindowCore::attach(*control, widget, item.id, &frame, &frame, place);
  WindowCore& core = WindowCore::of(*control);
  core.kind = kindOf(item.kind);
  core.base = control.get();
  core.text = item.text;
  // A list box sends its own notifications and needs the core for that, as connectNotifications
  // skips it.
  if (auto* list = qobject_cast<ListBoxWidget*>(widget)) list->setCore(WindowCore::shared(*control));
  // Comes after the kind is set, which selects the signals. The text given while the widget was
  // made has caused no notification, as nothing was connected then.
  connectNotifications(widget, core.kind, core.handle);
  widget->setEnabled(!has(item.style, IControlTemplate::disabled));
  widget->setVisible(has(item.style, IControlTemplate::visible));
  // Ownership passes to the frame's core; the unique_ptr is empty afterwards.
  frameCore.templateControls.push_back(std::move(control));
}

Qt::WindowFlags windowFlagsOf(const IDialogTemplate& dialog)
{
  // CustomizeWindowHint turns off Qt's default decorations, so the title bar and the close button
  // depend on the template's flags.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
  if (has(dialog.frameFlags, IDialogTemplate::titleBar)) flags |= Qt::WindowTitleHint;
  if (has(dialog.frameFlags, IDialogTemplate::systemMenu)) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  }
  return flags;
}

}  // namespace

QFont dialogFont()
{
  QFont font;
  font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP")});
  // A size in pixels, not points, keeps the font's size, and with it the dialog units, independent
  // of the screen's resolution setting.
  font.setPixelSize(15);
  return font;
}

void buildDialog(IFrameWindow& frame, unsigned long templateId, IWindow* parent, IWindow* owner)
{
  // An unknown id yields a default template, so the frame still gets a widget and a core.
  IDialogTemplate dialog = IResourceLibrary::dialog(templateId).value_or(IDialogTemplate{});
  const QFont font = dialogFont();
  // The units are measured with the same font that the widget is given below; changing one without
  // the other would make texts and rectangles disagree.
  const DialogUnits units(font);
  const IRectangle place = units.rectangle(dialog.x, dialog.y, dialog.width, dialog.height);
  QWidget* parentWidget = WindowCore::parentWidget(parent);
  // With a parent widget the dialog is embedded as a plain child; without one it becomes a window
  // of its own.
  const Qt::WindowFlags flags = parentWidget != nullptr ? Qt::WindowFlags(Qt::Widget) : windowFlagsOf(dialog);
  auto* widget =
      new DialogWidget(parentWidget, flags, QSize(static_cast<int>(place.width()), static_cast<int>(place.height())));
  widget->setFont(font);
  widget->setWindowTitle(qtText(dialog.text));
  WindowCore::attach(frame, widget, templateId, parent, owner, place);
  widget->core = WindowCore::shared(frame);
  WindowCore& core = WindowCore::of(frame);
  core.dialog = true;
  core.text = dialog.text;
  // A window of its own cannot be resized by the user; an embedded dialog is left free to follow
  // its parent.
  if (parentWidget == nullptr) widget->setFixedSize(widget->sizeHint());
  // Starts empty and lives through the whole loop, so a radio group spans items until one with the
  // group style resets it.
  QButtonGroup* radioGroup = nullptr;
  for (const IControlTemplate& item : dialog.controls) addControl(frame, core, item, units, radioGroup);
}

}  // namespace ioc
