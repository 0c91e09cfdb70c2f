// A 64-bit hash of all simulation state: equal runs give equal checksums,
// and the first frame at which two runs differ is where they part.
#pragma once

#include <cstdint>

uint64_t state_checksum();
