#pragma once
#include <cstdint>

// Time, random numbers and degree trigonometry.
namespace platform {

// Milliseconds since the platform started (virtual in simulation, starting at 0).
int millisecs();
// Waits (in simulation: moves the virtual clock on at once).
void sleep_ms(int ms);
// Simulation only: moves the virtual clock on.
void sim_advance_clock(int ms);

// In simulation the seed passed here is replaced by the simulation seed, so runs repeat.
void seed_random(uint32_t seed);
void sim_set_seed(uint32_t seed);
int rand_int(int lo, int hi);          // inclusive
float rand_float(float lo, float hi);  // [lo, hi)

}  // namespace platform
