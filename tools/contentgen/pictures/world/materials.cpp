#include "materials.h"

#include <cmath>

#include "paint_kit.h"
#include "raster/noise.h"

namespace {

// Evening light: warm where it falls, a cool blue in the shade.
color lit_by_evening(color c, float light)
{
    const color shade = rgb(112, 118, 150);
    const color sun = rgb(255, 238, 214);
    return opaque(tinted(c, mix(shade, sun, clamp01(light))));
}

}  // namespace

color stone_color(float x, float y, float scale, float light, uint32_t seed)
{
    const float u = x / scale, v = y / scale;
    const float body = warped_fbm(u, v, seed, 0.8f, 5);
    color c = mix(rgb(104, 100, 98), rgb(184, 176, 164), body);
    // Cracks: the sharp crests of ridged noise, darkened, with a lit lip on their upper side.
    const float crack = smoothstep(0.82f, 0.95f, ridged(u * 0.7f + 11.0f, v * 0.7f, seed + 5u, 4));
    const float lip = smoothstep(0.82f, 0.95f, ridged(u * 0.7f + 11.0f, v * 0.7f - 0.04f, seed + 5u, 4));
    c = mix(c, rgb(70, 68, 70), crack * 0.75f);
    c = lighter(c, clamp01(lip - crack) * 0.25f);
    // Lichen in pale yellow and grey-green patches.
    const float lichen = smoothstep(0.64f, 0.72f, fbm(u * 1.3f + 40.0f, v * 1.3f, seed + 9u, 4));
    const float kind = fbm(u * 0.5f, v * 0.5f + 9.0f, seed + 10u, 2);
    c = mix(c, mix(rgb(186, 170, 96), rgb(140, 152, 120), kind), lichen * 0.5f);
    const float speck = grain(static_cast<int>(x), static_cast<int>(y), seed) - 0.5f;
    c = scaled(c, 1.0f + speck * 0.07f);
    // Stone shows its form strongly in the low light.
    return lit_by_evening(c, smoothstep(0.05f, 0.95f, light));
}

color foliage_color(float x, float y, float scale, float depth, uint32_t seed)
{
    const float u = x / scale, v = y / scale;
    const float n = fbm(u, v, seed, 4);
    // Sampled towards the light (up and to the left): clumps brighten on that side.
    const float toward = fbm(u - 0.22f, v - 0.26f, seed, 4);
    const float lit = clamp01(0.5f + (n - toward) * 5.0f);
    const float leaves = fbm(u * 4.0f, v * 4.0f, seed + 3u, 3);
    static const color stops[] = {rgb(14, 36, 28), rgb(28, 64, 40), rgb(54, 100, 52), rgb(104, 140, 62),
                                  rgb(186, 184, 92)};
    const float t = clamp01(lit * 0.62f + n * 0.3f + (leaves - 0.5f) * 0.35f - depth * 0.45f + 0.05f);
    return opaque(ramp(stops, 5, t));
}

color bark_color(float x, float y, float u, float scale, uint32_t seed)
{
    const float furrow = ridged(x / (scale * 0.22f), y / (scale * 2.4f), seed, 4);
    const float patch = fbm(x / scale, y / (scale * 1.5f), seed + 4u, 3);
    color c = mix(rgb(86, 68, 54), rgb(146, 122, 96), patch);
    c = mix(c, rgb(48, 38, 34), smoothstep(0.55f, 0.9f, furrow) * 0.7f);
    // Round trunk: lit on the left, a soft shadow on the right, a thin rim of sky on the edge.
    const float light = clamp01(0.72f - 0.55f * u - 0.25f * u * u);
    const float moss = smoothstep(0.55f, 0.75f, fbm(x / (scale * 0.8f), y / (scale * 0.8f), seed + 6u, 3)) *
                       smoothstep(-0.1f, 0.8f, u);
    c = mix(c, rgb(78, 104, 46), moss * 0.7f);
    return lit_by_evening(c, light);
}
