/*
 * Builds bevelled gold lettering from plain rendered text. golden_word works at twice the final
 * size: it turns the glyphs' coverage into distance fields, layers extrusion, outline and lit gold
 * face from them pixel by pixel, and shrinks the result. The sparkles are added to that shrunken
 * art, so their positions and sizes are in final pixels. They must go in before the picture is
 * finished and saved.
 */
#include "title.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "finish.h"
#include "paint.h"
#include "raster/filters.h"
#include "raster/noise.h"
#include "raster/text.h"

namespace {

constexpr int ss = 2;
constexpr int letter_px = 100;
constexpr float condense = 0.9f;   // both words must fit the screen from x = 551
constexpr float outline_w = 5.0f;  // picture pixels
constexpr float bevel_w = 7.0f;
constexpr int depth = 5;  // the dark extrusion down and right
// Picture pixels on each side of the letters. It has to hold outline_w plus depth, 5 + 5 = 10, or
// the extrusion is cut off at the right and the foot.
constexpr int margin = 10;

const color outline_brown = rgb(92, 44, 20);
const color extrusion_brown = rgb(48, 22, 16);

// Reads a w by h field. Coordinates outside it give the nearest border value, which the bevel and
// extrusion rely on when they look past the picture's edge.
float at(const std::vector<float>& f, int w, int h, int x, int y)
{
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    return f[static_cast<size_t>(y) * w + x];
}

// Warm gold: pale at the top of the letters, deep amber at the foot, a bright band across.
color gold_at(float t, float x, float y)
{
    // Both halves meet in the same middle gold at t = 0.45, so no step shows there.
    color c = t < 0.45f ? mix(rgb(255, 242, 176), rgb(246, 190, 64), t / 0.45f)
                        : mix(rgb(246, 190, 64), rgb(178, 96, 26), (t - 0.45f) / 0.55f);
    const float band = std::exp(-std::pow((t - 0.34f) / 0.07f, 2.0f)) * 0.18f;
    const float streak = (fbm(x * 0.004f, y * 0.05f, 77, 3) - 0.5f) * 0.12f;
    return {clamp01(c.r * (1 + streak) + band), clamp01(c.g * (1 + streak) + band),
            clamp01(c.b * (1 + streak) + band * 0.7f), 1};
}

float twinkle(float u, float v, float r)
{
    const float du = std::abs(u), dv = std::abs(v);
    // Two thin rhombi, one lying and one standing, each 0.18 as wide as it is long; the smaller
    // value joins them into a four-pointed star. At u = r, v = 0 the result is 0, so the tips lie
    // exactly r from the centre.
    const float a = du / r + dv / (r * 0.18f), b = du / (r * 0.18f) + dv / r;
    return (std::min(a, b) - 1.0f) * r * 0.16f;
}

void add_sparkle(canvas& c, float x, float y, float r)
{
    const place_type p{1, 0, 0};
    paint_soft(
        c, p, [=](float u, float v) { return std::hypot(u - x, v - y) - r * 0.18f; }, rgb(255, 250, 220, 0.9f),
        r * 0.25f, around(x, y, r));
    paint_flat(
        c, p, [=](float u, float v) { return twinkle(u - x, v - y, r); }, rgb(255, 252, 236), around(x, y, r + 1));
}

struct word_type {
    canvas art;
    int glyph_x = 0, glyph_y = 0;  // where the letters' box starts in the picture
};

word_type golden_word(const char* text)
{
    canvas glyphs = text_canvas(typeface::tahoma_bold, letter_px * ss, text, rgb(255, 255, 255));
    glyphs = resize(glyphs, static_cast<int>(glyphs.w * condense), glyphs.h);
    // The constants are picture pixels, so each is multiplied by ss while working at the large
    // size.
    const int pad = margin * ss;
    glyphs = padded(glyphs, pad);
    const int w = glyphs.w, h = glyphs.h;

    // The glyphs' coverage inverted. Its distance field d_in grows inwards from the letter's edge,
    // while d_out grows outwards; together they tell how far a pixel lies on either side.
    canvas outside = make_canvas(w, h);
    for (size_t i = 0; i < outside.px.size(); ++i) {
        const float a = 1.0f - glyphs.px[i].a;
        outside.px[i] = {a, a, a, a};
    }
    const std::vector<float> d_out = distance_to_shape(glyphs, 0.5f);
    const std::vector<float> d_in = distance_to_shape(outside, 0.5f);

    // Letter top and foot, for the gold gradient.
    int top = h, foot = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (glyphs.px[static_cast<size_t>(y) * w + x].a > 0.5f) {
                top = std::min(top, y);
                foot = std::max(foot, y);
            }
    // Keeps the gradient's divisor at 1 or more. With no letter pixel found, top = h and foot = 0,
    // it is still h + 1 - h = 1.
    const float cap_top = top, cap_foot = std::max(foot, top + 1);

    canvas art = make_canvas(w, h);
    const float ow = outline_w * ss, bw = bevel_w * ss;
    auto outline_cover = [&](int x, int y) {
        // Full within ow of the letters, then falling to 0 over one pixel: with ow = 10, a
        // distance of 9.5 gives 1, 10 gives 0.5 and 10.5 gives 0. Adding d_in keeps it full inside
        // the letters.
        return clamp01(ow + 0.5f - at(d_out, w, h, x, y) + at(d_in, w, h, x, y));
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float shade = 0;
            // Sweeps the outline down and right by looking back up and left. The maximum, not a
            // sum, keeps partly covered edges from adding up.
            for (int k = 1; k <= depth * ss; ++k)
                shade = std::max(shade, outline_cover(x - k, y - k));
            if (shade > 0)
                blend_pixel(art, x, y, extrusion_brown, shade);
            const float edge = outline_cover(x, y);
            if (edge > 0) {
                const float t = clamp01((y - cap_top) / (cap_foot - cap_top));
                blend_pixel(art, x, y, mix(outline_brown, rgb(60, 26, 14), t), edge);
            }
            const float inside = at(d_in, w, h, x, y);
            // The gold starts half a picture pixel inside the letter, so the outline painted just
            // before shows at the rim.
            const float face = clamp01(inside - 0.5f * ss + 0.5f);
            if (face <= 0)
                continue;
            // A bevelled rim: the height rises over bevel_w from the letter's edge.
            auto height = [&](int xx, int yy) { return std::min(at(d_in, w, h, xx, yy), bw) / bw; };
            const float gx = height(x + 1, y) - height(x - 1, y), gy = height(x, y + 1) - height(x, y - 1);
            // On a straight edge the height changes by 2/14 across the two pixels compared; times
            // 7 that is 1, a slope of 45 degrees. Past bevel_w the height is constant and the face
            // is flat.
            const float slope = 0.5f * ss * bw / 2;
            float nx = -gx * slope, ny = -gy * slope, nz = 1;
            const float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
            nx /= nl;
            ny /= nl;
            nz /= nl;
            // Light from the upper left and front. A flat face gets 0.53, a straight left edge
            // about 0.8, and the eighth power below turns only the brightest rims into highlights.
            const float light = nx * -0.6f + ny * -0.6f + nz * 0.53f;
            const float t = clamp01((y - cap_top) / (cap_foot - cap_top));
            color g = gold_at(t, static_cast<float>(x), static_cast<float>(y));
            const float k = 0.55f + 0.62f * clamp01(light);
            g = {clamp01(g.r * k + std::pow(clamp01(light), 8.0f) * 0.5f),
                 clamp01(g.g * k + std::pow(clamp01(light), 8.0f) * 0.45f),
                 clamp01(g.b * k + std::pow(clamp01(light), 8.0f) * 0.3f), 1};
            blend_pixel(art, x, y, g, face);
        }
    word_type out;
    out.art = reduced(art, ss);
    out.glyph_x = margin;
    out.glyph_y = margin;
    return out;
}

// Topmost letter pixel in column range [x0, x1), for placing sparkles on the letters.
int letter_top(const canvas& c, int x0, int x1)
{
    // The outline counts as well, as it is opaque in the finished art, so callers step down a few
    // pixels from the row returned. With nothing found they get the middle row.
    for (int y = 0; y < c.h; ++y)
        for (int x = x0; x < x1 && x < c.w; ++x)
            if (pixel_at(c, x, y).a > 0.9f)
                return y;
    return c.h / 2;
}

}  // namespace

