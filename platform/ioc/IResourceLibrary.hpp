// IResourceLibrary: the program's resources (menu templates), by numeric id.
//
// The class library cannot reach the program's resource folder, so the
// program fills the library at its start, before it makes its first window,
// through one explicit registration call of its resources; tests make the
// same call. Any thread; a registration replaces an earlier one of the
// same id.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// One item of a menu template. The style and attribute bits are the
// Presentation Manager's MIS_ and MIA_ values.
struct IMenuItemTemplate {
  static constexpr unsigned long textStyle = 0x0001;           // MIS_TEXT
  static constexpr unsigned long separatorStyle = 0x0004;      // MIS_SEPARATOR
  static constexpr unsigned long submenuStyle = 0x0010;        // MIS_SUBMENU
  static constexpr unsigned long systemCommandStyle = 0x0040;  // MIS_SYSCOMMAND
  static constexpr unsigned long checkedAttribute = 0x2000;    // MIA_CHECKED
  static constexpr unsigned long disabledAttribute = 0x4000;   // MIA_DISABLED

  IMenuItemTemplate(unsigned long itemId, std::string itemText, unsigned long itemStyle = textStyle,
                    unsigned long itemAttribute = 0, std::vector<IMenuItemTemplate> submenuItems = {})
      : id(itemId), text(std::move(itemText)), style(itemStyle), attribute(itemAttribute),
        items(std::move(submenuItems))
  {
  }

  unsigned long id = 0;
  // UTF-8. A tilde marks the following letter as the mnemonic; a tab
  // separates the label from the accelerator hint shown at its right.
  std::string text;
  unsigned long style = textStyle;
  unsigned long attribute = 0;
  std::vector<IMenuItemTemplate> items;  // those of a submenu
};

class IResourceLibrary {
public:
  static void addMenu(unsigned long id, std::vector<IMenuItemTemplate> items);
  // The items of menu `id`; none when no menu of that id was registered.
  static std::optional<std::vector<IMenuItemTemplate>> menu(unsigned long id);

  IResourceLibrary() = delete;
};
