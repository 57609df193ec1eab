#include "panorama_dunes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "panorama_geometry.h"
#include "plants.h"
#include "raster/noise.h"
#include "raster/rng.h"
#include "sea_shore.h"

namespace {

const float two_pi = 6.2831853f;
const float deg = 3.14159265f / 180.0f;

// Heading (clockwise, radians) of a strip column: the strip is one full turn.
float heading_of(float x) { return two_pi * x / strip_w; }

struct world_point_type {
    float x, y;
};

world_point_type along_ray(float heading, float t) { return {std::sin(heading) * t, std::cos(heading) * t}; }

// Heading in degrees, counted on from the start of the turn so the low dunes along the shore
// (just past north) sit beside the big ones inland.
float turned(float heading)
{
    const float h = heading / deg;
    return h < 120.0f ? h + 360.0f : h;
}

// Where the dunes begin, by heading: far behind the beach on the seaward side, close by on the
// side of the path inland, and a long low line of them along the shore beyond the far beach.
float dune_start(float heading)
{
    const float h = turned(heading);
    const point_type starts[] = {{160, 170}, {180, 90}, {200, 40}, {220, 30},  {240, 15}, {252, 12},
                                 {262, 12},  {350, 60}, {370, 70}, {390, 110}, {405, 160}};
    return curve_at(starts, 11, h);
}

float dune_sector(float heading)
{
    const float h = turned(heading);
    const float inland = smoothstep(158.0f, 176.0f, h) * (1.0f - smoothstep(246.0f, 262.0f, h));
    const float shore = smoothstep(348.0f, 362.0f, h) * (1.0f - smoothstep(385.0f, 405.0f, h));
    return std::max(inland, shore * 0.55f);
}

// Terrain height in metres above the beach at a ground point.
float dune_height(world_point_type p)
{
    const float r = std::sqrt(p.x * p.x + p.y * p.y);
    float heading = std::atan2(p.x, p.y);
    if (heading < 0)
        heading += two_pi;
    const float sector = dune_sector(heading);
    if (sector <= 0)
        return 0;
    const float start = dune_start(heading);
    const float rise = smoothstep(start - 2.0f, start + 14.0f, r) * sector;
    if (rise <= 0)
        return 0;
    // Ridges across the wind from the sea, crooked by noise: long gentle backs, steep lee faces.
    const float wx = 0.55f, wy = -0.83f;
    const float s = (p.x * wx + p.y * wy) / 26.0f + (fbm(p.x / 40.0f, p.y / 40.0f, 501u, 4) - 0.5f) * 1.6f;
    const float f = s - std::floor(s);
    const float profile = f < 0.72f ? smoothstep(0.0f, 0.72f, f) : 1.0f - smoothstep(0.72f, 1.0f, f);
    // Lower close to the standpoint, so the near dune does not wall in the view.
    const float amp = (3.0f + 6.5f * fbm(p.x / 70.0f + 3.0f, p.y / 70.0f, 502u, 3)) *
                      (0.3f + 0.7f * smoothstep(12.0f, 60.0f, r));
    const float lumps = (fbm(p.x / 9.0f, p.y / 9.0f, 503u, 4) - 0.5f) * 1.6f;
    return std::max(0.0f, rise * (amp * (0.35f + 0.65f * profile) + lumps * 0.6f + 1.0f));
}

// The low sun, as a direction in the world.
struct sun_type {
    float x, y, z;
};

sun_type sun_direction(const sky_type& sky)
{
    const float h = heading_of(sky.sun_x);
    const float e = (beach_view.horizon - sky.sun_y) / beach_view.focal;
    return {std::sin(h) * std::cos(e), std::cos(h) * std::cos(e), std::sin(e)};
}

color dune_shade(world_point_type p, float t, const sun_type& sun, const sky_type& sky, float column)
{
    const float e = 0.25f;
    const float hx = (dune_height({p.x + e, p.y}) - dune_height({p.x - e, p.y})) / (2 * e);
    const float hy = (dune_height({p.x, p.y + e}) - dune_height({p.x, p.y - e})) / (2 * e);
    const float len = std::sqrt(hx * hx + hy * hy + 1.0f);
    const float ndotl = (-hx * sun.x - hy * sun.y + sun.z) / len;
    // Low sun: faces towards it glow, faces away take the blue of the sky.
    const float direct = smoothstep(0.0f, 0.55f, ndotl);
    const float fp = t / beach_view.focal;
    const float ripple_amp = 1.0f - smoothstep(0.04f, 0.1f, fp);
    const float ripple = std::sin((p.x * 0.83f + p.y * 0.55f) / 0.11f + fbm(p.x / 3.0f, p.y / 3.0f, 504u, 3) * 10.0f);
    const float l = clamp01(direct + ripple * 0.05f * ripple_amp);
    color c = l < 0.5f ? mix(rgb(138, 124, 150), rgb(214, 178, 150), l * 2)
                       : mix(rgb(214, 178, 150), rgb(252, 218, 160), l * 2 - 1);
    const float tone = fbm(p.x / 12.0f, p.y / 12.0f, 505u, 3);
    c = scaled(c, 0.93f + tone * 0.12f);
    // Distance haze.
    c = mix(c, sky_gradient(sky, column, beach_view.horizon - 15.0f), smoothstep(40.0f, 260.0f, t) * 0.5f);
    return opaque(c);
}

// Marches one column from near to far; calls paint(y0, y1_exclusive_top, …) for every span of
// rows that a terrain sample covers. Returns nothing; the caller keeps the painting.
template <class Span>
void march_column(float column, float t_max, Span span)
{
    const float heading = heading_of(column);
    if (dune_sector(heading) <= 0)
        return;
    float lowest = static_cast<float>(view_h);  // rows below this are already drawn (nearer ground)
    for (float t = 2.0f; t < t_max; t += std::max(0.05f, t * 0.012f)) {
        const world_point_type p = along_ray(heading, t);
        const float h = dune_height(p);
        const float y = beach_view.horizon + (beach_view.eye - h) * beach_view.focal / t;
        if (y < lowest) {
            span(p, t, h, y, lowest);
            lowest = y;
        }
    }
}

struct tuft_type {
    float x, y, size, t;
};

}  // namespace

