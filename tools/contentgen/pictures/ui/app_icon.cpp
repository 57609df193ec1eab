/*
 * Paints the icon several times too large, reduces it and saves it once for each theme size. The
 * layers are a sky disc, the owl clipped to a circle, and a gold ring on top. Writing and listing
 * share icon_sizes and icon_file, so the reported paths match the files written.
 */
#include "app_icon.h"

#include <algorithm>
#include <string>

#include "creature_quarm.h"
#include "finish.h"
#include "raster/io.h"
#include "raster/shapes.h"

namespace {

// The sizes desktops look for in the hicolor theme.
const int icon_sizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// Quarm, the first creature, in a round evening sky with a gold rim: the portrait of the mancala
// screen, but the whole owl, so the ear tufts give it away even at 16 pixels.
canvas app_icon(int size)
{
    // Small icons get more samples: 16 gives 64, clamped to 8, while 256 gives 4 and 512 gives 2.
    const int ss = std::clamp(1024 / size, 2, 8);
    const float n = static_cast<float>(size * ss), mid = n / 2;
    // The two smallest sizes get a wider rim: at 16 it is 0.8 pixels instead of 0.56.
    const float rim_out = n * 0.48f, rim_in = n * (size <= 24 ? 0.43f : 0.445f);
    canvas big = make_canvas(size * ss, size * ss);
    // The sky reaches one final pixel past the ring's inner edge, so no gap opens between them.
    fill_sdf(
        big, [=](float x, float y) { return sd_circle(x, y, mid, mid, rim_in + ss); },
        [=](float, float y) {
            const float t = clamp01((y - (mid - rim_in)) / (2 * rim_in));
            return mix(rgb(252, 204, 156), rgb(40, 124, 150), smoothstep(0.15f, 0.95f, t));
        },
        0, 0, big.w - 1, big.h - 1);

    const creature_type owl = quarm_creature();
    const float s = 2 * rim_in * 0.9f / owl.h;
    canvas figure = make_canvas(big.w, big.h);
    // Centred sideways; 0.47 instead of 0.5 sets the owl 3% of its height below the middle.
    owl.draw(figure, place_type{s, mid - s * owl.w / 2, mid - s * owl.h * 0.47f});
    canvas clip = make_canvas(big.w, big.h);
    fill_sdf(
        clip, [=](float x, float y) { return sd_circle(x, y, mid, mid, rim_in + ss * 0.5f); }, rgb(255, 255, 255), 0, 0,
        big.w - 1, big.h - 1);
    // The owl has a canvas of its own so that the mask cuts only the owl and not the sky.
    mask_alpha(figure, clip);
    draw_canvas(big, figure, 0, 0);

    fill_sdf(
        big,
        [=](float x, float y) {
            return std::abs(sd_circle(x, y, mid, mid, (rim_in + rim_out) / 2)) - (rim_out - rim_in) / 2;
        },
        [=](float x, float y) {
            // The light comes from the upper left: t is 1 on the outer edge there and 0 at the
            // lower right.
            const float t = clamp01(((x - mid) * -0.6f + (y - mid) * -0.8f) / rim_out * 0.5f + 0.5f);
            return mix(rgb(150, 96, 30), rgb(255, 226, 140), t);
        },
        0, 0, big.w - 1, big.h - 1);
    return reduced(big, ss);
}

std::string icon_file(int size)
{
    return "icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/lhdemo.png";
}

}  // namespace

void write_app_icons(const std::filesystem::path& out)
{
    for (int size : icon_sizes)
        save_png(app_icon(size), out / icon_file(size), write_options{.masked = false, .alpha = true, .dither = true});
}

std::vector<std::string> app_icon_files()
{
    std::vector<std::string> files;
    for (int size : icon_sizes)
        files.push_back(icon_file(size));
    return files;
}
