#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "raster/canvas.h"
#include "raster/color.h"

// Small painting helpers shared by the island's pictures: fast pixel loops, anti-aliased
// coverage, band-limited noise and a few colour operations.

inline float cover_of(float signed_distance) { return clamp01(0.5f - signed_distance); }

inline color lighter(color c, float k) { return mix(c, color{1, 1, 1, c.a}, k); }
inline color darker(color c, float k) { return scaled(c, 1.0f - k); }
inline color opaque(color c) { return with_alpha(c, 1.0f); }
// Multiplies channel by channel (a coloured light or a glaze).
inline color tinted(color c, color t) { return {c.r * t.r, c.g * t.g, c.b * t.b, c.a}; }

// A level ground seen from standing height: the horizon row, the focal length in pixels and the
// eye height in metres give every row below the horizon its distance.
struct ground_view_type {
    float horizon = 340;
    float focal = 887;  // a 60-degree view across 1024 pixels
    float eye = 1.6f;
};
inline float ground_depth(const ground_view_type& g, float y)
{
    return g.eye * g.focal / std::max(y - g.horizon, 0.05f);
}
// Metres covered by one pixel row at that distance.
inline float ground_row_metres(const ground_view_type& g, float depth) { return depth * depth / (g.eye * g.focal); }
// The screen row of a ground point at a distance.
inline float ground_row(const ground_view_type& g, float depth) { return g.horizon + g.eye * g.focal / depth; }

// How the columns of a picture look out over the ground: a panorama turns a full circle over
// `period` columns, a flat view looks ahead with `centre_x` straight ahead.
struct ground_frame_type {
    float period = 0;
    float centre_x = 512;
    float focal = 887;
};
// A ground point in metres, the same wherever it is seen from: u across, v ahead of a flat view;
// for a panorama the world's own axes, so textures run on unbroken from view to view.
struct ground_point_type {
    float u = 0, v = 0;
};
inline ground_point_type ground_point(const ground_frame_type& f, float x, float depth)
{
    if (f.period > 0) {
        const float heading = 6.2831853f * x / f.period;
        return {std::sin(heading) * depth, std::cos(heading) * depth};
    }
    return {(x - f.centre_x) / f.focal * depth, depth};
}

struct point_type {
    float x = 0, y = 0;
};
// A smooth curve through points sorted by x (Catmull-Rom, held flat beyond the ends).
float curve_at(const point_type* pts, int count, float x);

// Colour along a ramp of evenly spaced stops, t in 0..1.
color ramp(const color* stops, int count, float t);

// A per-pixel hash in 0..1: sand grain, stipple, sparkle.
inline float grain(int x, int y, uint32_t seed)
{
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ seed * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

// Fractal value noise whose finer octaves fade to their mean once they would be finer than a
// pixel: `footprint` is the size of one pixel in noise units, so distant ground and sea stay
// smooth instead of shimmering. Result in 0..1.
float filtered_fbm(float x, float y, uint32_t seed, int octaves, float footprint);

// Noise with its domain pushed around by another noise: more natural, less grid-like shapes.
float warped_fbm(float x, float y, uint32_t seed, float warp, int octaves = 5);

// Sets every pixel of the rows y0..y1 (inclusive) to fn(x + 0.5, y + 0.5), which must return an
// opaque straight colour. The bulk painter for backgrounds.
void paint_opaque(canvas& c, int y0, int y1, const std::function<color(float x, float y)>& fn);

// Fills, in the columns x0..x1, everything below the curve y = top(x) down to y_end with
// paint(x, y), anti-aliased along the curve.
void fill_below(canvas& c, int x0, int x1, int y_end, const std::function<float(float x)>& top,
                const std::function<color(float x, float y)>& paint_fn);

// Draws through draw() on a canvas `factor` times as large and returns it scaled back down,
// for shapes whose edges must stay crisp and smooth.
canvas supersampled(int w, int h, int factor, const std::function<void(canvas& big, float scale)>& draw);

// Light on a rounded body whose outline is the signed distance `sd` (negative inside): the body
// is taken as a dome `radius` pixels high at its middle, lit from the upper left. 0..1.
float dome_light(const std::function<float(float x, float y)>& sd, float x, float y, float radius);
// The same with the light coming from (lx, ly, lz), which need not be normalised.
float dome_light_from(const std::function<float(float x, float y)>& sd, float x, float y, float radius, float lx,
                      float ly, float lz);

// Darkens towards the edges: strength at the corners, `inner` the untouched radius (0..1 of
// the half diagonal).
void vignette(canvas& c, float strength, float inner, color towards);
