/*
 * Renders the title at twice its final size and builds the picture in layers from the letters'
 * shape. The distance to the letters gives the glow and the dark rim, and the letters' own alpha
 * then lays the gold over them. Sparkles go on last, before the whole is reduced. Sizes multiplied
 * by scale are therefore meant in final pixels.
 */
#include "reward_title.h"

#include <cmath>
#include <string>
#include <vector>

#include "paint_helpers.h"
#include "raster/filters.h"
#include "raster/shapes.h"
#include "raster/text.h"

namespace {

constexpr int scale = 2;
// At 22 final pixels from the letters the glow is down to an alpha of about 0.025, so its cut at
// the canvas edge hardly shows.
constexpr int pad = 22 * scale;  // room for the glow
const char* const title = "Mancala Magic";

void sparkle(canvas& c, float x, float y, float size)
{
    // The smaller of two thin diamonds, one upright and one lying, makes a four-pointed star whose
    // arms reach size and are 0.13 of that wide at the centre.
    fill_sdf(
        c,
        [=](float px, float py) {
            const float ax = std::abs(px - x), ay = std::abs(py - y);
            return std::min(ax / (size * 0.13f) + ay / size - 1, ax / size + ay / (size * 0.13f) - 1) * size * 0.25f;
        },
        rgb(255, 250, 226), static_cast<int>(x - size - 2), static_cast<int>(y - size - 2),
        static_cast<int>(x + size + 2), static_cast<int>(y + size + 2));
    fill_sdf_soft(
        c, [=](float px, float py) { return sd_circle(px, py, x, y, size * 0.2f); }, rgb(255, 230, 150, 0.6f),
        size * 0.5f, static_cast<int>(x - size), static_cast<int>(y - size), static_cast<int>(x + size),
        static_cast<int>(y + size));
}

}  // namespace

canvas paint_reward_title()
{
    // Size the words to about 380 pixels wide.
    int px = 60 * scale;
    const int want = 340 * scale;
    const text_extent e = measure_text(typeface::tahoma_bold, px, title);
    // Scales the trial size by the measured width: if 120 px gave a width of 1000, 120 * 680 /
    // 1000 gives 81, rounded down. The max avoids dividing by zero.
    px = px * want / std::max(1, e.w);
    const canvas words = slanted(text_canvas(typeface::tahoma_bold, px, title, rgb(255, 255, 255)), 0.21f);

    canvas shape = padded(words, pad);
    const std::vector<float> outside = distance_to_shape(shape, 0.5f);
    canvas out = make_canvas(shape.w, shape.h);
    // Glow and a dark amber outline behind the letters.
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            // Back to final pixels, the unit of the glow and rim widths below.
            const float d = outside[static_cast<size_t>(y) * out.w + x] / scale;
            const float glow = 0.75f * std::exp(-d / 6.5f);
            color c = with_alpha(rgb(255, 190, 70), glow);
            // Full up to 1.4 pixels from the letters, gone at 2.4.
            const float rim = 1 - smoothstep(1.4f, 2.4f, d);
            c = over(c, rgb(96, 48, 8, rim));
            set_pixel(out, x, y, c);
        }
    // The letters in gold: pale at the top, deep amber below, with a bright band.
    const float top = static_cast<float>(pad), height = static_cast<float>(words.h);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            const float a = shape.px[static_cast<size_t>(y) * out.w + x].a;
            if (a <= 0)
                continue;
            // Runs from 0 at 18% of the text height to 1 at 84%; with a height of 100, row 51
            // below the top gives 0.5.
            const float t = clamp01((y - top - height * 0.18f) / (height * 0.66f));
            color gold = mix(rgb(255, 246, 196), rgb(246, 192, 72), smoothstep(0.0f, 0.45f, t));
            gold = mix(gold, rgb(178, 104, 18), smoothstep(0.5f, 1.0f, t));
            gold = add_light(gold, rgbf(1, 1, 0.9f), 0.35f * std::exp(-std::pow((t - 0.42f) / 0.05f, 2.0f)));
            // The letter's alpha weights the gold, so soft edges blend into the rim already there.
            set_pixel(out, x, y, over(pixel_at(out, x, y), with_alpha(gold, a)));
        }
    // Sparkles round the words.
    const float w = static_cast<float>(out.w), h = static_cast<float>(out.h);
    sparkle(out, w * 0.08f, h * 0.28f, 13 * scale);
    sparkle(out, w * 0.47f, h * 0.16f, 8 * scale);
    sparkle(out, w * 0.93f, h * 0.30f, 11 * scale);
    sparkle(out, w * 0.70f, h * 0.86f, 7 * scale);
    sparkle(out, w * 0.22f, h * 0.88f, 6 * scale);
    return resize(out, out.w / scale, out.h / scale);
}
