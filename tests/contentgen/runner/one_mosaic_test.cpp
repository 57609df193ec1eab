// The plaza's mosaic and the jigsaw are one picture: the jigsaw is the plaza's floor seen from
// above, so the floor of scene 4 shows what the player has put together.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "pictures/games/jigsaw_layout.h"
#include "pictures/games/jigsaw_picture.h"
#include "pictures/games/jigsaw_pieces.h"
#include "pictures/world/hex_mosaic.h"
#include "pictures/world/plaza_scene.h"

namespace {

TEST(one_mosaic, each_hexagon_piece_is_the_plazas_hexagon_of_its_number)
{
    for (int n = 1; n <= 11; ++n) {
        const vec2 centre = jigsaw_layout().hex_centre[static_cast<size_t>(n)];
        const plaza_point_type g = jigsaw_ground_point(centre.x, centre.y);
        const plaza_point_type want = plaza_hexagon_centre(n);
        EXPECT_NEAR(g.u, want.u, 1e-3) << n;
        EXPECT_NEAR(g.v, want.v, 1e-3) << n;
    }
}

// The brightness of the stones at the same places of a hexagon in two pictures, and how alike
// the two patterns are (correlation, 1 for the same picture).
struct samples_type {
    std::vector<double> values;
};

double brightness(color c) { return 0.3 * c.r + 0.55 * c.g + 0.15 * c.b; }

constexpr double unseen = -1;

// Over the places both pictures show (every hexagon is sampled at the same places round its centre).
double likeness(const samples_type& a, const samples_type& b)
{
    const size_t n = std::min(a.values.size(), b.values.size());
    auto both = [&](size_t i) { return a.values[i] != unseen && b.values[i] != unseen; };
    double ma = 0, mb = 0, count = 0;
    for (size_t i = 0; i < n; ++i)
        if (both(i)) {
            ma += a.values[i];
            mb += b.values[i];
            ++count;
        }
    ma /= count;
    mb /= count;
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!both(i))
            continue;
        ab += (a.values[i] - ma) * (b.values[i] - mb);
        aa += (a.values[i] - ma) * (a.values[i] - ma);
        bb += (b.values[i] - mb) * (b.values[i] - mb);
    }
    return ab / std::sqrt(aa * bb);
}

// The solved jigsaw's stones over each hexagon against the stones scene 4 shows at the same
// places of its floor: every hexagon's motif is found at its own place and at no other.
TEST(one_mosaic, scene_4_shows_the_solved_jigsaw_in_its_floor)
{
    const canvas solved = assemble_jigsaw(cut_jigsaw(paint_jigsaw_picture()));
    const canvas scene = paint_plaza_scene();
    const float r = jigsaw_layout().hex_radius;
    std::array<samples_type, 12> jigsaw{}, floor{};
    for (int n = 1; n <= 11; ++n) {
        const vec2 centre = jigsaw_layout().hex_centre[static_cast<size_t>(n)];
        // The inner part of the hexagon, clear of its slate band, on a grid of picture pixels.
        for (float dy = -0.7f * r; dy <= 0.7f * r; dy += 4)
            for (float dx = -0.7f * r; dx <= 0.7f * r; dx += 4) {
                if (dx * dx + dy * dy > 0.49f * r * r)
                    continue;
                const float x = centre.x + dx, y = centre.y + dy;
                const plaza_point_type g = jigsaw_ground_point(x, y);
                float sx = 0, sy = 0;
                plaza_scene_point(g.u, g.v, sx, sy);
                // The near left hexagon runs off the scene's edge: no stone seen there.
                const bool seen = sx >= 0 && sx < static_cast<float>(scene.w) && sy >= 0 &&
                                  sy < static_cast<float>(scene.h);
                jigsaw[static_cast<size_t>(n)].values.push_back(
                    brightness(pixel_at(solved, static_cast<int>(x), static_cast<int>(y))));
                floor[static_cast<size_t>(n)].values.push_back(
                    seen ? brightness(pixel_at(scene, static_cast<int>(sx), static_cast<int>(sy))) : unseen);
            }
    }
    for (int n = 1; n <= 11; ++n) {
        const double own = likeness(jigsaw[static_cast<size_t>(n)], floor[static_cast<size_t>(n)]);
        EXPECT_GT(own, 0.6) << "hexagon " << n << " looks otherwise in scene 4";
        for (int m = 1; m <= 11; ++m)
            if (m != n)
                EXPECT_GT(own, likeness(jigsaw[static_cast<size_t>(n)], floor[static_cast<size_t>(m)]))
                    << "hexagon " << n << " is more like the floor's hexagon " << m;
    }
}

}  // namespace
