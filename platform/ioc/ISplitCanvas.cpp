/*
 * Passes Kind::split to ICanvas and hands its other arguments on unchanged.
 */
#include "ioc/ISplitCanvas.hpp"

ISplitCanvas::ISplitCanvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle,
                           const Style& style)
    : ICanvas(Kind::split, id, parent, owner, rectangle, style)
{}

ISplitCanvas::~ISplitCanvas() = default;
