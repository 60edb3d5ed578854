// FileEA: the extended attributes of one file-system object, read from a
// source path and written onto other paths.
//
// The commit builds one on the source directory of every directory it has
// just created (while CopySubDirEA is on), writes the attributes onto the new
// directory and destroys the object. Only values whose layout can be checked
// are held (CheckEAIntegrity); every other attribute of the source stays
// behind. Every check stays inside the value it checks: a value too short for
// the words its check reads is dropped, and a walk through a multi-value
// value that would pass its end fails.
//
// Every buffer hanging from the object comes from GetMem (the platform's
// DosAllocMem) and goes back with DosFreeMem. One object is used by one
// thread; ConvTable is constant.
#pragma once

#include "dos/dos.hpp"
#include "ioc/IString.hpp"

// One held attribute, a node of a singly linked list in the order of reading.
struct _HoldFEA {
  BYTE fEA;        // the flag byte as the enumeration reports it; written back unchanged
  BYTE cbName;     // bytes of the name, without its zero
  USHORT cbValue;  // bytes of the value
  char* szName;    // cbName + 1 bytes, zero-terminated
  char* aValue;    // cbValue bytes, type word first
  _HoldFEA* next;
};

// One name of an attribute to remove from a target.
struct _DeleteList {
  char* szName;
  _DeleteList* next;
};

// Format classes of ConvTable.
inline constexpr USHORT fmtLengthPreceded = 0xB1;  // a 16-bit length, then that many bytes
inline constexpr USHORT fmtAsciiz = 0x99;          // zero-terminated text
inline constexpr USHORT fmtMultiValue = 0x98;      // a list of values

// One kind of value: its type word, a description in words (shown nowhere)
// and its format class.
struct EATypeRow {
  USHORT type;
  const char* description;
  USHORT format;
};

// Rows 0 to 10 name the known kinds; row 11 is the default for every other
// type word.
inline constexpr unsigned long kConvTableRows = 12;
extern const EATypeRow ConvTable[kConvTableRows];

class FileEA {
public:
  // Reads every attribute of `path` (QueryEAs). Reports nothing: a path
  // without attributes or one that can't be read leaves an object that
  // holds nothing, exhausted memory too.
  explicit FileEA(const char* path);
  ~FileEA();
  FileEA(const FileEA&) = delete;
  FileEA& operator=(const FileEA&) = delete;

  // Reads the attributes of `path` in place of those held. Answers 1 when the
  // enumeration came to its end, 0 when memory ran out (then nothing is held).
  int QueryEAs(const char* path);

  // Writes every held attribute onto `path` in the order read, after
  // removing those of the deletion list. Stops at the first attribute the
  // platform refuses; those written before stay. The held list stays as it
  // was, so the same attributes can go onto several paths.
  void WriteEAs(const char* path);

  // 1 when the value of `length` bytes passes its layout check, 0 when it is
  // dropped.
  static int CheckEAIntegrity(const char* value, unsigned long length);

  // The row of ConvTable whose type word is `type`, searching rows 0 to 10,
  // or 11.
  static unsigned long LookupEAType(unsigned long type);

  // The position behind the last of `count` items of the multi-value
  // multi-type value `value` of `length` bytes (items from byte 6 on), or
  // null when the walk would pass the value's end. Nested multi-type items
  // are walked without recursion, however deep they are.
  static const char* MultiTypeIndex(const char* value, unsigned long count, unsigned long length);

  // The type word of a held value; word `n` (0 = the type word) of it, 0 for
  // a word the value is too short for.
  static USHORT CurEAType(const _HoldFEA* held);
  static USHORT GetUSHORT(const _HoldFEA* held, unsigned long n);

  // `size` bytes of zero-filled, readable and writable memory into `*where`,
  // or null when memory is exhausted.
  static void GetMem(void** where, unsigned long size);

  // Releases both lists: each held attribute's name, value and node, each
  // deletion name and its node.
  static void Free_FEAList(_HoldFEA* held, _DeleteList* deletions);

  // When a ".LONGNAME" attribute was read: copies at most `size` bytes of
  // the long name into `buffer` (a name of `size` bytes or more arrives
  // without its zero) and answers 1; otherwise answers 0.
  int getLongName(char* buffer, int size) const;

  // 1 when a held attribute bears `name`, compared without regard to the
  // case of ASCII letters.
  int EAExists(const char* name) const;

  // A new display text of a value of `length` bytes, from GetMem (release it
  // with DosFreeMem): the text of the text kinds, cut to 30 bytes and "..."
  // from 34 bytes on, else a description of the kind. Null when memory is
  // exhausted.
  static char* EAValueString(const char* value, unsigned long length);

  IString longName;                 // the ".LONGNAME" text, valid while hasLongName is set
  _HoldFEA* pHoldFEA = nullptr;     // first held attribute
  _DeleteList* pDelList = nullptr;  // names to remove from a target; nothing adds to it here
  ULONG hasLongName = 0;

private:
  enum class Reading { held, dropped, ended, outOfMemory };
  Reading readEntry(const char* path, ULONG number, char* buffer, _HoldFEA*& last);
  void releaseHeldList();
};
