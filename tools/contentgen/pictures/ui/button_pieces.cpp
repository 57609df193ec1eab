#include "button_pieces.h"

#include <cmath>

#include "finish.h"
#include "paint.h"
#include "raster/io.h"

namespace {

constexpr int piece_h = 40;
constexpr int cap_w = 16;
constexpr int sample_w = 2 * cap_w + 32;  // a whole button, cut into the pieces
constexpr int ss = 4;

const color gem_blue = rgb(44, 52, 118);
const color rim_gold = rgb(226, 186, 100);

float pill(float u, float v) { return sd_box(u, v, 1, 1, sample_w - 1, piece_h - 1, 15); }

// The game pastes the pieces opaque and then treats pure black as see-through, so the pieces
// are opaque everywhere: pure black around the rounded ends, never inside them.
canvas opaque_on_black(const canvas& c)
{
    canvas o = c;
    transform(o, [](color p, float, float) {
        if (p.a < 0.5f)
            return rgb(0, 0, 0);
        const color over_black{p.r * p.a, p.g * p.a, p.b * p.a, 1};
        const color lifted = mix(rgb(22, 20, 40), p, p.a);
        return color{std::max(over_black.r, lifted.r), std::max(over_black.g, lifted.g),
                     std::max(over_black.b, lifted.b), 1};
    });
    return o;
}

}  // namespace

void write_button_pieces(const std::filesystem::path& out)
{
    canvas big = make_canvas(sample_w * ss, piece_h * ss);
    const place_type p{static_cast<float>(ss), 0, 0};
    paint_flat(big, p, pill, rim_gold, {0, 0, sample_w, piece_h});
    body_type gem = body_of(gem_blue, 1601);
    gem.round = 14;
    gem.gloss = 0.0f;
    gem.texture = 0;
    gem.ink = 1.2f;
    gem.ink_dark = 0.5f;
    // Only vertical changes: the middle slice is repeated along the caption.
    gem.base = [](float, float v) {
        const float t = clamp01((v - 2) / (piece_h - 4));
        color c = mix(rgb(72, 82, 160), gem_blue, smoothstep(0.0f, 0.55f, t));
        return mix(c, rgb(30, 34, 86), smoothstep(0.6f, 1.0f, t));
    };
    paint_body(big, p, [](float u, float v) { return pill(u, v) + 2.2f; }, gem, {0, 0, sample_w, piece_h});
    // A glassy highlight across the top half.
    paint_flat(
        big, p, [](float u, float v) { return sd_box(u, v, 7, 4, sample_w - 7, piece_h * 0.45f, 9); },
        [](float, float v) { return rgb(255, 255, 255, 0.14f * (1.0f - clamp01((v - 4) / (piece_h * 0.45f - 4)))); },
        {0, 0, sample_w, piece_h});
    const canvas whole = opaque_on_black(reduced(big, ss));
    const write_options plain{.masked = false, .alpha = false, .dither = false};
    save_png(crop(whole, 0, 0, cap_w, piece_h), out / "images/buttons/left.png", plain);
    save_png(crop(whole, sample_w / 2, 0, 1, piece_h), out / "images/buttons/1.png", plain);
    save_png(crop(whole, sample_w - cap_w, 0, cap_w, piece_h), out / "images/buttons/right.png", plain);
}
