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

// The About box's picture, a pointer (and the same icon), shown by its
// static icon control.
inline constexpr unsigned long pointerAbout = 1107;
inline constexpr unsigned long iconAbout = 1107;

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
// The option notebook's three tab texts.
inline constexpr unsigned long stringTabExcept = 2109;
inline constexpr unsigned long stringTabPriority = 2110;
inline constexpr unsigned long stringTabOther = 2111;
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

// Help. The main window's help table (its one entry, the main window 1001,
// names the help subtable of its controls, which has no entries, and the
// panel of its extended help), and the menu bar id of the help window's
// settings, the same number as the help item's system command; it names no
// menu of the program.
inline constexpr unsigned long helpWindowMain = 1001;  // the main window's id, as the help table names it
inline constexpr unsigned long helpTableMain = 5001;
inline constexpr unsigned long helpSubtableMain = 5002;
inline constexpr unsigned long helpPanelMainExtended = 100;
inline constexpr unsigned long helpWindowMenuBar = 32788;
// The title of the tutorial viewer's session, the title of the tutorial's
// messages, and the messages: a viewer program or the tutorial document
// not found, the viewer not started.
inline constexpr unsigned long stringTutorialViewerTitle = 305;
inline constexpr unsigned long stringTutorialMessageTitle = 1001;
inline constexpr unsigned long stringViewerNotFound = 321;
inline constexpr unsigned long stringViewerNotStarted = 323;
inline constexpr unsigned long stringTutorialNotFound = 324;

// Dialog templates.
inline constexpr unsigned long dialogSelectDirs = 101;    // the directory-pair dialog
inline constexpr unsigned long dialogAbout = 102;         // the About box
inline constexpr unsigned long dialogOptions = 103;       // the option notebook's dialog window
inline constexpr unsigned long dialogPagePriority = 120;  // its pages
inline constexpr unsigned long dialogPageExcept = 126;
inline constexpr unsigned long dialogPageOther = 127;

// Controls that no code asks for by id share DID_STATIC.
inline constexpr unsigned long controlStatic = 65535;
// The platform's standard ids of the OK and the cancel button.
inline constexpr unsigned long controlOk = 1;      // DID_OK
inline constexpr unsigned long controlCancel = 2;  // DID_CANCEL

// The directory-pair dialog.
inline constexpr unsigned long controlEntryDir1 = 104;
inline constexpr unsigned long controlEntryDir2 = 105;
inline constexpr unsigned long controlListDir1 = 106;
inline constexpr unsigned long controlListDir2 = 107;
inline constexpr unsigned long controlPartnerOf1 = 108;
inline constexpr unsigned long controlPartnerOf2 = 109;

// The About box.
inline constexpr unsigned long controlAboutIcon = 116;
inline constexpr unsigned long controlAboutText = 105;

// The option notebook and its pages.
inline constexpr unsigned long controlNotebook = 128;
inline constexpr unsigned long controlExceptEdit = 110;
inline constexpr unsigned long controlNotSubDir = 111;
inline constexpr unsigned long controlExceptDisp = 112;
inline constexpr unsigned long controlDecending = 113;
inline constexpr unsigned long controlIgnoreCase = 114;
inline constexpr unsigned long controlAutoMakeDir = 115;
inline constexpr unsigned long controlDispBySubDir = 117;
inline constexpr unsigned long controlCopySubDirEA = 118;
inline constexpr unsigned long controlMakePareFile = 119;
inline constexpr unsigned long controlPreference = 121;
inline constexpr unsigned long controlPrefOldCopy = 122;
inline constexpr unsigned long controlPrefOldRestore = 123;
inline constexpr unsigned long controlPrefDelDel = 124;
inline constexpr unsigned long controlPrefDelRestore = 125;
inline constexpr unsigned long controlIgnoreExceptedSubDir = 131;
// The exclusion page's texts.
inline constexpr unsigned long controlExceptTitle = 1026;
inline constexpr unsigned long controlWhenExcepting = 128;  // the same number as the notebook, on the page
inline constexpr unsigned long controlExceptedFiles = 129;
inline constexpr unsigned long controlExceptedDirs = 130;
