/*
 * Makes the mouse arrow, the compass rose and a plain white square, and saves the arrow and the
 * square as BMP. The arrow and the rose are painted four times too large, reduced, and only then
 * have their edges treated, since reducing makes new soft edge pixels. Both are built up in
 * layers: a dark, slightly larger shape goes down first and lighter fills on top leave it showing
 * as an outline.
 */
#include "pointers.h"

#include <cmath>
#include <vector>

#include "finish.h"
#include "paint.h"
#include "raster/io.h"

namespace {

constexpr int pointer_size = 32;
constexpr int rose_size = 48;
constexpr int probe_size = 3;
constexpr float pi = 3.14159265f;

// The classic arrow, its tip on the top-left pixel.
const std::vector<vec2> arrow_outline = {{0.6f, 0.6f},   {0.6f, 24.5f},  {6.4f, 19.2f}, {10.6f, 28.6f},
                                         {14.6f, 26.8f}, {10.5f, 17.8f}, {18.4f, 17.8f}};

canvas pointer()
{
    constexpr int ss = 4;
    canvas big = make_canvas(pointer_size * ss, pointer_size * ss);
    const place_type p{static_cast<float>(ss), 0, 0};
    const shape_fn shape = [](float u, float v) { return sd_polygon(u, v, arrow_outline); };
    // Subtracting 0.9 grows the outline and adding 0.6 below shrinks it, so a dark border 1.5
    // units wide remains around the light fill.
    paint_flat(big, p, [&](float u, float v) { return shape(u, v) - 0.9f; }, rgb(6, 6, 6), {0, 0, 20, 30});
    paint_flat(
        big, p, [&](float u, float v) { return shape(u, v) + 0.6f; },
        [](float u, float v) {
            // Shades along the diagonal, from light at the tip to full shade where u + v reaches
            // 34.
            const float t = clamp01((u + v) / 34.0f);
            return mix(rgb(255, 252, 240), rgb(214, 206, 190), t);
        },
        {0, 0, 20, 30});
    canvas c = reduced(big, ss);
    binary_alpha(c, rgb(90, 90, 90));
    // The hot spot itself must show, whatever the rounding did to the tip.
    set_pixel(c, 0, 0, rgb(6, 6, 6));
    return c;
}

// An eight-pointed compass rose: gold points to the quarters, turquoise between, a pearl centre.
canvas rose()
{
    constexpr int ss = 4;
    const float mid = rose_size / 2.0f;
    canvas big = make_canvas(rose_size * ss, rose_size * ss);
    const place_type p{static_cast<float>(ss), 0, 0};
    // The dark ring spans radii 12.4 to 15.6 and the gold one over it 13.2 to 14.8, leaving 0.8 of
    // dark on either side.
    paint_flat(
        big, p, [=](float u, float v) { return std::abs(std::hypot(u - mid, v - mid) - 14) - 1.6f; }, rgb(70, 40, 24),
        around(mid, mid, 17));
    paint_flat(
        big, p, [=](float u, float v) { return std::abs(std::hypot(u - mid, v - mid) - 14) - 0.8f; },
        rgb(236, 196, 110), around(mid, mid, 17));
    // The short turquoise points go first, so the long gold ones lie over them near the centre.
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 4; ++k) {
            // Pass 0 starts at 45 degrees and pass 1 at 0, and each then moves on by quarter
            // turns.
            const float a = (pass == 0 ? pi / 4 : 0) + k * pi / 2;
            // The long point must fit the picture: 22.5 plus the 0.9 outline is 23.4, just under
            // the 24 from centre to border.
            const float len = pass == 0 ? 15.0f : 22.5f, half = pass == 0 ? 4.2f : 5.2f;
            const vec2 tip{mid + len * std::cos(a), mid + len * std::sin(a)};
            const vec2 l{mid + half * std::cos(a + pi / 2), mid + half * std::sin(a + pi / 2)};
            const vec2 r{mid + half * std::cos(a - pi / 2), mid + half * std::sin(a - pi / 2)};
            const vec2 centre{mid, mid};
            const color lit = pass == 0 ? rgb(90, 200, 200) : rgb(252, 214, 110);
            const color shade = pass == 0 ? rgb(36, 120, 130) : rgb(196, 130, 40);
            // The point is split along its axis into a lit half and a shaded half, which makes it
            // look like a raised ridge.
            const std::vector<vec2> half_a = {centre, l, tip}, half_b = {centre, tip, r};
            paint_flat(
                big, p,
                [=](float u, float v) {
                    // The whole kite grown by 0.9, painted under both halves as their outline.
                    return sd_polygon(u, v, {l, tip, r, centre}) - 0.9f;
                },
                rgb(60, 34, 20), around(mid, mid, mid));
            paint_flat(
                big, p, [=](float u, float v) { return sd_polygon(u, v, half_a); }, lit, around(mid, mid, mid));
            paint_flat(
                big, p, [=](float u, float v) { return sd_polygon(u, v, half_b); }, shade, around(mid, mid, mid));
        }
    // Painted last to cover the spot where all eight points meet.
    body_type pearl = body_of(rgb(250, 240, 220), 1801);
    pearl.round = 4;
    pearl.gloss = 0.8f;
    pearl.texture = 0;
    pearl.ink = 0.8f;
    paint_body(
        big, p, [=](float u, float v) { return sd_circle(u, v, mid, mid, 4); }, pearl, around(mid, mid, 5));
    canvas c = reduced(big, ss);
    harden(c, backdrop_scene);
    return c;
}

}  // namespace

void write_pointer_pictures(const std::filesystem::path& out)
{
    save_bmp(pointer(), out / "images/pointer.bmp", write_options{.masked = true, .alpha = false, .dither = false});
    save_masked(rose(), out / "images/rose.png");
    save_bmp(make_canvas(probe_size, probe_size, rgb(255, 255, 255)), out / "images/white.bmp",
             write_options{.masked = false, .alpha = false, .dither = false});
}
