// The generated table behind the display-column helper (IColumns.hpp).
#pragma once

#include <cstddef>

namespace columntable {

struct CodePointRange {
  char32_t first;
  char32_t last;
};

// The code points two columns wide, as sorted disjoint ranges that never
// touch; every other code point is one column wide.
extern const CodePointRange wideRanges[];
extern const std::size_t wideRangeCount;

}  // namespace columntable
