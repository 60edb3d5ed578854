// IMessageBox: a modal message box owned by a window, answering the button
// the user pressed.
//
// show may be called on any thread and blocks only its caller. On the
// user-interface thread the box runs its own loop, so that thread goes on
// dispatching; from another thread the box is shown on the user-interface
// thread, which keeps running its loop, while the caller waits for the
// answer. When the box cannot be answered any more (its owner is destroyed,
// the message loop has ended) show answers `unknown`.
//
// A box without a title of its own takes the title of its owner's frame.
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IStyle.hpp"
#include "ioc/IWindowHandle.hpp"

#include <string>

class IMessageBox {
public:
  enum Response { enter, ok, cancel, abort, retry, ignore, yes, no, unknown };
  // Information and error: an OK button; warning: an Enter button.
  enum Severity { information, warning, error };

  // One choice of buttons, one of icons and one default button, combined
  // with |, plus modality flags. The bit values are the Presentation
  // Manager's MB_ flags, so WinMessageBox passes its style through.
  using Style = IStyle<IMessageBox>;

  static const Style okButton;
  static const Style okCancelButton;
  static const Style retryCancelButton;
  static const Style abortRetryIgnoreButton;
  static const Style yesNoButton;
  static const Style yesNoCancelButton;
  static const Style cancelButton;
  static const Style enterButton;
  static const Style enterCancelButton;

  static const Style noIcon;
  static const Style queryIcon;
  static const Style warningIcon;
  static const Style informationIcon;
  static const Style errorIcon;

  static const Style defButton1;
  static const Style defButton2;
  static const Style defButton3;

  static const Style applicationModal;
  static const Style systemModal;
  static const Style moveable;

  // No owner: the box belongs to no window.
  explicit IMessageBox(IWindow* owner);
  explicit IMessageBox(const IWindowHandle& owner) noexcept : owner_(owner) {}

  IMessageBox& setTitle(const char* title);

  Response show(const char* text, const Style& style);
  Response show(const char* text, Severity severity);

private:
  IWindowHandle owner_;
  bool titleSet_ = false;
  std::string title_;
};

inline constexpr IMessageBox::Style IMessageBox::okButton{0x0000};
inline constexpr IMessageBox::Style IMessageBox::okCancelButton{0x0001};
inline constexpr IMessageBox::Style IMessageBox::retryCancelButton{0x0002};
inline constexpr IMessageBox::Style IMessageBox::abortRetryIgnoreButton{0x0003};
inline constexpr IMessageBox::Style IMessageBox::yesNoButton{0x0004};
inline constexpr IMessageBox::Style IMessageBox::yesNoCancelButton{0x0005};
inline constexpr IMessageBox::Style IMessageBox::cancelButton{0x0006};
inline constexpr IMessageBox::Style IMessageBox::enterButton{0x0007};
inline constexpr IMessageBox::Style IMessageBox::enterCancelButton{0x0008};

inline constexpr IMessageBox::Style IMessageBox::noIcon{0x0000};
inline constexpr IMessageBox::Style IMessageBox::queryIcon{0x0010};
inline constexpr IMessageBox::Style IMessageBox::warningIcon{0x0020};
inline constexpr IMessageBox::Style IMessageBox::informationIcon{0x0030};
inline constexpr IMessageBox::Style IMessageBox::errorIcon{0x0040};

inline constexpr IMessageBox::Style IMessageBox::defButton1{0x0000};
inline constexpr IMessageBox::Style IMessageBox::defButton2{0x0100};
inline constexpr IMessageBox::Style IMessageBox::defButton3{0x0200};

inline constexpr IMessageBox::Style IMessageBox::applicationModal{0x0000};
inline constexpr IMessageBox::Style IMessageBox::systemModal{0x1000};
inline constexpr IMessageBox::Style IMessageBox::moveable{0x4000};
