// Tests and benchmarks make chains by hand: this links an entry in at the end,
// as a scan appends it, keeping first, last and count one path.
#pragma once

#include "engine/sync2.hpp"

inline void linkAtEnd(YSyncChain& chain, ChainEntry* entry)
{
  entry->next = nullptr;
  if (chain.last) {
    chain.last->next = entry;
  } else {
    chain.first = entry;
  }
  chain.last = entry;
  ++chain.count;
}
