#pragma once
#include <cstdint>

// Smooth value noise in [0, 1] on a lattice of unit cells, the same for a given seed everywhere.
float value_noise(float x, float y, uint32_t seed);
// Fractal sum of value noise: `octaves` layers, each `lacunarity` times finer and `gain` times weaker.
// Normalised to [0, 1].
float fbm(float x, float y, uint32_t seed, int octaves = 5, float lacunarity = 2.0f, float gain = 0.5f);
// Ridged variant (sharp crests), for rock cracks, wave crests and bark.
float ridged(float x, float y, uint32_t seed, int octaves = 5);
