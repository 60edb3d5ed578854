// The main window's result listing on standard output.
#include "ui/MirelkanFrame.hpp"

#include "ioc/IColumns.hpp"
#include "ui/MirelkanCanvas.hpp"
#include "ui/MirelkanView.hpp"

#include <iostream>

namespace {

// The listing cuts every item after this column: with the size column shown,
// behind the size; without it, after the 13th column of the name.
constexpr std::size_t kCut = 23;

}  // namespace

// The bytes go out as the items hold them (UTF-8), one flushed line each;
// write errors are not looked at. A wide character across the cut becomes a
// blank on either side, so the separating blank always stands in column 24.
// A worker may still be changing the list (the exit command is available
// while busy): the count is read again before every item, and each item is
// taken as it is at that moment.
void MirelkanFrame::ListOut(MirelkanView* view, IString dir)
{
  std::cout << dir << " の結果" << std::endl;
  const MirelkanCanvas& list = *view->list;
  for (unsigned long index = 0; index < list.IBaseListBox::count(); ++index) {
    const IString text = list.itemText(index);
    std::cout << cutColumns(text, 1, kCut) << ' ' << cutColumnsFrom(text, kCut + 1) << std::endl;
  }
}
