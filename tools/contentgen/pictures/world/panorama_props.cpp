/*
 * Dresses the four beach views of the panorama strip with small props, painting straight over
 * whatever the strip already holds. Loose things sit at fixed pixel offsets from a view's left
 * column, view_x(n), while the footprints and the fence are laid out in metres and projected
 * through beach_view. Later calls cover earlier ones, so within a view the order of the calls
 * decides what lies on top. Random variation comes from the seed literals, so repeated runs give
 * the same picture.
 */
#include "panorama_props.h"

#include <cmath>
#include <vector>

#include "beach_props.h"
#include "panorama_geometry.h"
#include "plants.h"
#include "raster/noise.h"
#include "raster/rng.h"
#include "raster/shapes.h"
#include "rocks.h"

namespace {

// Perspective divide: a sideways distance in metres shrinks with depth, so 1 m at depth 5 covers
// twice the columns it does at depth 10. Depth must not be zero.
float screen_x(float lateral, float depth, float centre) { return centre + lateral * beach_view.focal / depth; }

// The arrival: a line of prints walking up from the water towards the standpoint.
void paint_trail(canvas& strip)
{
    const float centre = view_x(1) + 512;
    bool left = true;
    // Gives ten prints, at depths 9.5, 8.82 and so on down to 3.38. Going from far to near lets a
    // nearer print overlap the one behind it.
    for (float z = 9.5f; z > 3.2f; z -= 0.68f) {
        // The line drifts left from -0.9 m to about -1.27 m, with a slow sway of up to 0.12 m. The
        // last term sets left and right feet 0.26 m apart.
        const float lateral = -0.9f - (9.5f - z) * 0.06f + std::sin(z * 0.7f) * 0.12f + (left ? -0.13f : 0.13f);
        const float y = ground_row(beach_view, z);
        // Size follows the same focal / z scale as the position, so the farthest print is about a
        // third as large as the nearest.
        paint_footprint(strip, screen_x(lateral, z, centre), y, 0.3f * beach_view.focal / z * 0.55f, left);
        left = !left;
    }
}

// Along the shore: little but a gull, a few shells and a clump of grass blown down from the dunes.
void props_shore_view(canvas& strip)
{
    const float x0 = view_x(0);
    paint_gull(strip, x0 + 700, 150, 20, 0.5f);
    paint_gull(strip, x0 + 742, 172, 14, 0.1f);
    paint_grass_patch(strip, x0 + 110, 700, 90, 30, 64, 0.85f, 10, 71u);
    paint_shell(strip, x0 + 420, 640, 12, 0.2f, 72u);
    paint_shell(strip, x0 + 610, 520, 7, 1.1f, 73u);
    paint_pebble(strip, x0 + 300, 560, 6, 74u);
    paint_pebble(strip, x0 + 318, 566, 4, 75u);
}

void props_sea_view(canvas& strip)
{
    const float x0 = view_x(1);
    paint_gull(strip, x0 + 520, 128, 24, 0.6f);
    paint_gull(strip, x0 + 566, 150, 17, 0.2f);
    paint_gull(strip, x0 + 842, 96, 20, 0.9f);
    paint_trail(strip);
    paint_pebble(strip, x0 + 330, 590, 7, 5u);
    paint_pebble(strip, x0 + 352, 597, 4, 6u);
    paint_pebble(strip, x0 + 610, 540, 4, 7u);
    paint_shell(strip, x0 + 220, 712, 16, 0.4f, 8u);
    paint_shell(strip, x0 + 560, 612, 9, -0.3f, 9u);
    paint_shell(strip, x0 + 140, 560, 7, 0.9f, 10u);
    paint_starfish(strip, x0 + 402, 686, 24, 0.3f);
    paint_driftwood(strip, x0 + 20, 652, x0 + 290, 618, 26, 11u);
}

void props_rocks(canvas& strip)
{
    const float x0 = view_x(2);
    // Far ones in the sea first, then the group at the waterline, then the stones on the sand.
    paint_boulder(strip, {x0 + 880, 431, 46, 20, 1, 21u});
    paint_boulder(strip, {x0 + 760, 462, 92, 40, 1, 22u});
    paint_boulder(strip, {x0 + 620, 502, 180, 92, 1, 23u});
    paint_boulder(strip, {x0 + 420, 508, 310, 176, 1, 24u});
    // Its base row, 500, is above the big stone's 508, yet it is painted later and so lies over
    // the big stone's left side.
    paint_boulder(strip, {x0 + 270, 500, 124, 56, 1, 25u});
    // The fifth value is the wetness: at 0 this stone and the next get no wet band and no foam.
    paint_boulder(strip, {x0 + 150, 642, 112, 50, 0, 26u});
    paint_boulder(strip, {x0 + 222, 664, 52, 24, 0, 27u});
    paint_pebble(strip, x0 + 520, 600, 8, 28u);
    paint_pebble(strip, x0 + 548, 612, 5, 29u);
    paint_shell(strip, x0 + 90, 720, 12, 1.2f, 30u);
}

// A weathered sand fence running off towards the dunes, half buried, with two lines of wire.
void props_dune_view(canvas& strip)
{
    const float centre = view_x(3) + 512;
    rng r(61u);
    std::vector<vec2> tops_hi, tops_lo;
    struct stake_type {
        float x, y, h, w, lean;
    };
    std::vector<stake_type> stakes;
    // Multiplying the depth keeps the gaps in proportion to distance: 2.24 m between the first two
    // places, about half a metre between the last two. There are 22 places before any are dropped.
    for (float z = 32.0f; z > 6.5f; z *= 0.93f) {
        const float lateral = -2.9f + (z - 6.0f) * 0.2f;
        const float px_per_m = beach_view.focal / z;
        const float x = screen_x(lateral, z, centre);
        const float y = ground_row(beach_view, z);
        // The height is drawn before the chance of loss, so a lost stake still uses up two random
        // numbers. Reordering these draws would change the stakes that follow.
        const float h = r.range(0.55f, 1.0f) * px_per_m;
        if (r.unit() < 0.12f)
            continue;  // a stake lost to the winter storms
        // The 1.2 pixel floor keeps distant stakes from thinning away to nothing.
        stakes.push_back({x, y, h, std::max(1.2f, 0.07f * px_per_m), r.range(-0.08f, 0.08f)});
    }
    for (const stake_type& k : stakes) {
        // The stake's shadow, a flat ellipse pushed two stake widths to the right, goes down first
        // so the stake stands on it.
        fill_sdf_soft(
            strip,
            [=](float px, float py) { return sd_ellipse(px, py, k.x + k.w * 2, k.y, k.w * 2.5f, k.w * 0.5f + 0.5f); },
            rgb(120, 90, 80, 0.35f), k.w, static_cast<int>(k.x - k.w * 4), static_cast<int>(k.y - k.w * 3),
            static_cast<int>(k.x + k.w * 6), static_cast<int>(k.y + k.w * 3));
        // Lean is a fraction of the height: a 100 pixel stake with lean 0.08 has its top 8 pixels
        // to the right of its foot.
        const vec2 a{k.x, k.y}, b{k.x + k.lean * k.h, k.y - k.h};
        fill_sdf(
            strip, [=](float px, float py) { return sd_segment(px, py, a, b, k.w * 0.5f); },
            [=](float px, float py) {
                // Position across the stake, measured from its leaning axis at this row: -1 at the
                // left edge, 1 at the right. The darkening below grows with it, leaving the left
                // side lit.
                const float u = (px - (k.x + k.lean * (k.y - py))) / (k.w * 0.5f);
                const float g = fbm(px / k.w, py / (k.w * 6), 62u, 3);
                const color c = mix(rgb(150, 134, 118), rgb(222, 206, 182), g);
                return opaque(mix(c, darker(c, 0.45f), clamp01(u * 0.5f + 0.5f)));
            },
            static_cast<int>(std::min(a.x, b.x) - k.w - 2), static_cast<int>(b.y - 2),
            static_cast<int>(std::max(a.x, b.x) + k.w + 2), static_cast<int>(a.y + 2));
        tops_hi.push_back({b.x, b.y + k.h * 0.15f});
        tops_lo.push_back({k.x + k.lean * k.h * 0.5f, k.y - k.h * 0.5f});
    }
    // Both wires are strung after the stakes and pass in front of them. A lost stake added no
    // point, so the wire runs straight across its gap.
    stroke_polyline(strip, tops_hi, 1.0f, rgb(110, 100, 96, 0.7f));
    stroke_polyline(strip, tops_lo, 1.0f, rgb(110, 100, 96, 0.6f));
    // Grass that has taken hold in front of the dunes.
    paint_grass_patch(strip, view_x(3) + 120, 690, 110, 40, 70, 0.8f, 14, 63u);
    // Tufts shrink as the patches recede: 70 pixels high at row 690, 34 at row 520 and 22 at row
    // 455.
    paint_grass_patch(strip, view_x(3) + 420, 520, 80, 16, 34, 0.85f, 10, 64u);
    paint_grass_patch(strip, view_x(3) + 640, 455, 70, 10, 22, 0.85f, 8, 65u);
    paint_shell(strip, view_x(3) + 300, 640, 11, 0.7f, 66u);
    paint_pebble(strip, view_x(3) + 560, 600, 6, 67u);
}

}  // namespace

void paint_beach_props(canvas& strip)
{
    props_shore_view(strip);
    props_sea_view(strip);
    props_rocks(strip);
    props_dune_view(strip);
}
