// IResourceLibrary: the program's resources by numeric id: menu templates,
// dialog templates, string tables, accelerator tables, bitmaps, icons,
// pointers, help tables and help subtables.
//
// The class library cannot reach the program's resource folder, so the
// program fills the library at its start, before it makes its first window,
// through one explicit registration call of its resources; tests make the
// same call. Any thread; a registration replaces an earlier one of the
// same kind and id. Each kind has ids of its own: icon 1001, pointer 1001
// and accelerator table 1001 are three resources.
//
// The templates are plain data, free of any windowing type: the windows
// that use them turn them into what the screen needs.
#pragma once

#include "ioc/IString.hpp"

#include <cstdint>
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
      : id(itemId),
        text(std::move(itemText)),
        style(itemStyle),
        attribute(itemAttribute),
        items(std::move(submenuItems))
  {}

  bool operator==(const IMenuItemTemplate&) const = default;

  unsigned long id = 0;
  // UTF-8. A tilde marks the following letter as the mnemonic; a tab
  // separates the label from the accelerator hint shown at its right.
  std::string text;
  unsigned long style = textStyle;
  unsigned long attribute = 0;
  std::vector<IMenuItemTemplate> items;  // those of a submenu
};

// One entry of an accelerator table: a key with its shift states, and the
// command (WM_COMMAND) that the key delivers to the window that owns the
// table. The flag bits are the Presentation Manager's AF_ values.
//
// With charFlag the key is the character that the keystroke produces, so a
// letter matches in one case only: a table that wants Ctrl+A with and
// without Shift names 'A' and 'a'. With virtualKeyFlag the key is a VK_
// code, with scanCodeFlag a hardware scan code.
struct IAcceleratorEntry {
  static constexpr unsigned short charFlag = 0x0001;        // AF_CHAR
  static constexpr unsigned short virtualKeyFlag = 0x0002;  // AF_VIRTUALKEY
  static constexpr unsigned short scanCodeFlag = 0x0004;    // AF_SCANCODE
  static constexpr unsigned short shiftFlag = 0x0008;       // AF_SHIFT
  static constexpr unsigned short controlFlag = 0x0010;     // AF_CONTROL
  static constexpr unsigned short altFlag = 0x0020;         // AF_ALT

  bool operator==(const IAcceleratorEntry&) const = default;

  unsigned short flags = 0;
  unsigned short key = 0;
  unsigned long command = 0;
};

// A picture: a bitmap, an icon, or the image of a pointer. Pixels are
// 0xAARRGGBB, row by row from the top and left to right in each row; an
// alpha of 0 is transparent. The library holds every registered picture with
// exactly width * height pixels: a registration with fewer gets transparent
// ones added at the end, one with more loses the surplus.
struct IBitmapTemplate {
  bool operator==(const IBitmapTemplate&) const = default;

  unsigned long width = 0;
  unsigned long height = 0;
  std::vector<std::uint32_t> pixels;
};

// A mouse pointer: its picture and its hot spot, the pixel that points,
// counted from the picture's top left corner. The library keeps the hot
// spot inside the picture (a registration beyond it is moved onto its
// last column or row).
struct IPointerTemplate {
  bool operator==(const IPointerTemplate&) const = default;

  IBitmapTemplate image;
  unsigned long hotSpotX = 0;
  unsigned long hotSpotY = 0;
};

// One control of a dialog template. Positions and sizes are in dialog
// units, the position being the lower left corner of the control in the
// dialog (or page) that holds it: a dialog unit is a quarter of the dialog
// font's average character width across and an eighth of its character
// height upwards.
//
// The style bits are the Presentation Manager's: the WS_ bits common to
// every window, and the bits of the control's own class (ES_, LS_, BS_, SS_,
// MLS_, BKS_) below them.
struct IControlTemplate {
  enum class Kind {
    entryField,     // one line of editable text
    listBox,        // a list of text items
    pushButton,     // a button that delivers its id as a command
    checkBox,       // a button that is ticked or not
    radioButton,    // one of a group of which one is set
    staticText,     // a text the user cannot edit
    groupBox,       // a frame with a title around other controls
    icon,           // pointer (or icon) `picture`, sized to the picture at the lower left corner
    multiLineEdit,  // several lines of editable text
    notebook,       // pages with tabs
  };

