// The menu templates.
#include "resources/ids.hpp"
#include "resources/resources.hpp"

#include "ioc/IResourceLibrary.hpp"

namespace {

// The pop-up menu of each file list: toggle the copy selection, toggle the
// deletion mark of the highlighted entries.
std::vector<IMenuItemTemplate> listPopUp()
{
  return {
      {cmdToggleCopy, "ｺﾋﾟｰ選択反転"},
      {cmdToggleDelete, "削除指定反転"},
  };
}

}  // namespace

void registerMenus()
{
  IResourceLibrary::addMenu(menuListPopUp, listPopUp());
}