void write_title_pictures(const std::filesystem::path& out)
{
    word_type lumivex = golden_word("Lumivex");
    // The sparkles sit on the dot of the i and on the shoulder of the L.
    const text_extent lum = measure_text(typeface::tahoma_bold, letter_px, "Lum");
    const text_extent lumi = measure_text(typeface::tahoma_bold, letter_px, "Lumi");
    // The widths of "Lum" and "Lumi" end at the left and right side of the i, so their mean is its
    // middle. Widths of 200 and 230 would give 215 * 0.9 = 193, plus the margin of 10.
    const int i_mid = lumivex.glyph_x + static_cast<int>((lum.w + lumi.w) / 2.0f * condense);
    add_sparkle(lumivex.art, static_cast<float>(i_mid),
                static_cast<float>(letter_top(lumivex.art, i_mid - 3, i_mid + 3) + 8), 16);
    add_sparkle(lumivex.art, lumivex.glyph_x + 14.0f,
                letter_top(lumivex.art, lumivex.glyph_x + 8, lumivex.glyph_x + 20) + 4.0f, 12);
    harden(lumivex.art, backdrop_dusk);
    save_masked(lumivex.art, out / "images/title/lumivex.png");

    word_type harrowen = golden_word("Harrowen");
    const int last = harrowen.art.w - margin - 30;
    add_sparkle(harrowen.art, static_cast<float>(last), letter_top(harrowen.art, last - 4, last + 4) + 6.0f, 13);
    save_soft(harrowen.art, out / "images/title/harrowen.png");
}
