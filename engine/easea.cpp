#include "engine/eas.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

const EATypeRow ConvTable[kConvTableRows] = {
    {0xFFFD, "Length preceeded ascii", fmtLengthPreceded},
    {0xFFFE, "Length preceeded hex binary", fmtLengthPreceded},
    {0xFFFC, "Asciiz", fmtAsciiz},
    {0xFFFA, "Metafile", fmtLengthPreceded},
    {0xFFEF, "Asciiz file name of associated data", fmtAsciiz},
    {0xFFEE, "Asciiz EA of associated data", fmtAsciiz},
    {0xFFDF, "Multi value multi type field", fmtMultiValue},
    {0xFFDD, "ASN.1 field", fmtAsciiz},
    {0xFFFB, "Length preceeded bitmap", fmtLengthPreceded},
    {0xFFF9, "Length preceeded icon", fmtLengthPreceded},
    {0xFFDE, "Multi value single type field", fmtMultiValue},
    {0x0000, "Non conventional format", fmtAsciiz},
};

namespace {

constexpr ULONG kEnumBufferSize = 500;
constexpr ULONG kMemoryFlags = PAG_COMMIT | PAG_READ | PAG_WRITE | PAG_EXECUTE;
constexpr char kLongName[] = ".LONGNAME";
constexpr std::size_t kLongNameLength = sizeof kLongName - 1;
constexpr unsigned long kDefaultRow = kConvTableRows - 1;

// The little-endian word at byte `at`; the caller has made sure both bytes
// lie inside the value.
USHORT wordAt(const char* value, unsigned long at)
{
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(value);
  return static_cast<USHORT>(bytes[at] | (bytes[at + 1] << 8));
}

void putULong(char* at, ULONG value)
{
  std::memcpy(at, &value, sizeof value);
}
void putUShort(char* at, USHORT value)
{
  std::memcpy(at, &value, sizeof value);
}

USHORT formatOf(unsigned long type)
{
  return ConvTable[FileEA::LookupEAType(type)].format;
}

void releaseHeld(_HoldFEA* held)
{
  if (held->szName != nullptr) DosFreeMem(held->szName);
  if (held->aValue != nullptr) DosFreeMem(held->aValue);
  DosFreeMem(held);
}

bool equalIgnoringAsciiCase(const char* a, const char* b)
{
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    char x = *a >= 'a' && *a <= 'z' ? static_cast<char>(*a - 'a' + 'A') : *a;
    char y = *b >= 'a' && *b <= 'z' ? static_cast<char>(*b - 'a' + 'A') : *b;
    if (x != y) return false;
  }
  return *a == *b;
}

// The text of a text kind: from byte `from`, at most `limit` bytes, up to
// the first zero.
IString textOf(const char* value, unsigned long from, unsigned long limit)
{
  const char* start = value + from;
  const void* zero = std::memchr(start, 0, limit);
  return IString(start, zero != nullptr ? static_cast<std::size_t>(static_cast<const char*>(zero) - start) : limit);
}

}  // namespace

FileEA::FileEA(const char* path)
{
  QueryEAs(path);
}

FileEA::~FileEA()
{
  Free_FEAList(pHoldFEA, pDelList);
}

void FileEA::releaseHeldList()
{
  Free_FEAList(pHoldFEA, nullptr);
  pHoldFEA = nullptr;
  hasLongName = 0;
  longName = IString();
}

int FileEA::QueryEAs(const char* path)
{
  releaseHeldList();
  char* buffer = nullptr;
  GetMem(reinterpret_cast<void**>(&buffer), kEnumBufferSize);
  if (buffer == nullptr) return 0;
  _HoldFEA* last = nullptr;
  // Every enumerated attribute uses up a number, held or dropped.
  for (ULONG number = 1;; ++number) {
    Reading reading = readEntry(path, number, buffer, last);
    if (reading == Reading::ended) break;
    if (reading == Reading::outOfMemory) {
      DosFreeMem(buffer);
      releaseHeldList();
      return 0;
    }
  }
  DosFreeMem(buffer);
  return 1;
}

