// What the files of the Presentation Manager layer share and callers never see.
#pragma once

#include "dos/trace.hpp"

// Tracing, one channel per family of calls, off by default. The channels
// are those of the Control Program layer's trace: MIRELKAN_TRACE switches
// them for both layers.
#define PM_TRACE(channel, ...) DOS_TRACE(channel, __VA_ARGS__)
