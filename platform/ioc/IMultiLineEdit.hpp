// IMultiLineEdit: several lines of text the user edits, in a dialog.
//
// Lines are separated by line feeds (0x0A), in setText as in text; a
// carriage return given to setText also breaks the line, so that "a\r\nb"
// reads back as "a\n\nb". Word wrap only changes how a long line is shown,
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