void paint_dunes(canvas& strip, const sky_type& sky)
{
    const sun_type sun = sun_direction(sky);
    std::vector<int> columns;
    for (int px = static_cast<int>(strip_w * 156.0f / 360.0f); px <= static_cast<int>(strip_w * 264.0f / 360.0f); ++px)
        columns.push_back(px);
    for (int px = static_cast<int>(strip_w * 346.0f / 360.0f); px < strip_w; ++px)
        columns.push_back(px);
    for (int px = 0; px <= static_cast<int>(strip_w * 47.0f / 360.0f); ++px)
        columns.push_back(px);
    for (int px : columns) {
        const float column = px + 0.5f;
        march_column(column, 400.0f, [&](world_point_type p, float t, float h, float y, float lowest) {
            // Where the sand only starts to rise it melts into the beach already painted.
            const float a = smoothstep(0.05f, 0.6f, h);
            if (a <= 0)
                return;
            const color c = dune_shade(p, t, sun, sky, column);
            const int top = static_cast<int>(std::floor(y));
            const int bottom = static_cast<int>(std::ceil(lowest)) - 1;
            for (int py = std::max(top, 0); py <= std::min(bottom, view_h - 1); ++py) {
                // Partial cover of the rows cut by the edges of the span.
                const float cover = clamp01(std::min(static_cast<float>(py) + 1.0f, lowest) -
                                            std::max(static_cast<float>(py), y));
                blend_pixel(strip, px, py, c, cover * a);
            }
        });
    }

    // Marram grass: seeded on the ground, kept where the tuft's root is not hidden by a nearer dune.
    rng r(510u);
    std::vector<tuft_type> tufts;
    for (int i = 0; i < 3400; ++i) {
        const bool shore = i % 4 == 3;
        const float heading = (shore ? std::fmod(r.range(352.0f, 400.0f), 360.0f) : r.range(172.0f, 260.0f)) * deg;
        const float t = shore ? r.range(55.0f, 160.0f) : 8.0f + 100.0f * r.unit() * r.unit();
        const world_point_type p = along_ray(heading, t);
        const float h = dune_height(p);
        if (h < 0.5f || fbm(p.x / 10.0f, p.y / 10.0f, 511u, 3) < 0.52f)
            continue;
        const float column = heading / two_pi * strip_w;
        const float y = beach_view.horizon + (beach_view.eye - h) * beach_view.focal / t;
        bool hidden = false;
        march_column(column, t - 0.5f, [&](world_point_type, float, float, float yy, float) {
            if (yy < y - 1.0f)
                hidden = true;
        });
        if (!hidden && y < view_h)
            tufts.push_back({column, y, r.range(0.45f, 0.8f) * beach_view.focal / t, t});
    }
    std::sort(tufts.begin(), tufts.end(), [](const tuft_type& a, const tuft_type& b) { return a.t > b.t; });
    for (size_t i = 0; i < tufts.size(); ++i)
        paint_grass_tuft(strip, tufts[i].x, tufts[i].y + 1.0f, std::max(tufts[i].size, 3.0f), 0.85f,
                         520u + static_cast<uint32_t>(i));
}
