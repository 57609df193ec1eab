#include "icons.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "creatures.h"
#include "finish.h"
#include "layout/icons.h"
#include "pictures/world/backdrops.h"
#include "raster/filters.h"
#include "raster/shapes.h"

namespace {

// The game draws each creature's glow at its icon spot, its large picture icon_glow_margin further in.
constexpr int glow_grow = icon_glow_margin;

constexpr int small_w = 100, small_h = 84;
constexpr int portrait_size = 96;

const color shadow_ink = rgb(34, 26, 40);
const float shadow_strength = 0.62f;  // of the creature's shade, whose core is 0.7 opaque
const color glow_light = rgb(255, 216, 124, 0.95f);

// The creature alone (no shadow), drawn supersampled at `scale` into a w × h picture.
canvas creature_at(const creature_type& k, float scale, int w, int h, int ss)
{
    canvas big = make_canvas(w * ss, h * ss);
    k.draw(big, place_type{scale * ss, 0, 0});
    return reduced(big, ss);
}

canvas shadow_at(const creature_type& k, float scale, int w, int h)
{
    canvas s = make_canvas(w, h);
    k.shade(s, place_type{scale, 0, 0});
    return s;
}

// Creature hardened for drawing in mask blend, with its soft contact shadow under it. The shadow
// stays under half opacity, so the flight, which draws the large picture in mask blend, leaves it
// out; the sheet lays it over the backdrop it is always drawn on.
canvas standing(const creature_type& k, float scale, int w, int h, int ss, bool shadow)
{
    canvas c = creature_at(k, scale, w, h, ss);
    harden(c, backdrop_dusk);
    if (shadow) {
        const canvas shade = shadow_at(k, scale, w, h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const color s = pixel_at(shade, x, y);
                if (s.a > 0 && pixel_at(c, x, y).a <= 0)
                    set_pixel(c, x, y, with_alpha(shadow_ink, std::min(s.a * shadow_strength, 0.45f)));
            }
    }
    quantise(c);
    return c;
}

// The sheet's shadows, laid over the title backdrop the game draws the sheet on.
void lay_shadows_on_backdrop(canvas& sheet)
{
    const canvas backdrop = paint_title_backdrop();
    transform(sheet, [&backdrop](color p, float x, float y) {
        if (p.a <= 0 || p.a >= 1)
            return p;
        color under = pixel_at(backdrop, static_cast<int>(x), static_cast<int>(y));
        under = mix(under, p, p.a);
        under.a = 1;
        return under;
    });
}

// The chosen creature lit up inside its halo: the game lays this over the sheet, so the halo
// carries the creature too, brightened as if the light came from within.
canvas glow_picture(const canvas& large_alone)
{
    canvas g = glow_of(large_alone, glow_grow, glow_light);
    canvas lit = large_alone;
    transform(lit, [](color p, float, float) {
        color q = mix(p, rgb(255, 236, 190), 0.22f);
        q.r = clamp01(q.r * 1.08f);
        q.g = clamp01(q.g * 1.06f);
        q.a = p.a;
        return q;
    });
    draw_canvas(g, lit, glow_grow, glow_grow);
    return g;
}

// A round portrait for the mancala screen: evening sea behind the creature's face, a gold rim.
canvas portrait(const creature_type& k)
{
    constexpr int ss = 3;
    const float n = portrait_size * ss, mid = n / 2;
    const float disc = 42.0f * ss, rim = 46.5f * ss;
    canvas big = make_canvas(static_cast<int>(n), static_cast<int>(n));
    fill_sdf(
        big, [=](float x, float y) { return sd_circle(x, y, mid, mid, disc + 2); },
        [=](float, float y) {
            const float t = clamp01((y - (mid - disc)) / (2 * disc));
            return mix(rgb(250, 196, 150), rgb(44, 128, 150), smoothstep(0.1f, 0.85f, t));
        },
        0, 0, big.w - 1, big.h - 1);
    const float s = disc * 0.98f / k.face_r;
    canvas face = make_canvas(big.w, big.h);
    k.draw(face, place_type{s, mid - s * k.face_u, mid - s * k.face_v + 0.12f * disc});
    canvas clip = make_canvas(big.w, big.h);
    fill_sdf(
        clip, [=](float x, float y) { return sd_circle(x, y, mid, mid, disc + 1); }, rgb(255, 255, 255), 0, 0,
        big.w - 1, big.h - 1);
    mask_alpha(face, clip);
    draw_canvas(big, face, 0, 0);
    fill_sdf(
        big, [=](float x, float y) { return std::abs(sd_circle(x, y, mid, mid, (disc + rim) / 2)) - (rim - disc) / 2; },
        [=](float x, float y) {
            const float t = clamp01(((x - mid) * -0.6f + (y - mid) * -0.8f) / rim * 0.5f + 0.5f);
            return mix(rgb(150, 96, 30), rgb(255, 226, 140), t);
        },
        0, 0, big.w - 1, big.h - 1);
    return reduced(big, ss);
}

}  // namespace

void write_icon_pictures(const std::filesystem::path& out)
{
    const std::vector<creature_type> creatures = all_creatures();
    canvas sheet = make_canvas(1024, 768);
    for (size_t i = 0; i < creatures.size(); ++i) {
        const creature_type& k = creatures[i];
        const canvas large = standing(k, 1.0f, k.w, k.h, 2, true);
        const int lx = icon_spots[i].glow_x + glow_grow, ly = icon_spots[i].glow_y + glow_grow;
        draw_canvas(sheet, large, lx, ly);
        save_masked(large, out / ("images/icons/" + k.name + ".png"));

        canvas alone = creature_at(k, 1.0f, k.w, k.h, 2);
        harden(alone, backdrop_dusk);
        save_soft(glow_picture(alone), out / ("images/icons/glow/" + k.name + ".png"));

        const float fit = std::min(static_cast<float>(small_w - 2) / k.w, static_cast<float>(small_h - 2) / k.h);
        const int sw = static_cast<int>(std::ceil(k.w * fit)), sh = static_cast<int>(std::ceil(k.h * fit));
        // Small and in a corner over any screen, it stands without a shadow.
        save_masked(standing(k, fit, sw, sh, 4, false), out / ("images/icons/small/" + k.name + ".png"));
        save_soft(portrait(k), out / ("images/icons/s100/" + k.name + ".png"));
    }
    lay_shadows_on_backdrop(sheet);
    save_masked(sheet, out / "images/icons/icons.png");
}
