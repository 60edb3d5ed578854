// IKeyboardEvent: one key event of the window that has the focus.
//
// A key that has a virtual key (Delete, the arrows, Enter, the function
// keys, ...) carries it; a key that only types a character carries none.
#pragma once

#include "ioc/IEvent.hpp"

class IKeyboardEvent : public IEvent {
public:
  // The Presentation Manager's virtual key numbers.
  enum VirtualKey : unsigned short {
    button1 = 0x01,
    button2 = 0x02,
    button3 = 0x03,
    breakKey = 0x04,
    backSpace = 0x05,
    tab = 0x06,
    backTab = 0x07,
    newLine = 0x08,  // the main Enter key
    shift = 0x09,
    ctrl = 0x0A,
    alt = 0x0B,
    altGraf = 0x0C,
    pause = 0x0D,
    capsLock = 0x0E,
    esc = 0x0F,
    space = 0x10,
    pageUp = 0x11,
    pageDown = 0x12,
    end = 0x13,
    home = 0x14,
    left = 0x15,
    up = 0x16,
    right = 0x17,
    down = 0x18,
    printScreen = 0x19,
    insert = 0x1A,
    deleteKey = 0x1B,
    scrollLock = 0x1C,
    numLock = 0x1D,
    enter = 0x1E,  // the numeric keypad's Enter key
    sysRq = 0x1F,
    f1 = 0x20,  // f2 to f24 follow in order
    f24 = 0x37,
  };

  explicit IKeyboardEvent(const IEvent& event) noexcept;
  ~IKeyboardEvent() override;

  bool isVirtual() const noexcept;
  // The virtual key; meaningful only when isVirtual.
  VirtualKey virtualKey() const noexcept;
  bool isUpTransition() const noexcept;
  bool isShiftDown() const noexcept;
  bool isCtrlDown() const noexcept;
  bool isAltDown() const noexcept;
};
