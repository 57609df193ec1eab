#include "platform/system/clock.h"

#include <SDL.h>

#include <cmath>
#include <random>
#include <utility>

#include "platform/context.h"

namespace platform {

namespace {

// Reset at every start; the simulation seed is a setting and survives restarts.
struct clock_state_type {
    Uint64 start_ticks = 0;  // player: SDL_GetTicks64 at start
    long long virtual_ms = 0;
    std::mt19937 generator{1};
};

clock_state_type clock_state;
uint32_t simulation_seed = 1;

}  // namespace

void start_clock()
{
    clock_state = clock_state_type{};
    clock_state.start_ticks = SDL_GetTicks64();
    clock_state.generator.seed(simulation() ? simulation_seed : static_cast<uint32_t>(SDL_GetPerformanceCounter()));
}

int millisecs()
{
    if (simulation())
        return static_cast<int>(clock_state.virtual_ms);
    return static_cast<int>(SDL_GetTicks64() - clock_state.start_ticks);
}

void sleep_ms(int ms)
{
    if (ms <= 0)
        return;
    if (simulation())
        clock_state.virtual_ms += ms;
    else
        SDL_Delay(static_cast<Uint32>(ms));
}

void sim_advance_clock(int ms)
{
    if (simulation() && ms > 0)
        clock_state.virtual_ms += ms;
}

void seed_random(uint32_t seed) { clock_state.generator.seed(simulation() ? simulation_seed : seed); }

void sim_set_seed(uint32_t seed)
{
    simulation_seed = seed;
    if (simulation())
        clock_state.generator.seed(seed);
}

// Written out rather than std::uniform_*_distribution, whose results differ between standard
// libraries: the same seed must give the same run everywhere.
int rand_int(int lo, int hi)
{
    if (hi < lo)
        std::swap(lo, hi);
    uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    uint64_t raw = clock_state.generator();
    if (range <= 0xFFFFFFFFull) {
        // Rejects the top partial block so every value is equally likely.
        uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % range);
        while (raw >= limit)
            raw = clock_state.generator();
        raw %= range;
    }
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(raw));
}

float rand_float(float lo, float hi)
{
    double unit = static_cast<double>(clock_state.generator() >> 8) / 16777216.0;  // [0, 1)
    float value = static_cast<float>(lo + (static_cast<double>(hi) - lo) * unit);
    // Rounding to float may land on hi itself, which the range excludes.
    if (hi > lo && value >= hi)
        value = std::nextafter(hi, lo);
    return value;
}

}  // namespace platform