FileEA::Reading FileEA::readEntry(const char* path, ULONG number, char* buffer, _HoldFEA*& last)
{
  ULONG count = 1;
  APIRET rc =
      DosEnumAttribute(ENUMEA_REFTYPE_PATH, path, number, buffer, kEnumBufferSize, &count, ENUMEA_LEVEL_NO_VALUE);
  if (rc != NO_ERROR || count != 1) return Reading::ended;
  const DENA2* found = reinterpret_cast<const DENA2*>(buffer);
  BYTE flag = found->fEA;
  BYTE cbName = found->cbName;
  USHORT cbValue = found->cbValue;
  // An empty value carries no type word and would fail its check; it is
  // dropped before anything is allocated for it (a request for 0 bytes of
  // memory would fail and end the reading as though memory ran out).
  if (cbValue == 0) return Reading::dropped;

  _HoldFEA* held = nullptr;
  GetMem(reinterpret_cast<void**>(&held), sizeof(_HoldFEA));
  if (held == nullptr) return Reading::outOfMemory;
  held->fEA = flag;
  held->cbName = cbName;
  held->cbValue = cbValue;
  held->next = nullptr;
  GetMem(reinterpret_cast<void**>(&held->szName), cbName + 1ul);
  GetMem(reinterpret_cast<void**>(&held->aValue), cbValue);
  if (held->szName == nullptr || held->aValue == nullptr) {
    releaseHeld(held);
    return Reading::outOfMemory;
  }
  std::memcpy(held->szName, buffer + offsetof(DENA2, szName), cbName);

  // The name list of this one name, in the enumeration buffer.
  std::memset(buffer, 0, kEnumBufferSize);
  putULong(buffer, cbName + 10u);
  buffer[8] = static_cast<char>(cbName);
  std::memcpy(buffer + 9, held->szName, cbName);

  unsigned long size = 14ul + cbName + cbValue;
  char* received = nullptr;
  GetMem(reinterpret_cast<void**>(&received), size);
  if (received == nullptr) {
    releaseHeld(held);
    return Reading::outOfMemory;
  }
  putULong(received, static_cast<ULONG>(size));
  EAOP2 op{reinterpret_cast<GEA2LIST*>(buffer), reinterpret_cast<FEA2LIST*>(received), 0};
  // A value that can't be read stays all zero bytes, whose type word 0 fails
  // the check. So does one that changed its length since the enumeration:
  // the bytes read would not be the value described.
  if (DosQueryPathInfo(path, FIL_QUERYEASFROMLIST, &op, sizeof op) == NO_ERROR) {
    const FEA2* value = &reinterpret_cast<const FEA2LIST*>(received)->list[0];
    if (value->cbName == cbName && value->cbValue == cbValue)
      std::memcpy(held->aValue, received + 13 + cbName, cbValue);
  }
  DosFreeMem(received);

  if (CheckEAIntegrity(held->aValue, cbValue) == 0) {
    releaseHeld(held);
    return Reading::dropped;
  }
  if (last == nullptr)
    pHoldFEA = held;
  else
    last->next = held;
  last = held;
  if (cbName == kLongNameLength && std::memcmp(held->szName, kLongName, kLongNameLength) == 0) {
    // Behind the type and length words, up to the value's end or its first zero.
    longName = cbValue > 4 ? textOf(held->aValue, 4, cbValue - 4ul) : IString();
    hasLongName = 1;
  }
  return Reading::held;
}

void FileEA::WriteEAs(const char* path)
{
  while (pDelList != nullptr) {
    _DeleteList* deletion = pDelList;
    std::size_t nameLength = strnlen(deletion->szName, 255);
    unsigned long size = 13ul + nameLength;
    char* list = nullptr;
    GetMem(reinterpret_cast<void**>(&list), size);
    if (list != nullptr) {
      putULong(list, static_cast<ULONG>(size));
      list[9] = static_cast<char>(nameLength);
      std::memcpy(list + 12, deletion->szName, nameLength);
      EAOP2 op{nullptr, reinterpret_cast<FEA2LIST*>(list), 0};
      DosSetPathInfo(path, FIL_QUERYEASIZE, &op, sizeof op, DSPI_WRTTHRU);
      DosFreeMem(list);
    }
    pDelList = deletion->next;
    DosFreeMem(deletion->szName);
    DosFreeMem(deletion);
  }

  for (const _HoldFEA* held = pHoldFEA; held != nullptr; held = held->next) {
    unsigned long size = 14ul + held->cbName + held->cbValue;
    char* list = nullptr;
    GetMem(reinterpret_cast<void**>(&list), size);
    if (list == nullptr) return;
    putULong(list, static_cast<ULONG>(size));
    list[8] = static_cast<char>(held->fEA);
    list[9] = static_cast<char>(held->cbName);
    putUShort(list + 10, held->cbValue);
    std::memcpy(list + 12, held->szName, held->cbName);
    std::memcpy(list + 13 + held->cbName, held->aValue, held->cbValue);
    EAOP2 op{nullptr, reinterpret_cast<FEA2LIST*>(list), 0};
    APIRET rc = DosSetPathInfo(path, FIL_QUERYEASIZE, &op, sizeof op, DSPI_WRTTHRU);
    DosFreeMem(list);
    if (rc != NO_ERROR) return;
  }
}

int FileEA::CheckEAIntegrity(const char* value, unsigned long length)
{
  if (value == nullptr || length < 2) return 0;
  USHORT type = wordAt(value, 0);
  switch (formatOf(type)) {
  case fmtLengthPreceded: return length >= 4 && length == wordAt(value, 2) + 4ul ? 1 : 0;
  case fmtMultiValue:
    if (type == EAT_MVST) return 1;
    if (length < 6) return 0;
    return MultiTypeIndex(value, wordAt(value, 4), length) == value + length ? 1 : 0;
  default: return 0;
  }
}

