/*
 * Draws the main menu's entry tablets in two looks and a halo, and saves them as three pictures.
 * write_menu_pictures fills a tablet_look_type for each look, strip() has draw_tablet paint one
 * tablet per entry on a canvas ss times too large, and reduced() brings that down to final size.
 * Both strips share their geometry and seed, so a lit entry matches the place and stone pattern of
 * its unlit twin. The lit strip also passes through binary_alpha before saving, while the unlit
 * stone is painted at an alpha of 0.72.
 */
#include "menu.h"

#include <cmath>

#include "finish.h"
#include "layout/menu.h"
#include "paint.h"
#include "raster/noise.h"
#include "raster/text.h"

namespace {

constexpr int strip_w = menu_strip_width, strip_h = menu_strip_height;
constexpr int entry_h = menu_entry_height, entry_step = menu_entry_pitch;
constexpr int entry_count = menu_entry_count;
// Entry i sits at entry_step * i from the top, in this order. Keep the list in step with
// entry_count: too many words do not compile, and too few leave null pointers, which the
// std::string in draw_tablet cannot take.
const char* const entry_words[entry_count] = {"Intro",       "Options",    "Puzzle Book", "Puzzle Notes", "Game Book",
                                              "How to Play", "How to Win", "Credits",     "Quit"};
constexpr int word_px = 31;
constexpr int ss = 2;

constexpr int glow_w = 130, glow_h = 104;

// The edge of a lit entry lands on the unlit strip over the background.
const color lit_edge_backdrop = rgb(112, 106, 114);

struct tablet_look_type {
    color stone;
    color face_text;
    color text_edge;
    color stud;
    float alpha = 1;
    float edge_alpha = 0.9f;
    float rim = 0;  // brightness of the glowing rim
    float mottling = 0.08f;
    uint32_t seed = 1;
};

float tablet(float u, float v, float top) { return sd_box(u, v, 3, top + 2, strip_w - 3, top + entry_h - 2, 16); }

void draw_tablet(canvas& c, int i, const tablet_look_type& look)
{
    const place_type p{static_cast<float>(ss), 0, 0};
    const float top = static_cast<float>(entry_step * i);
    // Adding the entry number gives each tablet its own mottling.
    body_type stone = body_of(look.stone, look.seed + i);
    stone.round = 12;
    stone.gloss = 0.12f;
    stone.texture = look.mottling;
    stone.grain = 0.06f;
    stone.ink = 1.6f;
    stone.ink_dark = 0.5f;
    const color base = look.stone;
    const uint32_t seed = look.seed;
    const float rim = look.rim;
    stone.base = [=](float u, float v) {
        // Layered sandstone: faint horizontal bands under the mottling.
        const float band = fbm(u * 0.01f, v * 0.12f, seed + 31, 3) - 0.5f;
        // The noise is sampled twelve times faster down than across, which stretches its blotches
        // into bands.
        const float k = 1.0f + band * 0.12f;
        color col = {clamp01(base.r * k), clamp01(base.g * k), clamp01(base.b * k), look.alpha};
        if (rim > 0) {
            // The distance is negative inside, so d is the depth below the edge. The glow peaks
            // 4.5 units in and has almost gone at the edge: with rim 0.9 it is 0.9 at d = 4.5 and
            // about 0.014 at d = 0.
            const float d = -tablet(u, v, top);
            const float glow = std::exp(-std::pow((d - 4.5f) / 2.2f, 2.0f)) * rim;
            col = mix(col, rgb(255, 236, 160, look.alpha), clamp01(glow));
        }
        return col;
    };
    paint_body(c, p, [top](float u, float v) { return tablet(u, v, top); }, stone, {0, top, strip_w, top + entry_h});

    for (float su : {20.0f, strip_w - 20.0f}) {
        const float sv = top + entry_h / 2.0f;
        body_type stud = body_of(look.stud, 77);
        stud.round = 5;
        stud.gloss = 0.8f;
        stud.shine = 30;
        stud.texture = 0;
        stud.ink = 1;
        paint_body(
            c, p, [=](float u, float v) { return sd_circle(u, v, su, sv, 5.5f); }, stud, around(su, sv, 7));
    }

    // The word, cut into the stone: a dark upper edge and a light lower one around the letters.
    const std::string word = entry_words[i];
    // draw_text takes canvas pixels, not design units, so size and position are multiplied by ss
    // here.
    const text_extent e = measure_text(typeface::tahoma_bold, word_px * ss, word);
    const float tx = (strip_w * ss - e.w) / 2.0f, ty = (top + entry_h / 2.0f) * ss - e.h / 2.0f;
    // Drawn first, so the face covers all but a sliver at the lower right.
    draw_text(c, typeface::tahoma_bold, word_px * ss, word, tx + 2, ty + 3,
              with_alpha(look.text_edge, look.edge_alpha * look.alpha));
    draw_text(c, typeface::tahoma_bold, word_px * ss, word, tx, ty, with_alpha(look.face_text, look.alpha));
}

canvas strip(const tablet_look_type& look)
{
    canvas big = make_canvas(strip_w * ss, strip_h * ss);
    for (int i = 0; i < entry_count; ++i)
        draw_tablet(big, i, look);
    return reduced(big, ss);
}

canvas halo()
{
    canvas g = make_canvas(glow_w, glow_h);
    transform(g, [](color, float x, float y) {
        // Scaled by the half sizes, r is an ellipse that reaches 1 at the middle of each side.
        const float r = std::hypot((x - glow_w / 2.0f) / (glow_w / 2.0f), (y - glow_h / 2.0f) / (glow_h / 2.0f));
        const float ring = std::exp(-std::pow((r - 0.7f) / 0.2f, 2.0f));
        const float core = 0.3f * (1.0f - smoothstep(0.0f, 0.75f, r));
        // The last factor fades to nothing by r = 1, so the picture's border does not cut the
        // glow. Alpha is about 0.3 at the centre and 0.95 on the ring at r = 0.7.
        const float a = clamp01(ring * 0.95f + core) * (1.0f - smoothstep(0.86f, 1.0f, r));
        return mix(rgb(255, 206, 110, a), rgb(255, 246, 210, a), 1.0f - smoothstep(0.2f, 0.8f, r));
    });
    return g;
}

}  // namespace

void write_menu_pictures(const std::filesystem::path& out)
{
    tablet_look_type unlit;
    unlit.stone = rgb(124, 122, 132);
    unlit.face_text = rgb(176, 174, 184);
    unlit.text_edge = rgb(40, 38, 48);
    unlit.stud = rgb(96, 110, 124);
    unlit.alpha = 0.72f;
    unlit.seed = 1300;
    save_soft(strip(unlit), out / "images/menu/buttons_off.png");

    tablet_look_type lit;
    lit.stone = rgb(244, 200, 120);
    lit.face_text = rgb(92, 40, 12);
    lit.text_edge = rgb(255, 240, 196);
    lit.stud = rgb(90, 220, 226);
    lit.rim = 0.9f;
    lit.mottling = 0.035f;
    lit.edge_alpha = 0.8f;
    lit.seed = 1300;
    canvas lit_strip = strip(lit);
    binary_alpha(lit_strip, lit_edge_backdrop);
    save_masked(lit_strip, out / "images/menu/buttons.png");

    save_soft(halo(), out / "images/menu/glow.png");
}
