/*
 * Passes its arguments straight to the base list box, which does the work for both ways of
 * construction.
 */
#include "ioc/IListBox.hpp"

IListBox::IListBox(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle, const Style& style)
    : IBaseListBox(id, parent, owner, rectangle, style)
{}

IListBox::IListBox(unsigned long id, IWindow* dialog) : IBaseListBox(id, dialog) {}

IListBox::~IListBox() = default;
