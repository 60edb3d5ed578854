// Internal to the class library: a frame made from a dialog template, with
// its controls.
#pragma once

#include "ioc/Forward.hpp"

#include <QFont>

namespace ioc {

// The font of every dialog: IPA Gothic at 15 pixels, whose average
// character width is 8 and character height 16, the measures of the
// Presentation Manager's dialog font on a VGA display; its half-width
// characters take one column and its others two, as the texts of the
// templates were laid out for.
QFont dialogFont();

// Makes the frame's widget and the controls of template `templateId`
// inside `parent` (the desktop when none), owned by `owner`. An unknown
// template gives a dialog without controls. User-interface thread.
void buildDialog(IFrameWindow& frame, unsigned long templateId, IWindow* parent, IWindow* owner);

}  // namespace ioc
