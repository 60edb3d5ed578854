// iniFile: the program's profile file, held in memory as a list of lines.
//
// The file lives beside the executable and carries its name with ".INI"
// (profilePathForModule). It is read once, when the object is built, and
// written back whole by saveNow, and only when some update happened since.
//
// File format, as read: only a regular file is read, opened without waiting,
// and only one of at most 1 MiB. Anything else in the profile's place (a
// FIFO, a device, a directory, a link to one, a larger file, a file that may
// not be read) gives an empty profile and is never replaced by a save; a
// missing file gives one too, and the first save creates it. The file is cut into lines at its line feeds,
// whatever their length; a carriage return directly before a line feed is read
// as part of the line end. A zero byte ends the text of its line. In every
// line each "=" counts as a blank; the first word is the key, the second the
// value, the rest is dropped. Nothing marks a comment. No line is cut into
// pieces of 255 bytes: the rest of a long exclusion list would become a junk
// key on every save, and the list would be lost after one restart.
//
// As written: a line whose key begins with "[" as its key alone, every other
// line as key, "=" and value, each ending in a line feed. A profile read back
// from what was saved saves to the same bytes: nothing grows or changes from
// one run to the next.
//
// Section rules: a header line (key "[" + section + "]", empty value) opens a
// section. A lookup takes the first matching key anywhere behind the header,
// in a later section too. An update looks only in the section's own region,
// which ends at the next line whose key begins with "[" (other than another
// header of the same section); a missing key is added at the end of that
// region, and a missing section is appended with its header. An empty
// section name means "from the first line on".
//
// Only the user-interface thread uses the profile object.
#pragma once

#include "ioc/IString.hpp"

// One line of the profile. The line owns its key and value.
struct IniLine {
  IniLine* next = nullptr;
  IString* key;
  IString* value;

  IniLine(const IString& lineKey, const IString& lineValue) : key(new IString(lineKey)), value(new IString(lineValue))
  {}
  ~IniLine()
  {
    delete key;
    delete value;
  }
  IniLine(const IniLine&) = delete;
  IniLine& operator=(const IniLine&) = delete;
};

// The profile path for an executable at modulePath (drive form): the same
// directory, the file name up to its last "." (the whole name when it has
// none, or when that "." is its first byte, as in a hidden ".tool"), then
// ".INI". "C:\APPS\TOOL.EXE" gives "C:\APPS\TOOL.INI"; "C:\home\me\bin\mirelkan"
// gives "C:\home\me\bin\mirelkan.INI". An empty modulePath gives "".
IString profilePathForModule(const IString& modulePath);

class iniFile {
public:
  // Reads the profile beside the running executable. A missing or unreadable
  // file, or an executable whose path cannot be had, gives an empty profile;
  // nothing is reported.
  iniFile();
  // Reads the profile at an explicit drive-form path. The program itself
  // always uses the profile beside its executable; tests use this one.
  explicit iniFile(const IString& profilePath);
  // Releases every line.
  ~iniFile();
  iniFile(const iniFile&) = delete;
  iniFile& operator=(const iniFile&) = delete;

  // 1 and the value in *value when key is found in section; 0 and *value
  // untouched otherwise.
  int returnValue(IString section, IString key, IString* value);
  // 1 when the key's value is exactly "YES"; 0 otherwise or when not found.
  int isYes(IString section, IString key);
  // Sets the key's value in the section: 1 when an existing line took the
  // value, 0 when a line was added. Marks the profile for saving in both
  // cases, also when the value was already the same.
  int update(IString section, IString key, IString value);
  // 0 when no update happened since the object was built; otherwise writes
  // the whole profile and answers 1, also when it could not be written.
  // The profile on disk is replaced in one step, so that it is never left
  // half-written; when it cannot be written (a read-only file, directory or
  // medium, a full disk) or was not one to read, it stays as it was and
  // nothing is reported.
  int saveNow();

  IString fileName;          // where the profile is read from and written to
  unsigned char dirty = 0;   // set by every update, never cleared
  IniLine* lines = nullptr;  // the lines in file order

private:
  void read();
  // Set when the file in the profile's place is not one to read (see above):
  // a save then leaves it as it is.
  bool untouchable_ = false;
  IString text() const;
};
