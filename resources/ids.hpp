// The numeric ids of the program's resources and commands. The menu bar,
// the accelerator table, the button bar (a button's id is its command id)
// and the lists' pop-up menu share the command ids.
#pragma once

// Menus.
inline constexpr unsigned long menuMainBar = 1001;
inline constexpr unsigned long menuListPopUp = 1025;

// Commands. 2000, 2008 and 2012 are the menu bar's submenus and never
// arrive as commands.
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
