#pragma once
#include <vector>

#include "canvas.h"

// Euclidean distance, per pixel, to the nearest pixel whose alpha is at least `threshold`
// (0 on such pixels).
std::vector<float> distance_to_shape(const canvas& c, float threshold = 0.5f);
// A soft light around the shape: the shape grown by `grow` pixels, in `col`, fading out
// towards the grown edge, with the shape itself filled too. The result is
// (w + 2·grow) × (h + 2·grow), the shape's top left at (grow, grow).
canvas glow_of(const canvas& shape, int grow, color col);
// Adds `pad` transparent pixels on every side.
canvas padded(const canvas& c, int pad);
