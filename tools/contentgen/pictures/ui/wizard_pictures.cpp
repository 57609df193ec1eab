#include "wizard_pictures.h"

#include <algorithm>
#include <cmath>

#include "finish.h"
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

} // namespace

void write_wizard_pictures(const std::filesystem::path& out)
{
    constexpr int ss = 2;
    canvas big = make_canvas(wizard_design_w * ss, wizard_design_h * ss);
    draw_wizard(big, place_type{static_cast<float>(ss), 0, 0}, wizard_look_type{});
    canvas standing = reduced(big, ss);
    dusk(standing);
    harden(standing, backdrop_dusk);
    save_masked(standing, out / "images/menu/wizard.png");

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
