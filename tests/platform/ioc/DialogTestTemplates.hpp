// Dialog templates of the class library's dialog tests, registered under
// ids of their own. The dialog font makes a dialog unit 2 pixels across
// and 2 up (average character width 8, height 16).
#pragma once

#include "ioc/IResourceLibrary.hpp"

#include <QRect>

namespace dialogtest {

inline constexpr unsigned long plainDialog = 9001;     // entry field, list, three push buttons
inline constexpr unsigned long settingsDialog = 9002;  // check box, two radio pairs, multi-line edit
inline constexpr unsigned long notebookDialog = 9003;  // a notebook
inline constexpr unsigned long firstPage = 9004;       // three pages, one check box each
inline constexpr unsigned long pageCount = 3;

inline constexpr unsigned long entryId = 10;
inline constexpr unsigned long listId = 11;
inline constexpr unsigned long goId = 12;
inline constexpr unsigned long checkId = 20;
inline constexpr unsigned long radioA1 = 21, radioA2 = 22, radioB1 = 23, radioB2 = 24;
inline constexpr unsigned long editId = 25;
inline constexpr unsigned long notebookId = 30;
inline constexpr unsigned long pageCheckId = 40;  // 40, 41, 42 on the three pages

void registerTemplates();

// Where a control of the template lies in a dialog `dialogHeight` dialog
// units high, in Qt's coordinates (y downwards from the top), 2 pixels to
// a dialog unit both ways.
inline QRect pixelsOf(const IControlTemplate& control, long dialogHeight)
{
  return QRect(static_cast<int>(control.x * 2), static_cast<int>((dialogHeight - control.y - control.height) * 2),
               static_cast<int>(control.width * 2), static_cast<int>(control.height * 2));
}

}  // namespace dialogtest
