#include "wizard_pictures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "finish.h"
#include "layout/menu.h"
#include "pictures/world/backdrops.h"
#include "raster/shapes.h"
#include "wizard.h"

namespace {

constexpr int face_w = 110, face_h = 150;

// Evening has fallen on the menu's Wizard: darker, bluer, lit only along his left side.
void dusk(canvas& c)
{
    const canvas before = c;
    transform(c, [&before](color p, float x, float y) {
        if (p.a <= 0)
            return p;
        const float grey = p.r * 0.3f + p.g * 0.55f + p.b * 0.15f;
        color q = mix(p, color{grey, grey, grey, p.a}, 0.35f);
        // Light parts (the beard) sink furthest, so the light text drawn over him stays readable.
        const float dim = 0.44f - 0.14f * grey;
        q = {q.r * dim, q.g * dim, q.b * (dim + 0.14f), p.a};
        // Rim light where the figure's edge faces the low sun on the left.
        float open = 0;
        for (int k = 2; k <= 8; k += 2)
            open += 1.0f - pixel_at(before, static_cast<int>(x) - k, static_cast<int>(y) + k / 2).a;
        const float rim = std::min(open / 4.0f, 1.0f) * 0.34f;
        q.r = clamp01(q.r + rim * 1.0f);
        q.g = clamp01(q.g + rim * 0.66f);
        q.b = clamp01(q.b + rim * 0.45f);
        return q;
    });
}

// The menu draws the Wizard at the layout's place over the title backdrop and writes its help,
// white 20-pixel text, in the layout's column (x 55–557 from y 352 down). Round that column the
// picture carries a darker copy of what lies behind it, so every pixel under the help is at most
// as bright as a luminance of `veil_cap` and white text on it keeps a contrast of
// (1.05 / (cap + 0.05)) : 1, above 4.5 : 1.
constexpr int menu_x = menu_wizard_x, menu_y = menu_wizard_y;
constexpr float veil_margin = 8, veil_depth = 220;
constexpr float veil_x0 = menu_help_x - veil_margin, veil_y0 = menu_help_y - veil_margin;
constexpr float veil_x1 = menu_help_x + menu_help_width + veil_margin, veil_y1 = menu_help_y + veil_depth;
constexpr float veil_radius = 30, veil_feather = 26;
constexpr float veil_cap = 0.15f;
constexpr int veiled_w = 580;  // wide enough for the veil's right edge

float to_linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float to_srgb(float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; }

// Bright parts sink towards the cap, dark ones keep nearly their value; hue stays.
color dimmed(color p, float strength)
{
    const float r = to_linear(p.r), g = to_linear(p.g), b = to_linear(p.b);
    const float lum = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    if (lum <= 0)
        return p;
    const float capped = veil_cap * (1 - std::exp(-lum / veil_cap));
    const float k = mixf(lum, capped, strength) / lum;
    return {clamp01(to_srgb(r * k)), clamp01(to_srgb(g * k)), clamp01(to_srgb(b * k)), 1};
}

// The Wizard over the backdrop, widened to the veil, with the veil laid over both.
canvas veiled(const canvas& wizard)
{
    const canvas backdrop = paint_title_backdrop();
    canvas out = make_canvas(veiled_w, wizard.h);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            const float sx = static_cast<float>(menu_x + x) + 0.5f, sy = static_cast<float>(menu_y + y) + 0.5f;
            const float d = sd_box(sx, sy, veil_x0, veil_y0, veil_x1, veil_y1, veil_radius);
            const float strength = 1 - smoothstep(0.0f, veil_feather, d);
            const color figure = pixel_at(wizard, x, y);
            if (strength <= 0) {
                set_pixel(out, x, y, figure);
                continue;
            }
            const color under = figure.a > 0 ? figure : pixel_at(backdrop, menu_x + x, menu_y + y);
            set_pixel(out, x, y, dimmed(under, strength));
        }
    return out;
}

// The Wizard as large as his place in the layout allows, feet on its bottom, centred across it;
// picture coordinates start at the picture's place on the screen.
canvas standing_wizard()
{
    constexpr int ss = 2;
    const screen_area& box = menu_wizard_figure;
    const float box_w = static_cast<float>(box.x2 - box.x1 + 1), box_h = static_cast<float>(box.y2 - box.y1 + 1);
    const float s = std::min(box_w / wizard_design_w, box_h / wizard_design_h);
    const float left = static_cast<float>(box.x1 - menu_x) + (box_w - wizard_design_w * s) / 2;
    const float top = static_cast<float>(box.y2 + 1 - menu_y) - wizard_design_h * s;
    canvas big = make_canvas((box.x2 + 1 - menu_x) * ss, (box.y2 + 1 - menu_y) * ss);
    draw_wizard(big, place_type{s * ss, left * ss, top * ss}, wizard_look_type{});
    canvas standing = reduced(big, ss);
    for (int y = 0; y < standing.h; ++y)
        for (int x = 0; x < standing.w; ++x)
            if (pixel_at(standing, x, y).a > 0 &&
                (x + menu_x < box.x1 || x + menu_x > box.x2 || y + menu_y < box.y1 || x == standing.w - 1))
                throw std::runtime_error("the Wizard leaves his place in the menu's layout");
    return standing;
}

}  // namespace

void write_wizard_pictures(const std::filesystem::path& out)
{
    canvas standing = standing_wizard();
    dusk(standing);
    harden(standing, backdrop_dusk);
    save_masked(veiled(standing), out / "images/menu/wizard.png");

    // The face: hat tip to the top of the beard, the beard fading out below.
    constexpr int fs = 3;
    const float s = face_h * fs / 340.0f;
    canvas face = make_canvas(face_w * fs, face_h * fs);
    draw_wizard(face, place_type{s, face_w * fs / 2.0f - 185 * s, 0}, wizard_look_type{.staff_and_arms = false});
    canvas small = reduced(face, fs);
    transform(small, [](color p, float, float y) {
        p.a *= 1.0f - smoothstep(face_h * 0.8f, face_h - 1.0f, y);
        return p;
    });
    save_soft(small, out / "images/wizard0.png");
}
