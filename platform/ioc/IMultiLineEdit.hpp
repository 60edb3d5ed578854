// IMultiLineEdit: several lines of text the user edits, in a dialog.
//
// Lines are separated by line feeds (0x0A), in setText as in text. text
// answers the bytes that setText gave, carriage returns included, until the
// user changes the text; from then on the lines as shown, each ended by a
// line feed but the last (a carriage return breaks a line as a line feed
// does on the screen). Word wrap only changes how a long line is shown,
// never the text. Every change of the text is an edit event
// (IEditHandler::edit) for the handlers of the edit and of its owner.
#pragma once

#include "ioc/ITextControl.hpp"

class IMultiLineEdit : public ITextControl {
public:
  // Controls the multi-line edit with this id in the dialog `dialog`.
  IMultiLineEdit(unsigned long id, IWindow* dialog);
  ~IMultiLineEdit() override;
};
