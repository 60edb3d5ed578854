// Feeds arbitrary values to FileEA's layout checks. The input is the value
// itself, in a buffer of exactly its size, so that AddressSanitizer reports
// any read outside it; a second walk takes its item count from the first
// two bytes and walks the rest.
#include "engine/eas.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

unsigned wordAt(const std::uint8_t* bytes)
{
  return bytes[0] | (bytes[1] << 8);
}

// Where a walk may end: nowhere, or inside the value behind its header.
void checkWalkEnd(const char* end, const char* value, std::size_t length)
{
  if (end == nullptr) return;
  if (end < value + 6 || end > value + length) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  std::vector<char> value(data, data + size);
  const char* bytes = value.data();

  int passed = FileEA::CheckEAIntegrity(bytes, size);
  if (passed != 0) {
    // Only the kinds that can be checked pass, and length-preceded ones only
    // with an agreeing length word.
    unsigned type = wordAt(data);
    unsigned short format = ConvTable[FileEA::LookupEAType(type)].format;
    if (format == fmtAsciiz) std::abort();
    if (format == fmtLengthPreceded && size != wordAt(data + 2) + 4u) std::abort();
    if (type == EAT_MVMT && FileEA::MultiTypeIndex(bytes, wordAt(data + 4), size) != bytes + size) std::abort();
  }
  if (size >= 6) checkWalkEnd(FileEA::MultiTypeIndex(bytes, wordAt(data + 4), size), bytes, size);

  if (size >= 2) {
    std::vector<char> rest(data + 2, data + size);
    unsigned long count = wordAt(data);
    if (count == 0xFFFF) count = ~0ul;
    checkWalkEnd(FileEA::MultiTypeIndex(rest.data(), count, rest.size()), rest.data(), rest.size());
  }

  char* text = FileEA::EAValueString(bytes, size);
  if (text != nullptr) {
    if (std::strlen(text) > 33) std::abort();
    DosFreeMem(text);
  }
  return 0;
}
