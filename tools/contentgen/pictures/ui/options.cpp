/*
 * Paints the options panel with an unlit "on" and "off" box in each of three rows, and two lit
 * markers the size of one box. The layout gives box positions on the screen; panel() subtracts the
 * panel's own origin to get picture coordinates, while marker() draws its box at (0, 0). Both use
 * box_shape, so a marker laid on a box has the same outline. Everything is drawn ss times too
 * large and reduced, and the markers then pass through binary_alpha.
 */
#include "options.h"

#include <cmath>

#include "finish.h"
#include "layout/options.h"
#include "paint.h"
#include "raster/noise.h"
#include "raster/text.h"

namespace {

// The panel is drawn at the layout's place; the boxes are where the game tests clicks.
constexpr int panel_x = options_panel_x, panel_y = options_panel_y;
constexpr int panel_w = 380, panel_h = 600;
// Top edges of the boxes in screen coordinates, not panel coordinates.
constexpr int row_top[3] = {option_first_row_y, option_first_row_y + option_row_pitch,
                            option_first_row_y + 2 * option_row_pitch};
constexpr int on_x = option_on_x, off_x = option_off_x;
constexpr int box_w = option_box_width, box_h = option_box_height;
const char* const row_titles[3] = {"Sliding turns", "Sound", "Music"};
constexpr int ss = 2;
constexpr float box_round = 16;

const color panel_slate = rgb(38, 56, 72);
const color box_slate = rgb(26, 38, 50);
const color rim_gold = rgb(214, 172, 92);
const color title_cream = rgb(255, 238, 196);
// What the lit markers' edges land on: the unlit box over the backdrop.
const color box_backdrop = rgb(36, 48, 60);

float panel_shape(float u, float v) { return sd_box(u, v, 2, 2, panel_w - 2, panel_h - 2, 26); }

// The box is inset by one unit on each side, which leaves room for the soft edge inside the box_w
// by box_h area.
float box_shape(float u, float v, float x0, float y0)
{
    return sd_box(u, v, x0 + 1, y0 + 1, x0 + box_w - 1, y0 + box_h - 1, box_round);
}

// cx, cy and px are in final pixels and are scaled by ss here, because text bypasses place_type.
// The shadow goes down first, 1.5 final pixels to the lower right.
void centred_word(canvas& c, const char* word, int px, float cx, float cy, color col, color shadow)
{
    const text_extent e = measure_text(typeface::tahoma_bold, px * ss, word);
    const float x = cx * ss - e.w / 2.0f, y = cy * ss - e.h / 2.0f;
    draw_text(c, typeface::tahoma_bold, px * ss, word, x + 1.5f * ss, y + 1.5f * ss, shadow);
    draw_text(c, typeface::tahoma_bold, px * ss, word, x, y, col);
}

canvas panel()
{
    canvas big = make_canvas(panel_w * ss, panel_h * ss);
    const place_type p{static_cast<float>(ss), 0, 0};
    body_type slate = body_of(panel_slate, 1401);
    slate.round = 18;
    slate.gloss = 0.05f;
    slate.texture = 0.08f;
    slate.grain = 0.03f;
    slate.ink = 0;
    slate.base = [](float u, float v) {
        const float n = fbm(u * 0.02f, v * 0.02f, 1402, 4);
        return with_alpha(mix(panel_slate, rgb(54, 80, 96), n * 0.6f), 0.8f);
    };
    paint_body(big, p, panel_shape, slate, {0, 0, panel_w, panel_h});
    // Taking the absolute value turns the filled shape into a band: it is centred 7 units inside
    // the panel's edge and is 3.2 units wide.
    paint_flat(big, p, [](float u, float v) { return std::abs(panel_shape(u, v) + 7) - 1.6f; }, rim_gold,
               {0, 0, panel_w, panel_h});

    for (int row = 0; row < 3; ++row) {
        // Back from screen to panel coordinates; x0 below does the same across.
        const float top = static_cast<float>(row_top[row] - panel_y);
        centred_word(big, row_titles[row], 30, panel_w / 2.0f, top - 34, title_cream, rgb(10, 16, 24, 0.7f));
        for (int col = 0; col < 2; ++col) {
            const float x0 = static_cast<float>((col == 0 ? on_x : off_x) - panel_x);
            // Gives the six wells the seeds 1410 to 1415, so no two share their mottling.
            body_type well = body_of(box_slate, 1410 + row * 2 + col);
            well.round = 10;
            well.gloss = 0;
            well.texture = 0.05f;
            well.ink = 2.5f;
            well.ink_dark = 0.55f;
            // A recessed well: shading flipped, dark towards the light.
            well.base = [top](float, float v) {
                // t runs from 0 at the top of the box to 1 at its bottom.
                const float t = clamp01((v - top) / box_h);
                return mix(scaled(box_slate, 0.7f), rgb(48, 66, 82), t);
            };
            paint_body(big, p, [=](float u, float v) { return box_shape(u, v, x0, top); }, well,
                       {x0, top, x0 + box_w, top + box_h});
            // A two-unit gold line, from half a unit outside the box's edge to one and a half
            // inside.
            paint_flat(big, p, [=](float u, float v) { return std::abs(box_shape(u, v, x0, top) + 0.5f) - 1.0f; },
                       with_alpha(rim_gold, 0.55f), {x0, top, x0 + box_w, top + box_h});
            centred_word(big, col == 0 ? "on" : "off", 30, x0 + box_w / 2.0f, top + box_h / 2.0f - 1,
                         rgb(128, 146, 160), rgb(8, 12, 18, 0.6f));
        }
        if (row < 2) {
            // A thin gold rule with a diamond between the rows.
            const float v = top + box_h + 36;
            paint_stroke(big, p, {{70, v}, {panel_w - 70.0f, v}}, 1.4f, with_alpha(rim_gold, 0.6f));
            // The sum of the two offsets makes a diamond with its corners 6 units from the centre.
            paint_flat(
                big, p, [=](float a, float b) { return std::abs(a - panel_w / 2.0f) + std::abs(b - v) - 6; }, rim_gold,
                around(panel_w / 2.0f, v, 8));
        }
    }
    return reduced(big, ss);
}

canvas marker(const char* word, color gem)
{
    canvas big = make_canvas(box_w * ss, box_h * ss);
    const place_type p{static_cast<float>(ss), 0, 0};
    const shape_fn shape = [](float u, float v) { return box_shape(u, v, 0, 0) + 0.5f; };
    // The gold is filled over the whole box first. The gem painted next is 3 units smaller all
    // round, so what stays visible is a gold rim 3 units wide.
    paint_flat(big, p, [&](float u, float v) { return shape(u, v); }, rim_gold, {0, 0, box_w, box_h});
    body_type lit = body_of(gem, 1420);
    lit.round = 18;
    lit.gloss = 0.55f;
    lit.shine = 16;
    lit.texture = 0.02f;
    lit.ink = 1.5f;
    lit.ink_dark = 0.55f;
    lit.base = [gem](float u, float v) {
        // Lit from within: brightest in the middle.
        const float r = std::hypot((u - box_w / 2.0f) / box_w, (v - box_h / 2.0f) / box_h);
        return mix(mix(gem, rgb(255, 255, 230), 0.35f), gem, smoothstep(0.0f, 0.5f, r));
    };
    paint_body(big, p, [&](float u, float v) { return shape(u, v) + 3; }, lit, {0, 0, box_w, box_h});
    centred_word(big, word, 32, box_w / 2.0f, box_h / 2.0f - 1, rgb(255, 255, 240), rgb(20, 30, 20, 0.75f));
    // Reducing blends the edge pixels anew, so binary_alpha has to come after it.
    canvas m = reduced(big, ss);
    binary_alpha(m, box_backdrop);
    return m;
}

}  // namespace

void write_option_pictures(const std::filesystem::path& out)
{
    save_soft(panel(), out / "images/options/options.png");
    save_masked(marker("on", rgb(60, 186, 132)), out / "images/options/on.png");
    save_masked(marker("off", rgb(222, 96, 74)), out / "images/options/off.png");
}
