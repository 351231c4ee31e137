#pragma once

#include "children.h"

#include <string>
#include <utility>
#include <vector>

namespace bench {

struct ChildRun {
    long long spawnedAt = 0;                             // nowNs() just before fork
    std::vector<std::pair<std::string, long long>> lines; // what it reported
    long maxRssKiB = 0;                                  // its peak resident memory
};

// Re-executes this binary in the given child mode and waits for it; exits
// the driver if the child fails, since a half-measured table misleads.
ChildRun runChildProcess(ChildMode mode, int rounds);

} // namespace bench
