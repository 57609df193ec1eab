#pragma once
#include <cstdint>

#include "raster/canvas.h"
#include "raster/color.h"

// Small painting helpers shared by the mini-game pictures.

// Straight-colour source-over of b onto a.
color over(color a, color b);
// Channel-wise product (how the game tints a picture by a colour).
color multiply(color a, color b);
// Opaque colour from floats in 0..1.
inline color rgbf(float r, float g, float b) { return {r, g, b, 1.0f}; }
// Adds light: a + b · k, clamped.
color add_light(color a, color b, float k);

// Writes fn(x, y) (straight colour, at the pixel centre) into every pixel, replacing what was there.
template <class F>
void fill_pixels(canvas& c, F fn)
{
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const color s = fn(x + 0.5f, y + 0.5f);
            c.px[static_cast<size_t>(y) * c.w + x] = {s.r * s.a, s.g * s.a, s.b * s.a, s.a};
        }
}

// A random value in [0, 1) for an integer cell, the same for the same cell and seed.
float cell_hash(int x, int y, uint32_t seed);

// Slants a canvas to the right by `slant` pixels per pixel of height (an italic for the fonts
// that have none), bilinear, keeping the bottom row in place.
canvas slanted(const canvas& c, float slant);

// Lambert-and-highlight shading of a surface normal under the evening light from the upper left.
// Returns the diffuse factor (1 on a flat surface) and writes the specular term.
float light_surface(float nx, float ny, float nz, float& specular, float shininess = 40.0f);
