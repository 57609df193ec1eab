#include "meadow.h"

#include <algorithm>
#include <cmath>

#include "raster/noise.h"

color meadow_ground(const ground_view_type& view, const ground_frame_type& frame, float x, float y, uint32_t seed)
{
    const float z = ground_depth(view, y);
    const ground_point_type g = ground_point(frame, x, z);
    const float fp = std::max(z / view.focal, ground_row_metres(view, z));
    const float broad = filtered_fbm(g.u / 7.0f, g.v / 7.0f, seed + 2u, 4, fp / 7.0f);
    const float patch = filtered_fbm(g.u / 1.6f, g.v / 1.6f, seed, 4, fp / 1.6f);
    // Blades: thin upright strokes on the screen, wider close by. A few fixed stroke sizes are
    // blended by distance, so every size stays a coherent texture from row to row.
    const float want = std::clamp(0.02f * view.focal / z, 1.2f, 4.0f);
    const float level = std::log(want / 1.2f) / std::log(1.5f);
    const int k = std::min(static_cast<int>(level), 2);
    const float between = clamp01(level - static_cast<float>(k));
    auto strokes = [&](int i, uint32_t s) {
        const float size = 1.2f * std::pow(1.5f, static_cast<float>(i));
        return fbm(x / size, y / (size * 4.0f), s + static_cast<uint32_t>(i) * 7u, 2);
    };
    const float blades = mixf(strokes(k, seed + 1u), strokes(k + 1, seed + 1u), between);
    const float blades2 = mixf(strokes(k, seed + 3u), strokes(k + 1, seed + 3u), between);
    static const color stops[] = {rgb(46, 70, 36), rgb(84, 112, 48), rgb(130, 144, 62), rgb(184, 176, 96),
                                  rgb(226, 208, 138)};
    // Close at our feet the grass is out of focus: softer, so the picture stays quiet there.
    const float focus = 0.25f + 0.75f * smoothstep(3.0f, 9.0f, z);
    const float t = clamp01(0.2f + broad * 0.22f + patch * 0.2f * focus +
                            ((blades - 0.5f) * 0.9f + (blades2 - 0.5f) * 0.35f) * focus);
    color c = ramp(stops, 5, t);
    const float near = smoothstep(0.0f, 0.5f, (y - view.horizon) / (768.0f - view.horizon));
    const float flower = smoothstep(0.975f, 0.995f,
                                    grain(static_cast<int>(x / 3), static_cast<int>(y / 2), seed + 5u)) *
                         smoothstep(0.45f, 0.65f, patch) * (0.3f + 0.7f * near);
    const color petal = grain(static_cast<int>(x / 3) + 1, static_cast<int>(y / 2), seed + 6u) < 0.5f
                            ? rgb(252, 240, 200)
                            : rgb(246, 196, 90);
    c = mix(c, petal, flower * 0.85f);
    // Warm evening light on the grass, fading into the air far off.
    c = tinted(c, rgb(255, 240, 220));
    return opaque(mix(c, rgb(206, 190, 150), (1.0f - smoothstep(0.0f, 0.12f, (y - view.horizon) / 400.0f)) * 0.3f));
}
