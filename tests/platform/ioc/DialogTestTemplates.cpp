/*
 * Builds dialog templates in code and registers them with IResourceLibrary under the ids of the
 * header. Two helpers each fill one record from their arguments, and registerTemplates nests their
 * results: controls go into a frame, and the frame goes to the library. Positions and sizes are
 * dialog units with y counted upwards from the dialog's bottom edge, the layout that pixelsOf
 * turns into Qt's coordinates.
 */
#include "DialogTestTemplates.hpp"

#include <string>

namespace dialogtest {
namespace {

using C = IControlTemplate;
using Kind = IControlTemplate::Kind;

C control(unsigned long id, Kind kind, std::string text, unsigned long style, long x, long y, long width, long height)
{
  C made;
  made.id = id;
  made.kind = kind;
  made.text = std::move(text);
  made.style = style;
  made.x = x;
  made.y = y;
  made.width = width;
  made.height = height;
  return made;
}

// Gives each dialog a title bar, a border and the position (10, 10). A caller that wants something
// else changes the returned value before registering it, as the page loop does.
IDialogTemplate frame(unsigned long id, std::string title, long width, long height, std::vector<C> controls)
{
  IDialogTemplate made;
  made.id = id;
  made.text = std::move(title);
  made.frameFlags = IDialogTemplate::titleBar | IDialogTemplate::dialogBorder;
  made.style = C::visible;
  made.x = 10;
  made.y = 10;
  made.width = width;
  made.height = height;
  made.controls = std::move(controls);
  return made;
}

}  // namespace

void registerTemplates()
{
  constexpr unsigned long visible = C::visible;
  constexpr unsigned long tab = C::visible | C::tabStop;
  // The entry field at y 40, 8 high in a dialog of 60, comes out of pixelsOf with its top at (60 -
  // 40 - 8) * 2 = 24 pixels.
  IResourceLibrary::addDialog(frame(plainDialog, "試験", 100, 60,
                                    {
                                        control(entryId, Kind::entryField, "", tab | C::margin, 4, 40, 60, 8),
                                        control(listId, Kind::listBox, "", visible, 4, 4, 60, 30),
                                        control(goId, Kind::pushButton, "Go", tab, 70, 30, 26, 12),
                                        control(1, Kind::pushButton, "OK", tab | C::defaultButton, 70, 16, 26, 12),
                                        control(2, Kind::pushButton, "ｷｬﾝｾﾙ", tab, 70, 2, 26, 12),
                                    }));
  // Carries no group style: the group box listed before each pair has it and so parts the first
  // pair from the second.
  constexpr unsigned long radio = tab | C::autoRadioButton;
  IResourceLibrary::addDialog(frame(
      settingsDialog, "設定", 120, 100,
      {
          control(checkId, Kind::checkBox, "確認", tab | C::autoCheckBox | C::group, 4, 88, 60, 10),
          control(65535, Kind::groupBox, "一組目", visible | C::group, 2, 60, 70, 26),
          control(radioA1, Kind::radioButton, "甲", radio, 6, 72, 40, 10),
          control(radioA2, Kind::radioButton, "乙", radio, 6, 62, 40, 10),
          control(65535, Kind::groupBox, "二組目", visible | C::group, 2, 32, 70, 26),
          control(radioB1, Kind::radioButton, "丙", radio, 6, 44, 40, 10),
          control(radioB2, Kind::radioButton, "丁", radio, 6, 34, 40, 10),
          control(editId, Kind::multiLineEdit, "", tab | C::border | C::wordWrap | C::verticalScroll, 76, 4, 40, 80),
      }));
  IResourceLibrary::addDialog(frame(
      notebookDialog, "帳面", 200, 120,
      {
          control(1, Kind::pushButton, "OK", tab | C::defaultButton, 150, 2, 40, 14),
          control(notebookId, Kind::notebook, "", tab | C::majorTabRight | C::backPagesBottomRight, 2, 20, 196, 98),
      }));
  // The ids run on with the page number: dialogs 9004 to 9006, check boxes 40 to 42.
  for (unsigned long page = 0; page < pageCount; ++page) {
    IDialogTemplate made = frame(firstPage + page, "", 120, 60,
                                 {control(pageCheckId + page, Kind::checkBox, "頁" + std::to_string(page + 1),
                                          tab | C::autoCheckBox, 4, 4, 60, 10)});
    // Takes back frame's title bar, border and offset; this has to come before the template is
    // moved into the library.
    made.frameFlags = 0;
    made.x = made.y = 0;
    IResourceLibrary::addDialog(std::move(made));
  }
}

}  // namespace dialogtest
