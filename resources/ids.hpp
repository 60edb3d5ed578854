// The numeric ids of the program's resources and commands. The menu bar,
// the accelerator table, the button bar (a button's id is its command id)
// and the lists' pop-up menu share the command ids.
#pragma once

// Menus.
inline constexpr unsigned long menuMainBar = 1001;
inline constexpr unsigned long menuListPopUp = 1025;
// The menu bar's three submenus; they never arrive as commands.
inline constexpr unsigned long submenuProcess = 2000;
inline constexpr unsigned long submenuSort = 2008;
inline constexpr unsigned long submenuOther = 2012;

// The main window's accelerator table, its minimised icon and the same
// picture as a pointer; the frame is made with resource id 1001 and finds
// them, and menu bar 1001, by that id.
inline constexpr unsigned long acceleratorMain = 1001;
inline constexpr unsigned long iconMain = 1001;
inline constexpr unsigned long pointerMain = 1001;

// The pictures of the button bar's five buttons.
inline constexpr unsigned long bitmapFloppy = 1101;      // a diskette
inline constexpr unsigned long bitmapSelectDirs = 1102;  // a hand pointing upwards
inline constexpr unsigned long bitmapExtract = 1103;     // an eye
inline constexpr unsigned long bitmapCommit = 1104;      // two opposite arrows
inline constexpr unsigned long bitmapCancel = 1105;      // a circle with a cross

// Strings.
inline constexpr unsigned long stringSelectTwoDirs = 2100;  // the status line's first text
inline constexpr unsigned long stringSorting = 2107;
inline constexpr unsigned long stringSortDone = 2108;
// A button's fly-over text is the string of its command id plus the first
// offset; its long text, shown in the status line, that of the id plus the
// second.
inline constexpr unsigned long stringFlyTextOffset = 5000;
inline constexpr unsigned long stringLongTextOffset = 10000;

// Commands.
inline constexpr unsigned long cmdFloppy = 2001;
inline constexpr unsigned long cmdSelectDirs = 2002;
inline constexpr unsigned long cmdExtract = 2003;
inline constexpr unsigned long cmdCommit = 2004;
inline constexpr unsigned long cmdHelpKey = 2005;
inline constexpr unsigned long cmdAbout = 2006;
inline constexpr unsigned long cmdExit = 2007;
inline constexpr unsigned long cmdSortName = 2009;
inline constexpr unsigned long cmdSortExt = 2010;
inline constexpr unsigned long cmdSortSize = 2011;
inline constexpr unsigned long cmdOptions = 2013;
inline constexpr unsigned long cmdToggleCopy = 2014;
inline constexpr unsigned long cmdToggleDelete = 2015;
inline constexpr unsigned long cmdShowBytes = 2016;
inline constexpr unsigned long cmdCancel = 2017;
inline constexpr unsigned long cmdCommitDone = 2018;  // posted by a list at the end of its commit
inline constexpr unsigned long cmdSortNone = 2019;

// The menu bar's help item: the system command SC_HELPEXTENDED, which asks
// the help manager for the main window's extended help and never reaches
// the frame's command handler.
inline constexpr unsigned long sysCmdHelpExtended = 32788;
