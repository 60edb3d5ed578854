// The program's resources, held by the class library's resource library
// (IResourceLibrary) from the moment they are registered.
#pragma once

// Registers every resource. The program's start calls it before it makes
// its first window, and so does every test that builds the program's
// windows; calling it again changes nothing.
void registerResources();

// The parts, one per kind of resource.
void registerMenus();
void registerAccelerators();
void registerStrings();
void registerBitmaps();
void registerIcons();  // the icons and the pointers made of them
void registerDialogs();
void registerHelpTables();  // the help tables and their subtables
