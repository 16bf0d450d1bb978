// When the splash window goes: on the first idle pass more than 2000 ms after it was shown.
// The clock is handed in, so a test can step it.
#pragma once

#include <cstdint>
#include <functional>

// Milliseconds from any fixed start.
using TickClock = std::function<std::uint64_t()>;

TickClock steady_tick_clock();

class SplashTiming {
public:
    static constexpr std::uint64_t kShownMs = 2000;

    void Start(std::uint64_t now) { start_ = now; }
    // True once more than kShownMs have passed since Start (2001 ms or later).
    bool IsDue(std::uint64_t now) const { return now - start_ > kShownMs; }

private:
    std::uint64_t start_ = 0;
};
