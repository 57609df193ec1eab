#include "sea_shore.h"

#include <algorithm>
#include <cmath>

#include "raster/noise.h"

namespace {

float horizontal_to_sun(const sky_type& sky, float x)
{
    const float dx = x - sky.sun_x;
    return sky.period > 0 ? std::remainder(dx, sky.period) : dx;
}

struct breaker_type {
    float at, strength;  // metres from the waterline, 0..1
};
const breaker_type breakers[] = {{3.4f, 1.0f}, {8.5f, 0.62f}, {15.0f, 0.34f}, {24.0f, 0.18f}};

// How much a point of the sea lies on the dark face of a wave about to break (before it) and
// in the white of the wave that has broken (on its crest and behind it).
void surf_at(ground_point_type g, float from_shore, float fp, uint32_t seed, float& face, float& foam)
{
    face = 0.0f;
    foam = 0.0f;
    if (from_shore > 32.0f)
        return;
    // Along the breakers: the ground point's direction across the line to the shore.
    const float along = g.u * 0.3f + g.v;
    const float lace = filtered_fbm(along / 0.8f, from_shore / 0.3f, seed + 22u, 4, fp);
    for (const breaker_type& b : breakers) {
        const float wobble = (fbm(along / 6.0f, b.at, seed + 21u, 3) - 0.5f) * b.at * 0.5f;
        const float d = from_shore - (b.at + wobble);  // > 0 seawards of the crest
        const float crest = std::exp(-(d * d) / (0.18f * b.at + 0.1f)) * smoothstep(0.35f, 0.6f, lace);
        const float trail = (d < 0 ? std::exp(d / (0.35f * b.at)) : 0.0f) * smoothstep(0.5f, 0.75f, lace) * 0.6f;
        const float break_up = smoothstep(0.3f, 0.55f, fbm(along / 3.0f, b.at * 3.0f, seed + 24u, 3));
        foam = std::max(foam, clamp01(crest + trail) * b.strength * break_up);
        if (d > 0)
            face = std::max(face, std::exp(-d / (0.4f * b.at)) * b.strength * break_up);
    }
    const float edge_lace = smoothstep(0.35f, 0.6f, filtered_fbm(along / 0.5f, from_shore / 0.2f, seed + 23u, 3, fp));
    foam = std::max(foam, (1.0f - smoothstep(0.15f, 0.9f, from_shore)) * edge_lace);
}

}  // namespace

// Small hummocks of the sand and its wind ripples, as a height in metres.
float sand_bumps(ground_point_type g, float ripple_keep, uint32_t seed)
{
    const float hummock = fbm(g.u / 2.6f, g.v / 2.6f, seed + 11u, 3) * 0.22f;
    const float bend = fbm(g.u / 2.0f, g.v / 2.0f, seed + 1u, 2) * 6.0f;
    const float ripple = std::sin(g.u / 0.11f + g.v / 0.5f + bend) * 0.006f * ripple_keep;
    return hummock + ripple;
}

color dry_sand(const ground_view_type& view, const ground_frame_type& frame, float x, float y, float light,
               uint32_t seed)
{
    const float z = ground_depth(view, y);
    const ground_point_type g = ground_point(frame, x, z);
    const float fp = std::max(z / view.focal, ground_row_metres(view, z));
    const float big = filtered_fbm(g.u / 5.0f, g.v / 5.0f, seed, 5, fp / 5.0f);
    // Relief under a low light from the left: how the bumps slope towards this column's left.
    const float ripple_keep = 1.0f - smoothstep(0.02f, 0.05f, fp);
    const float e = std::max(0.04f, fp * 0.7f);
    const ground_point_type right = ground_point(frame, x + 1.0f, z), ahead = ground_point(frame, x, z + 1.0f);
    const float rx = (right.u - g.u), ry = (right.v - g.v), rl = std::sqrt(rx * rx + ry * ry) + 1e-6f;
    const float ax = (ahead.u - g.u), ay = (ahead.v - g.v);
    const float h0 = sand_bumps(g, ripple_keep, seed);
    const float s_right = (sand_bumps({g.u + rx / rl * e, g.v + ry / rl * e}, ripple_keep, seed) - h0) / e;
    const float s_ahead = (sand_bumps({g.u + ax * e, g.v + ay * e}, ripple_keep, seed) - h0) / e;
    const float relief = clamp01(0.55f + s_right * 2.2f + s_ahead * 0.8f);
    const float near = smoothstep(420.0f, 760.0f, y);
    const float gr = (grain(static_cast<int>(x), static_cast<int>(y), seed) - 0.5f) * (0.03f + 0.05f * near);
    color c = mix(rgb(206, 168, 124), rgb(244, 214, 164), clamp01(0.25f + 0.75f * light));
    c = mix(mix(c, rgb(190, 160, 150), 0.35f), lighter(c, 0.08f), relief);
    c = scaled(c, 1.0f + (big - 0.5f) * 0.12f + gr);
    // Distance takes on the evening haze.
    c = mix(c, rgb(236, 196, 170), smoothstep(30.0f, 120.0f, z) * 0.35f);
    return opaque(c);
}

