// IEntryField: one line of text the user edits, in a dialog.
//
// The text holds at most `limit` bytes of UTF-8 (32 until setLimit): typing
// that would go beyond is refused, and setText keeps the longest start that
// fits, never a part of a character. Every change of the text, the
// program's setText included, is an edit event (IEditHandler::edit) for the
// handlers of the field and of its owner, the dialog.
//
// Positions count bytes from 0; one that falls inside a character counts
// as that character's start.
#pragma once

#include "ioc/IRange.hpp"
#include "ioc/ITextControl.hpp"

class IEntryField : public ITextControl {
public:
  // Controls the entry field with this id in the dialog `dialog` (a frame
  // made from a template). Without such a control the object controls
  // nothing and answers neutrally.
  IEntryField(unsigned long id, IWindow* dialog);
  ~IEntryField() override;

  // The most bytes the text may hold; a text longer than the new limit is
  // cut to it.
  IEntryField& setLimit(unsigned long bytes);
  unsigned long limit() const;

  // Selects the text from the lower bound up to, not including, the upper
  // bound (which the text's length caps) and puts the cursor behind it;
  // typing then replaces the selection.
  IEntryField& selectRange(const IRange& range);
  // The selection now; lower equals upper (the cursor) when none.
  IRange selectedRange() const;
};