  // Common to every control (WS_).
  static constexpr unsigned long visible = 0x80000000UL;       // WS_VISIBLE
  static constexpr unsigned long disabled = 0x40000000UL;      // WS_DISABLED
  static constexpr unsigned long clipSiblings = 0x10000000UL;  // WS_CLIPSIBLINGS
  static constexpr unsigned long saveBits = 0x04000000UL;      // WS_SAVEBITS
  static constexpr unsigned long group = 0x00010000UL;         // WS_GROUP: starts a group
  static constexpr unsigned long tabStop = 0x00020000UL;       // WS_TABSTOP
  // Entry fields (ES_).
  static constexpr unsigned long autoScroll = 0x0004;  // ES_AUTOSCROLL: the text scrolls with the cursor
  static constexpr unsigned long margin = 0x0008;      // ES_MARGIN: a margin inside the border
  // List boxes (LS_).
  static constexpr unsigned long multipleSelect = 0x0001;    // LS_MULTIPLESEL
  static constexpr unsigned long horizontalScroll = 0x0008;  // LS_HORZSCROLL
  // Buttons (BS_): one of the kinds, plus the default flag.
  static constexpr unsigned long autoCheckBox = 0x0002;     // BS_AUTOCHECKBOX: a click ticks and clears
  static constexpr unsigned long autoRadioButton = 0x0004;  // BS_AUTORADIOBUTTON: a click sets it, clears its group
  static constexpr unsigned long defaultButton = 0x0400;    // BS_DEFAULT: Enter presses it
  // Static texts (DT_ alignment; the default is the top left).
  static constexpr unsigned long textCenter = 0x0100;   // DT_CENTER
  static constexpr unsigned long textVCenter = 0x0400;  // DT_VCENTER
  // Multi-line edits (MLS_).
  static constexpr unsigned long wordWrap = 0x0001;        // MLS_WORDWRAP
  static constexpr unsigned long border = 0x0002;          // MLS_BORDER
  static constexpr unsigned long verticalScroll = 0x0004;  // MLS_VSCROLL
  static constexpr unsigned long horizontalBar = 0x0008;   // MLS_HSCROLL
  // Notebooks (BKS_).
  static constexpr unsigned long backPagesBottomRight = 0x0001;  // BKS_BACKPAGESBR
  static constexpr unsigned long majorTabRight = 0x0010;         // BKS_MAJORTABRIGHT
  static constexpr unsigned long squareTabs = 0x0000;            // BKS_SQUARETABS
  static constexpr unsigned long solidBinding = 0x0000;          // BKS_SOLIDBIND

  bool operator==(const IControlTemplate&) const = default;

  unsigned long id = 0;  // 65535 (DID_STATIC) for a control nobody asks for
  Kind kind = Kind::staticText;
  std::string text;  // UTF-8; a tilde marks the mnemonic of a button
  unsigned long style = visible;
  long x = 0;
  long y = 0;
  long width = 0;
  long height = 0;
  unsigned long picture = 0;  // an icon control's pointer (or icon) id
};

// A dialog template: the dialog window itself and its controls, in the
// order in which they are made, which is also the order in which the Tab
// key visits those with tabStop. Position and size are in dialog units
// (see IControlTemplate); the position is the dialog's lower left corner in
// its parent, the desktop for a dialog, and the size is that of the
// dialog's area, inside the title bar and border that the desktop draws.
struct IDialogTemplate {
  // The frame's bits (FCF_) in frameFlags.
  static constexpr unsigned long titleBar = 0x00000001UL;      // FCF_TITLEBAR
  static constexpr unsigned long systemMenu = 0x00000002UL;    // FCF_SYSMENU
  static constexpr unsigned long border = 0x00000100UL;        // FCF_BORDER
  static constexpr unsigned long dialogBorder = 0x00000200UL;  // FCF_DLGBORDER

  bool operator==(const IDialogTemplate&) const = default;

  unsigned long id = 0;
  std::string text;  // the title, UTF-8
  unsigned long frameFlags = 0;
  unsigned long style = 0;  // WS_ bits of IControlTemplate
  long x = 0;
  long y = 0;
  long width = 0;
  long height = 0;
  std::vector<IControlTemplate> controls;
};

// One entry of a help table: a window (a frame or a dialog, by its id), the
// help subtable of its controls and the panel of its extended help; panel 0
// means none.
struct IHelpTableItem {
  bool operator==(const IHelpTableItem&) const = default;

  unsigned long window = 0;
  unsigned long subtable = 0;
  unsigned long extendedHelpPanel = 0;
};

// One entry of a help subtable: a control of the window (by its id) and the
// panel of its help.
struct IHelpSubtableItem {
  bool operator==(const IHelpSubtableItem&) const = default;

  unsigned long control = 0;
  unsigned long panel = 0;
};

class IResourceLibrary {
public:
  // Dialog templates, which IFrameWindow(IResourceId, ...) loads.
  static void addDialog(IDialogTemplate dialog);
  // The template of dialog `id`; none when no dialog of that id was
  // registered.
  static std::optional<IDialogTemplate> dialog(unsigned long id);

  static void addMenu(unsigned long id, std::vector<IMenuItemTemplate> items);
  // The items of menu `id`; none when no menu of that id was registered.
  static std::optional<std::vector<IMenuItemTemplate>> menu(unsigned long id);

  // One string of the string tables, UTF-8.
  static void addString(unsigned long id, std::string text);
  // The text of string `id`; the empty string when no string of that id was
  // registered, so that a caller shows nothing rather than fails.
  static IString loadString(unsigned long id);

  static void addAcceleratorTable(unsigned long id, std::vector<IAcceleratorEntry> entries);
  // The entries of accelerator table `id` in their registered order (the
  // first entry that matches a key wins); none when no table of that id was
  // registered.
  static std::optional<std::vector<IAcceleratorEntry>> acceleratorTable(unsigned long id);

  static void addBitmap(unsigned long id, IBitmapTemplate bitmap);
  static std::optional<IBitmapTemplate> bitmap(unsigned long id);

  static void addIcon(unsigned long id, IBitmapTemplate icon);
  static std::optional<IBitmapTemplate> icon(unsigned long id);

  static void addPointer(unsigned long id, IPointerTemplate pointer);
  static std::optional<IPointerTemplate> pointer(unsigned long id);

  // Help tables, which IHelpWindow reads, and their subtables; an empty
  // table is a table too.
  static void addHelpTable(unsigned long id, std::vector<IHelpTableItem> items);
  static std::optional<std::vector<IHelpTableItem>> helpTable(unsigned long id);

  static void addHelpSubtable(unsigned long id, std::vector<IHelpSubtableItem> items);
  static std::optional<std::vector<IHelpSubtableItem>> helpSubtable(unsigned long id);

  IResourceLibrary() = delete;
};