color sea_color(const sky_type& sky, const ground_view_type& view, const ground_frame_type& frame, float x, float y,
                float shore_y, uint32_t seed)
{
    const float yy = std::max(y - view.horizon, 0.3f);
    const float z = ground_depth(view, view.horizon + yy);
    const float zs = ground_depth(view, std::max(shore_y, view.horizon + 0.5f));
    const float from_shore = std::max(z - zs, 0.0f);
    const ground_point_type g = ground_point(frame, x, z);
    const float fp = std::max(z / view.focal, ground_row_metres(view, z));

    // The swell comes in from the open sea: crests run along v, across u.
    const float swell = filtered_fbm(g.u / 1.5f, g.v / 8.0f, seed, 5, fp / 1.5f);
    const float chop = filtered_fbm(g.u / 0.5f, g.v / 1.7f, seed + 3u, 4, fp / 0.5f);
    const float h = swell * 0.65f + chop * 0.35f;

    const float near = smoothstep(0.0f, 140.0f, yy);
    // Far off the water takes the evening colour of the sky; close by it is clear turquoise.
    const color far_water = mix(rgb(92, 118, 160), rgb(140, 140, 172), std::exp(-yy / 12.0f));
    const color deep = mix(far_water, rgb(26, 128, 150), near);
    const color reflected = sky_gradient(sky, x, view.horizon - 4.0f - yy * 0.4f);
    // Seen from high up the waves look small and the sea calm.
    const float calm = std::clamp(1.6f / view.eye, 0.3f, 1.0f);
    const float r = 0.5f * std::exp(-yy / 9.0f) + 0.1f + (h - 0.5f) * (0.5f + 0.35f * near) * calm;
    color c = mix(deep, reflected, clamp01(r));
    // Long light and dark strokes of the swell.
    c = scaled(c, 1.0f + (swell - 0.5f) * 0.35f * calm);

    // Shallows over the sand: lighter and greener towards the waterline.
    const float shallow = 1.0f - smoothstep(0.0f, 10.0f, from_shore);
    c = mix(c, rgb(86, 196, 186), shallow * 0.72f);
    c = mix(c, rgb(176, 204, 178), (1.0f - smoothstep(0.0f, 1.6f, from_shore)) * 0.45f);

    // The sun's glitter path.
    const float dx = horizontal_to_sun(sky, x);
    const float width = 22.0f + yy * 0.55f;
    const float path = std::exp(-(dx * dx) / (width * width)) * smoothstep(0.0f, 6.0f, yy) * sky.sun_visible;
    if (path > 0.002f) {
        // A column of warm light broken into glints by the waves.
        const float spark = filtered_fbm(g.u / 0.5f, g.v / 1.6f, seed + 7u, 4, fp / 0.5f);
        const float s = smoothstep(0.5f, 0.66f, spark);
        c = mix(c, rgb(255, 232, 176), clamp01(path * (0.3f + 0.9f * s) * (0.55f + 0.45f * (1.0f - near))));
    }

    float face = 0, foam = 0;
    surf_at(g, from_shore, fp / 0.3f, seed, face, foam);
    c = mix(c, rgb(18, 104, 124), face * 0.45f);
    if (foam > 0.0f) {
        const color lit = mix(rgb(226, 230, 232), rgb(255, 248, 236), clamp01(h * 1.4f - 0.1f));
        c = mix(c, lit, foam * 0.94f);
    }
    return opaque(c);
}

color beach_color(const sky_type& sky, const ground_view_type& view, const ground_frame_type& frame, float x, float y,
                  float shore_y, uint32_t seed)
{
    const float z = ground_depth(view, y);
    const float zs = ground_depth(view, std::max(shore_y, view.horizon + 0.5f));
    const float back = std::max(zs - z, 0.0f);  // metres from the waterline towards us
    const ground_point_type g = ground_point(frame, x, z);
    const float fp = std::max(z / view.focal, ground_row_metres(view, z));
    const float edge_noise = fbm(g.u / 2.0f, g.v / 2.0f, seed + 31u, 3) - 0.5f;

    color c = dry_sand(view, frame, x, y, 0.85f, seed + 40u);
    const float wet = 1.0f - smoothstep(0.7f, 2.4f, back + edge_noise * 1.5f);
    const color wet_sand = mix(rgb(164, 134, 102), sky_gradient(sky, x, view.horizon - 30.0f), 0.22f);
    c = mix(c, wet_sand, wet * 0.85f);
    // The thin sheet of the last wave, with a lace edge where it stops.
    const float reach = 1.1f + edge_noise * 1.6f;
    const float film = 1.0f - smoothstep(reach - 0.35f, reach, back);
    c = mix(c, mix(rgb(140, 200, 190), sky_gradient(sky, x, view.horizon - 20.0f), 0.3f), film * 0.55f);
    const float lace = smoothstep(0.4f, 0.62f, filtered_fbm(g.u / 0.25f, g.v / 0.25f, seed + 33u, 3, fp / 0.25f));
    const float rim = std::exp(-std::abs(back - reach) / 0.12f) * lace;
    c = mix(c, rgb(246, 242, 232), clamp01(rim) * 0.8f);
    // The high-tide line: a ragged band of dried weed and broken shell further up the beach.
    const float tide = 3.4f + edge_noise * 1.2f;
    const float bits = smoothstep(0.56f, 0.7f, filtered_fbm(g.u / 0.12f, g.v / 0.12f, seed + 34u, 3, fp / 0.12f));
    const float line = std::exp(-std::pow((back - tide) / 0.22f, 2.0f)) * bits;
    c = mix(c, rgb(112, 94, 66), clamp01(line) * 0.5f);
    return opaque(c);
}
