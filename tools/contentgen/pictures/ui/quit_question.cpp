/*
 * Paints the quit question as one wide plaque: a round "stay" button, a "quit" sign and two lines
 * of text. The click areas come from the layout in screen coordinates and are shifted by the
 * picture's origin, so the buttons are drawn where the areas lie and follow them when the layout
 * changes. Shapes are placed through place_type, while text_at scales its own coordinates by ss.
 * The finished canvas is reduced, passed through binary_alpha and saved.
 */
#include "quit_question.h"

#include <cmath>

#include "finish.h"
#include "layout/quit.h"
#include "paint.h"
#include "raster/noise.h"
#include "raster/text.h"

namespace {

// The picture is drawn at the layout's place; the game's click regions, in picture coordinates.
constexpr int origin_x = quit_picture_x, origin_y = quit_picture_y;
constexpr float stay_x0 = quit_stay_area.x1 - origin_x, stay_y0 = quit_stay_area.y1 - origin_y,
                stay_x1 = quit_stay_area.x2 - origin_x, stay_y1 = quit_stay_area.y2 - origin_y;
constexpr float quit_x0 = quit_leave_area.x1 - origin_x, quit_y0 = quit_leave_area.y1 - origin_y,
                quit_x1 = quit_leave_area.x2 - origin_x, quit_y1 = quit_leave_area.y2 - origin_y;
// Fixed size in final pixels. It does not follow the layout, so both click areas and the text to
// their right have to fit inside it.
constexpr int pic_w = 560, pic_h = 110;
constexpr int ss = 3;

const color plaque_wood = rgb(70, 48, 40);
const color rim_gold = rgb(222, 180, 96);

float plaque(float u, float v) { return sd_box(u, v, 2, 2, pic_w - 2, pic_h - 2, 22); }

// x is the middle of the text when centred is true and its left edge otherwise; y is the middle of
// its height either way. The shadow sits one final pixel to the lower right.
void text_at(canvas& c, typeface face, int px, const char* s, float x, float y, color col, bool centred)
{
    const text_extent e = measure_text(face, px * ss, s);
    const float tx = centred ? x * ss - e.w / 2.0f : x * ss, ty = y * ss - e.h / 2.0f;
    draw_text(c, face, px * ss, s, tx + ss, ty + ss, rgb(12, 6, 4, 0.7f));
    draw_text(c, face, px * ss, s, tx, ty, col);
}

}  // namespace

void write_quit_question(const std::filesystem::path& out)
{
    canvas big = make_canvas(pic_w * ss, pic_h * ss);
    const place_type p{static_cast<float>(ss), 0, 0};
    body_type wood = body_of(plaque_wood, 1501);
    wood.round = 14;
    wood.gloss = 0.1f;
    wood.texture = 0.1f;
    wood.ink = 1.5f;
    wood.base = [](float u, float v) {
        // The noise runs fifteen times faster down than across, giving long horizontal grain. The
        // inner noise shifts the sampling height, so the lines waver instead of running straight.
        const float grain = fbm(u * 0.01f, v * 0.15f + fbm(u * 0.02f, v * 0.02f, 1503, 2) * 2, 1502, 4);
        return mix(plaque_wood, rgb(110, 74, 54), grain * 0.8f);
    };
    paint_body(big, p, plaque, wood, {0, 0, pic_w, pic_h});
    paint_flat(big, p, [](float u, float v) { return std::abs(plaque(u, v) + 6) - 1.5f; }, rim_gold,
               {0, 0, pic_w, pic_h});

    // Stay: a green disc with a tick, filling its click region.
    const float scx = (stay_x0 + stay_x1) / 2, scy = (stay_y0 + stay_y1) / 2;
    // Half the shorter side plus one, so the rim just passes the click area: an area of 60 by 50
    // gives a radius of 26.
    const float sr = std::min(stay_x1 - stay_x0, stay_y1 - stay_y0) / 2 + 1;
    paint_flat(
        big, p, [=](float u, float v) { return sd_circle(u, v, scx, scy, sr); }, rim_gold, around(scx, scy, sr + 1));
    body_type green = body_of(rgb(62, 170, 92), 1510);
    green.round = sr * 0.8f;
    green.gloss = 0.55f;
    green.texture = 0.02f;
    green.ink = 1.5f;
    // Three units smaller than the gold disc beneath, which leaves the rim visible.
    paint_body(
        big, p, [=](float u, float v) { return sd_circle(u, v, scx, scy, sr - 3); }, green, around(scx, scy, sr));
    // Offsets from the disc's centre, set high to leave room for the word below.
    const std::vector<vec2> tick = {{scx - 19, scy - 8}, {scx - 6, scy + 5}, {scx + 19, scy - 21}};
    // The tick's shadow, a shifted copy that has to be painted before the tick.
    paint_stroke(
        big, p,
        {{tick[0].x + 1.5f, tick[0].y + 2}, {tick[1].x + 1.5f, tick[1].y + 2}, {tick[2].x + 1.5f, tick[2].y + 2}}, 9,
        rgb(20, 60, 30, 0.6f));
    paint_stroke(big, p, tick, 9, rgb(250, 255, 236));
    text_at(big, typeface::tahoma_bold, 15, "stay", scx, scy + 21, rgb(250, 255, 236), true);

    // Quit: a red sign with the word on it.
    paint_flat(big, p,
               [=](float u, float v) { return sd_box(u, v, quit_x0 - 1, quit_y0 - 1, quit_x1 + 1, quit_y1 + 1, 11); },
               rim_gold, {quit_x0 - 2, quit_y0 - 2, quit_x1 + 2, quit_y1 + 2});
    body_type red = body_of(rgb(204, 64, 52), 1511);
    red.round = 14;
    red.gloss = 0.5f;
    red.texture = 0.02f;
    red.ink = 1.5f;
    // The red sign is 2 units inside the click area and the gold box 1 unit outside it, so the rim
    // is 3 wide.
    paint_body(big, p,
               [=](float u, float v) { return sd_box(u, v, quit_x0 + 2, quit_y0 + 2, quit_x1 - 2, quit_y1 - 2, 9); },
               red, {quit_x0, quit_y0, quit_x1, quit_y1});
    text_at(big, typeface::tahoma_bold, 22, "quit", (quit_x0 + quit_x1) / 2, (quit_y0 + quit_y1) / 2 - 1,
            rgb(255, 246, 230), true);

    // The text starts 24 units right of the quit area and moves with it.
    const float qx = quit_x1 + 24;
    text_at(big, typeface::tahoma_bold, 30, "Leave the island?", qx, 42, rgb(255, 236, 190), false);
    text_at(big, typeface::arial, 19, "Tick to stay, or quit for now.", qx + 2, 78, rgb(226, 206, 170), false);

    canvas pic = reduced(big, ss);
    binary_alpha(pic, backdrop_dusk);
    save_masked(pic, out / "images/exit.png");
}
