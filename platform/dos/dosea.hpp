// Extended attributes: enumeration, reading by name list, writing.
//
// On this host an extended attribute named N is the user attribute "user.N"
// of the file or directory; its value holds the attribute's value bytes, type
// word first. The host keeps no flag byte: it reads as 0 and is not written.
// Names keep the host's letter case. Symbolic links are never followed: a
// link carries no user attributes, and setting one on it is refused; below a
// confined root (see dos/confine.hpp) every call on a link, or on a path whose
// way meets one, answers kLinkRefused.
//
// The list records below have the platform's byte layout: every 16- and
// 32-bit field sits at the offset the platform gives it, so that code which
// builds a list byte by byte and code which uses the structures agree
// (value of a one-entry FEA2LIST at byte 13 + cbName, GEA2LIST length
// cbName + 10). Records of a list follow one another at oNextEntryOffset,
// which is 0 in the last one; the calls that write lists start every record
// on a 4-byte boundary.
#pragma once

#include "dos/os2types.hpp"

#include <cstddef>

// Information levels of DosQueryPathInfo / DosSetPathInfo.
inline constexpr ULONG FIL_QUERYEASIZE = 2;       // DosSetPathInfo: set the attributes of an FEA2LIST
inline constexpr ULONG FIL_QUERYEASFROMLIST = 3;  // DosQueryPathInfo: read the attributes a GEA2LIST names

// DosSetPathInfo options.
inline constexpr ULONG DSPI_WRTTHRU = 0x10;

// DosEnumAttribute.
inline constexpr ULONG ENUMEA_REFTYPE_FHANDLE = 0;
inline constexpr ULONG ENUMEA_REFTYPE_PATH = 1;
inline constexpr ULONG ENUMEA_LEVEL_NO_VALUE = 1;

// The flag byte's bit for an attribute the file needs.
inline constexpr BYTE FEA_NEEDEA = 0x80;

// Type words that begin a value (little-endian 16-bit).
inline constexpr USHORT EAT_BINARY = 0xFFFE;
inline constexpr USHORT EAT_ASCII = 0xFFFD;
inline constexpr USHORT EAT_BITMAP = 0xFFFB;
inline constexpr USHORT EAT_METAFILE = 0xFFFA;
inline constexpr USHORT EAT_ICON = 0xFFF9;
inline constexpr USHORT EAT_EA = 0xFFEE;
inline constexpr USHORT EAT_MVMT = 0xFFDF;
inline constexpr USHORT EAT_MVST = 0xFFDE;
inline constexpr USHORT EAT_ASN1 = 0xFFDD;

struct GEA2 {
  ULONG oNextEntryOffset;
  BYTE cbName;
  CHAR szName[1];  // cbName bytes and a terminating zero
};

struct GEA2LIST {
  ULONG cbList;  // bytes of the whole list, this field included
  GEA2 list[1];
};

struct FEA2 {
  ULONG oNextEntryOffset;
  BYTE fEA;
  BYTE cbName;
  USHORT cbValue;
  CHAR szName[1];  // cbName bytes, a zero, then cbValue bytes of value
};

struct FEA2LIST {
  ULONG cbList;  // bytes of the whole list, this field included
  FEA2 list[1];
};

// One record of DosEnumAttribute: an FEA2 without its value.
using DENA2 = FEA2;

struct EAOP2 {
  GEA2LIST* fpGEA2List;
  FEA2LIST* fpFEA2List;
  ULONG oError;  // offset of the record a call failed on, in the list it failed on
};

using PGEA2 = GEA2*;
using PGEA2LIST = GEA2LIST*;
using PFEA2 = FEA2*;
using PFEA2LIST = FEA2LIST*;
using PDENA2 = DENA2*;
using PEAOP2 = EAOP2*;

static_assert(offsetof(GEA2, cbName) == 4 && offsetof(GEA2, szName) == 5);
static_assert(offsetof(GEA2LIST, list) == 4);
static_assert(offsetof(FEA2, fEA) == 4 && offsetof(FEA2, cbName) == 5 && offsetof(FEA2, cbValue) == 6 &&
              offsetof(FEA2, szName) == 8);
static_assert(offsetof(FEA2LIST, list) == 4);

// DosEnumAttribute: describes the attributes of `pvFile` (a path, with
// ENUMEA_REFTYPE_PATH) from number `ulEntry` on (counted from 1), as DENA2
// records into `pvBuf`. `*pulCount` asks for that many records (0xFFFFFFFF:
// as many as fit) and receives the number written; past the last attribute
// the call answers 0 with a count of 0. Answers ERROR_BUFFER_OVERFLOW when
// not even the first record fits, ERROR_EAS_NOT_SUPPORTED where the file
// system keeps no user attributes, 2 / 3 for a missing file or directory.
// Attributes whose value is too long for the 16-bit cbValue are not listed.
APIRET DosEnumAttribute(ULONG ulRefType, const void* pvFile, ULONG ulEntry, PVOID pvBuf, ULONG cbBuf, PULONG pulCount,
                        ULONG ulInfoLevel);

// DosQueryPathInfo at level FIL_QUERYEASFROMLIST: `pInfoBuf` is an EAOP2 whose
// GEA2LIST names the attributes to read and whose FEA2LIST receives them, its
// cbList giving the room on entry and the bytes used on return. An attribute
// the file does not have comes back with cbValue 0. Answers
// ERROR_BUFFER_OVERFLOW when the results do not fit, ERROR_EA_LIST_INCONSISTENT
// for a name list whose records leave it, ERROR_INVALID_EA_NAME for an empty
// name or one holding a zero byte; oError names the record concerned.
APIRET DosQueryPathInfo(PCSZ pszPathName, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf);

// DosSetPathInfo at level FIL_QUERYEASIZE: sets every attribute of the
// EAOP2's FEA2LIST on the path, in list order, and removes those whose
// cbValue is 0. Stops at the first one the host refuses and answers its code;
// the ones before it stay set. A path whose owner may not write it (read-only
// on this platform) is refused with ERROR_ACCESS_DENIED, also for root.
// DSPI_WRTTHRU is accepted: the host writes attributes through itself.
APIRET DosSetPathInfo(PCSZ pszPathName, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf, ULONG flOptions);