unsigned long FileEA::LookupEAType(unsigned long type)
{
  for (unsigned long row = 0; row < kDefaultRow; ++row)
    if (ConvTable[row].type == type) return row;
  return kDefaultRow;
}

// The walk keeps one count of the items still to come, those of every
// nested value included: a nested value's items follow its header at once,
// and its parent's remaining items follow them, so adding its count to the
// one count visits the same positions that a recursive walk would, with no
// depth to exhaust. Every item takes at least 2 bytes, so a count that the
// bytes left cannot hold fails at once.
const char* FileEA::MultiTypeIndex(const char* value, unsigned long count, unsigned long length)
{
  if (value == nullptr || length < 6) return nullptr;
  unsigned long at = 6;
  unsigned long remaining = count;
  while (remaining > 0) {
    if (remaining > (length - at) / 2) return nullptr;
    --remaining;
    USHORT type = wordAt(value, at);
    at += 2;
    USHORT format = formatOf(type);
    if (format == fmtAsciiz) {
      const void* zero = std::memchr(value + at, 0, length - at);
      if (zero == nullptr) return nullptr;
      at = static_cast<unsigned long>(static_cast<const char*>(zero) - value) + 1;
      continue;
    }
    if (format == fmtMultiValue && type == EAT_MVMT) {
      // The nested value began at the item's type word: its code page, its
      // item count, then its items.
      if (length - at < 4) return nullptr;
      remaining += wordAt(value, at + 2);
      at += 4;
      continue;
    }
    // Length-preceded kinds and multi-value single-type items: a length
    // word, then that many bytes.
    if (length - at < 2) return nullptr;
    unsigned long size = wordAt(value, at);
    at += 2;
    if (length - at < size) return nullptr;
    at += size;
  }
  return value + at;
}

USHORT FileEA::CurEAType(const _HoldFEA* held)
{
  return GetUSHORT(held, 0);
}

USHORT FileEA::GetUSHORT(const _HoldFEA* held, unsigned long n)
{
  if (held == nullptr || held->aValue == nullptr || n >= held->cbValue / 2ul) return 0;
  return wordAt(held->aValue, 2 * n);
}

void FileEA::GetMem(void** where, unsigned long size)
{
  *where = nullptr;
  if (size == 0 || size > 0xFFFFFFFFul) return;
  PVOID memory = nullptr;
  if (DosAllocMem(&memory, static_cast<ULONG>(size), kMemoryFlags) == NO_ERROR) *where = memory;
}

void FileEA::Free_FEAList(_HoldFEA* held, _DeleteList* deletions)
{
  while (held != nullptr) {
    _HoldFEA* next = held->next;
    releaseHeld(held);
    held = next;
  }
  while (deletions != nullptr) {
    _DeleteList* next = deletions->next;
    if (deletions->szName != nullptr) DosFreeMem(deletions->szName);
    DosFreeMem(deletions);
    deletions = next;
  }
}

int FileEA::getLongName(char* buffer, int size) const
{
  if (hasLongName == 0) return 0;
  if (buffer == nullptr || size <= 0) return 1;
  std::size_t room = static_cast<std::size_t>(size);
  std::size_t length = longName.length();
  std::memcpy(buffer, longName.c_str(), length < room ? length + 1 : room);
  return 1;
}

int FileEA::EAExists(const char* name) const
{
  if (name == nullptr) return 0;
  for (const _HoldFEA* held = pHoldFEA; held != nullptr; held = held->next)
    if (equalIgnoringAsciiCase(held->szName, name)) return 1;
  return 0;
}

char* FileEA::EAValueString(const char* value, unsigned long length)
{
  IString text;
  USHORT type = value != nullptr && length >= 2 ? wordAt(value, 0) : 0;
  switch (type) {
  case 0xFFFC:
  case 0xFFEF:
  case 0xFFEE:
  case EAT_ASN1: text = textOf(value, 2, length - 2); break;
  case EAT_ASCII:
  case EAT_METAFILE:
    text = length >= 4 ? textOf(value, 4, std::min<unsigned long>(wordAt(value, 2), length - 4)) : IString();
    break;
  case EAT_MVST: text = "*** Multi-value Single-type ***"; break;
  case EAT_MVMT: text = "*** Multi-value Multi-type ***"; break;
  case EAT_ICON: text = "*** LP Icon ***"; break;
  case EAT_BITMAP: text = "*** LP Bitmap ***"; break;
  case EAT_BINARY: text = "*** LP Binary ***"; break;
  default: text = "*** Unknown EA type ***"; break;
  }
  // A cut never splits a character: what it would leave of one becomes blanks.
  if (text.length() >= 34) text = text.subString(1, 30) + "...";
  char* result = nullptr;
  GetMem(reinterpret_cast<void**>(&result), text.length() + 1);
  if (result != nullptr) std::memcpy(result, text.c_str(), text.length() + 1);
  return result;
}
