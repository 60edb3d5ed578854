// ITextControl: the base of the controls that show a text of their own:
// entry fields, multi-line edits, push buttons, check boxes and radio
// buttons. Texts are UTF-8, answered byte for byte as the control holds
// them.
#pragma once

#include "ioc/IResourceId.hpp"
#include "ioc/IString.hpp"
#include "ioc/IWindow.hpp"

class ITextControl : public IWindow {
public:
  ~ITextControl() override;

  // Replaces the text; an entry field keeps at most its limit of it.
  ITextControl& setText(const char* text);
  // The string of that id (IResourceLibrary::loadString).
  ITextControl& setText(const IResourceId& stringId);
  IString text() const;

protected:
  ITextControl();
};
