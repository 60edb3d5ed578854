// Internal to the class library: the frames' accelerator tables at work.
//
// A key pressed in any widget of a frame that holds a table is looked up in
// the table before the widget sees it; the first entry that matches posts
// its command (WM_COMMAND, source CMDSRC_ACCELERATOR) to the frame, unless
// the frame's menu bar has an item with that id that is disabled, and the
// key goes no further either way. Key releases, and keys that match no entry,
// pass on as usual.
//
// A character entry (AF_CHAR) matches the character the key types, its
// case included, with exactly the Ctrl and Alt states that the entry names;
// Shift is part of the character. A virtual-key entry matches the key with
// exactly the Shift, Ctrl and Alt states it names.
#pragma once

#include "ioc/IResourceLibrary.hpp"

#include <QObject>

#include <optional>
#include <vector>

class QKeyEvent;

namespace ioc {

class Accelerators : public QObject {
public:
  // Watches the application's keys; the application must exist.
  static void install();

  // The command of the first entry that matches the key; none when none does.
  static std::optional<unsigned long> commandOf(const std::vector<IAcceleratorEntry>& table, const QKeyEvent& key);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ioc
