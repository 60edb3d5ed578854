// Internal to the class library: the widgets of a dialog's controls, what
// they tell their handlers, and the texts and positions they share.
//
// Notifications (WM_CONTROL) go first to the control's own handlers, then
// to those of its owner (the dialog, or the notebook page that holds it);
// parameter 1 holds the control's id and the code, parameter 2 the
// control's handle, so that the handlers can tell the kinds of control
// apart, whose codes overlap.
#pragma once

#include "ioc/IEventData.hpp"
#include "ioc/IResourceLibrary.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QString>
#include <QValidator>

#include <memory>
#include <string>

namespace ioc {

// Notification codes, by the kind of control (those of list boxes are in
// ControlMessages.hpp).
inline constexpr unsigned short buttonClickedNotification = 1;  // BN_CLICKED
inline constexpr unsigned short entryChangeNotification = 4;    // EN_CHANGE
inline constexpr unsigned short editChangeNotification = 7;     // MLN_CHANGE

// Sends the control's notification; answers whether a handler took it.
bool notifyControl(WindowCore& control, unsigned short code);
// The kind of the control whose handle a notification carries; none for a
// window that is gone.
ControlKind controlKindOf(const IEventData& parameter2);

// Posts the push button's command to its owner (source CMDSRC_PUSHBUTTON).
void postButtonCommand(WindowCore& button);

QString qtText(const std::string& bytes);
std::string bytesOf(const QString& text);
// A button's or group box's label: the tilde of a template marks the
// mnemonic, as Qt's ampersand does.
QString labelOf(const std::string& bytes);
// The position in the text of the character that holds byte `offset` of
// its UTF-8 form; the text's length beyond its end.
int positionOfByte(const QString& text, unsigned long offset);
unsigned long byteOfPosition(const QString& text, int position);

// An entry field: at most `limit` bytes of UTF-8.
class EntryFieldWidget : public QLineEdit {
public:
  explicit EntryFieldWidget(QWidget* parent);

  unsigned long limit() const noexcept { return limit_; }
  void setLimit(unsigned long bytes);
  // Sets the text's longest start that fits the limit.
  void setBytes(const std::string& bytes);

private:
  class Limit : public QValidator {
  public:
    explicit Limit(EntryFieldWidget& field) : QValidator(&field), field_(field) {}
    State validate(QString& input, int& position) const override;

  private:
    EntryFieldWidget& field_;
  };

  unsigned long limit_ = 32;  // the platform's default
};

// A multi-line edit. Qt keeps no carriage returns, so the bytes that the
// program set are kept beside the text, and answered for as long as the
// user has not changed it.
class MultiLineEditWidget : public QPlainTextEdit {
public:
  MultiLineEditWidget(QWidget* parent, unsigned long style);

  void setBytes(const std::string& bytes);
  std::string bytes() const;

private:
  std::string setBytes_;
  bool asSet_ = true;
  bool setting_ = false;
};

// A static icon: its picture at the lower left corner of its rectangle.
class IconWidget : public QWidget {
public:
  IconWidget(QWidget* parent, QPixmap picture) : QWidget(parent), picture_(std::move(picture)) {}

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QPixmap picture_;
};

// The picture of pointer `id`, or of icon `id` where there is no such
// pointer; a null picture when neither exists.
QPixmap pictureOfPointer(unsigned long id);

}  // namespace ioc
