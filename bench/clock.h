#pragma once

#include <ctime>

namespace bench {

// Monotonic nanoseconds, comparable between the driver and its children.
inline long long nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
}

} // namespace bench
