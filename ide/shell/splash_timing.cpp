/*
 * Reads a monotonic clock, so changing the system time cannot disturb the splash.
 */
#include "splash_timing.h"

#include <chrono>

TickClock steady_tick_clock()
{
    return [] {
        using namespace std::chrono;
        return std::uint64_t(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
}
