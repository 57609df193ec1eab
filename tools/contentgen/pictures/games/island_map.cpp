/*
 * Paints the island map from noise, distance fields and fixed landmark positions. paint_island_map
 * lays out the paths, turns them into a map of distances, and colours each pixel as sea or land by
 * a height function. It then draws the objects over that ground, later ones covering earlier ones,
 * with the frame last. The work happens on an enlarged canvas that is reduced at the end, while
 * positions and sizes are written in picture pixels. Noise seeds and the seed for the trees are
 * fixed numbers.
 */
#include "island_map.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "curves.h"
#include "jigsaw_layout.h"
#include "paint_helpers.h"
#include "raster/filters.h"
#include "raster/noise.h"
#include "raster/rng.h"
#include "raster/shapes.h"
#include "raster/text.h"

namespace {

// The draw functions divide a canvas position by this before measuring a shape, then multiply the
// distance back into canvas pixels. Some textures use canvas positions directly, such as x / 9 in
// the plaza and the rocks, so their grain changes with this value.
constexpr int scale = 2;  // painted at twice the size, then reduced

// Landmarks, in picture pixels.
const vec2 stump_at{266, 150};
// Three paths share this point. smooth_path keeps its first and last points exactly, so the paths
// meet here without a gap.
const vec2 fork_at{360, 170};

struct map_paths_type {
    std::vector<vec2> beach_to_plaza, plaza_to_fork, fork_to_stump, fork_ahead, cliff_path;
};

// The paths on either side of the plaza end 44 pixels from its centre, just outside the paving of
// radius 41, so they reach its edge without crossing it.
map_paths_type make_paths(vec2 plaza)
{
    map_paths_type p;
    p.beach_to_plaza = smooth_path(
        {{398, 500}, {392, 462}, {384, 424}, {370, 392}, {374, 360}, {plaza.x, plaza.y + 44}}, 2);
    p.plaza_to_fork = smooth_path({{plaza.x, plaza.y - 44}, {377, 222}, {368, 196}, fork_at}, 2);
    p.fork_to_stump = smooth_path({fork_at, {336, 164}, {310, 158}, {stump_at.x + 15, stump_at.y + 2}}, 2);
    p.fork_ahead = smooth_path({fork_at, {376, 138}, {404, 106}, {430, 76}, {446, 58}}, 2);
    p.cliff_path = smooth_path({{386, 428}, {430, 418}, {480, 406}, {530, 392}, {580, 366}, {606, 346}}, 2);
    return p;
}

// Height of the land: the coast is at 0, land above.
float land_height(float u, float v)
{
    // r is 1 on an ellipse around (382, 292) with half-axes 306 and 226, so 1 - r is 0 there and
    // noise moves the coast in and out from that line. At the stump (266, 150) r is about 0.73,
    // which gives a height of 0.27 before noise.
    const float dx = (u - 382) / 306, dy = (v - 292) / 226;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float n1 = fbm(u / 150, v / 150, 11, 4), n2 = fbm(u / 42, v / 42, 12, 3);
    // A gentle southern bay for the arrival beach.
    const float bay = 0.05f * std::exp(-((u - 400) * (u - 400)) / (2 * 90.0f * 90.0f)) * smoothstep(420, 520, v);
    const float n3 = fbm(u / 16, v / 16, 13, 2);
    // Taking 0.5 off each noise lets it both raise and lower the land. The broad noise shapes the
    // coast and the two finer ones roughen it. The bay lowers the ground by up to 0.05, which
    // moves the water line inland.
    return (1 - r) + 0.36f * (n1 - 0.5f) + 0.10f * (n2 - 0.5f) + 0.03f * (n3 - 0.5f) - bay;
}

// The result is a height, not a distance: land_colour paints sand below it. It is 0.03 north of v
// = 330 and reaches 0.11 where v is past 470 and u is below 540.
float beach_width(float u, float v) { return 0.03f + 0.08f * smoothstep(330, 470, v) * (1 - smoothstep(540, 630, u)); }

// Full strength where u is past 615 and v lies between 175 and 420, fading to 0 around that. Sea
// shade, rock and lone trees all use this factor, so changing the limits moves them together.
float cliff_factor(float u, float v)
{
    return smoothstep(555, 615, u) * smoothstep(120, 175, v) * (1 - smoothstep(420, 470, v));
}

float woodland(float u, float v, float h)
{
    // The southern limit of the wood. The first smoothstep has its limits from high to low, so it
    // rises as u falls: before noise the edge is at 222 for u = 230 and at 222 + 70 = 292 for u =
    // 120.
    const float edge = 222 + 70 * smoothstep(230, 120, u) + 50 * (fbm(u / 70, v / 70, 31, 3) - 0.5f);
    // The height term keeps the wood off the shore, with none below 0.07. place_trees uses this
    // same value as a planting chance, so the dark ground and the crowns agree.
    return smoothstep(0.07f, 0.13f, h) * (1 - smoothstep(edge - 12, edge + 12, v));
}

// Needs h below 0. With a negative depth the exponential that shades the cliff foot would grow
// past 1 and darken too much.
color sea_colour(float u, float v, float h)
{
    const float depth = -h;
    const color lagoon = rgb(118, 218, 204), shallow = rgb(56, 182, 190), mid = rgb(26, 130, 162),
                deep = rgb(20, 86, 132);
    // The depth ranges overlap a little (0.04 to 0.05 and 0.14 to 0.16), so one blend begins
    // before the previous one ends and no flat band shows between them.
    color c = mix(lagoon, shallow, smoothstep(0.0f, 0.05f, depth));
    c = mix(c, mid, smoothstep(0.04f, 0.16f, depth));
    c = mix(c, deep, smoothstep(0.14f, 0.40f, depth));
    // Long swells and small wave crests.
    const float warp = fbm(u / 90, v / 60, 41, 3);
    // The warp bends the crests out of straight lines. Dividing u by 26 but v by 8 stretches the
    // waves sideways.
    const float crest = ridged(u / 26 + warp * 3, v / 8 + warp * 2, 42, 3);
    c = add_light(c, rgbf(0.8f, 0.95f, 1.0f), 0.10f * std::pow(crest, 3.0f));
    c = scaled(c, 0.94f + 0.10f * fbm(u / 60, v / 60, 43, 3));
    // Low sun from the left: a glitter path on the western sea.
    const float glitter = std::pow(value_noise(u / 2.5f, v / 1.2f, 44), 24.0f) * (1 - smoothstep(40, 260, u)) *
                          smoothstep(0.3f, 0.7f, fbm(u / 40, v / 25, 47, 2));
    // The power of 24 leaves little but the noise peaks: a value of 0.98 still gives 0.62, while
    // 0.9 gives 0.08. From u = 260 eastwards the glitter is 0.
    c = add_light(c, rgbf(1.0f, 0.92f, 0.75f), 0.9f * glitter);
    // The cliff shades the water at its foot.
    c = scaled(c, 1 - 0.35f * cliff_factor(u, v) * std::exp(-depth / 0.035f));
    // Foam where the waves break.
    const float foam = std::exp(-std::pow((depth - 0.012f) / 0.008f, 2.0f)) *
                       (0.55f + 0.45f * value_noise(u / 3, v / 3, 45));
    // A second foam line further out, at depth 0.045 instead of 0.012. The coarse noise breaks it
    // into patches.
    const float foam2 = std::exp(-std::pow((depth - 0.045f) / 0.006f, 2.0f)) *
                        smoothstep(0.55f, 0.8f, value_noise(u / 9, v / 9, 46));
    c = mix(c, rgb(240, 248, 244), clamp01(foam * 0.9f + foam2 * 0.5f));
    return c;
}

// Layers go on in order: sand, grass and wood, rock, flowers, pond, paths. A later layer covers
// the earlier ones, so reordering the blocks changes what hides what. path_d is the distance to
// the nearest path, with the ragged edge already added by the caller.
color land_colour(float u, float v, float h, float path_d)
{
    const float grain = value_noise(u * 1.4f, v * 1.4f, 51) - 0.5f;
    color sand = rgb(238, 211, 156);
    sand = mix(sand, rgb(222, 190, 132), 0.5f * smoothstep(0.55f, 0.75f, fbm(u / 14, v / 6, 52, 3)));
    sand = scaled(sand, 1 + 0.07f * grain);
    sand = mix(rgb(204, 174, 124), sand, smoothstep(0.0f, 0.014f, h));  // wet sand at the water line

    const float patch = fbm(u / 55, v / 55, 53, 4);
    color grass = mix(rgb(96, 140, 60), rgb(162, 188, 96), smoothstep(0.3f, 0.7f, patch));
    grass = mix(grass, rgb(134, 150, 70), 0.35f * smoothstep(0.55f, 0.7f, fbm(u / 18, v / 18, 58, 3)));
    grass = scaled(grass, 1 + 0.16f * (fbm(u / 2.5f, v / 2.5f, 54, 2) - 0.5f));
    const float wood = woodland(u, v, h);
    grass = mix(grass, rgb(44, 84, 46), wood);

    // Noise moves the height at which sand ends, so the edge of the grass wanders instead of
    // following the coast exactly. The change itself takes 0.018 of height.
    const float bw = beach_width(u, v) + 0.02f * (fbm(u / 25, v / 25, 55, 3) - 0.5f);
    color c = mix(sand, grass, smoothstep(bw, bw + 0.018f, h));

    // Grey rock along the eastern cliff.
    const float cf = cliff_factor(u, v);
    if (cf > 0) {
        const float crack = ridged(u / 9, v / 9, 56, 4);
        color rock = mix(rgb(168, 162, 150), rgb(110, 106, 100), std::pow(crack, 2.0f));
        rock = mix(rock, rgb(120, 140, 84), 0.35f * smoothstep(0.6f, 0.8f, fbm(u / 20, v / 20, 57, 3)));
        // Rock covers the low ground and is gone from height 0.11 up, so the top of the cliff
        // keeps its grass.
        const float band = 1 - smoothstep(0.07f, 0.11f, h);
        c = mix(c, rock, cf * band);
        // The cliff face itself, turned away from the sun.
        c = scaled(c, 1 - 0.35f * cf * (1 - smoothstep(0.0f, 0.03f, h)));
    }

    // Meadow flowers, scattered in small clumps away from the wood and the sand.
    const float meadow = smoothstep(bw + 0.03f, bw + 0.06f, h) * (1 - wood) * smoothstep(8.0f, 12.0f, path_d);
    if (meadow > 0) {
        // Each 4 by 4 pixel cell holds at most one flower. The hashes take the cell, not the
        // pixel, so all pixels of a cell agree on the flower's presence, place and colour.
        const int cx = static_cast<int>(std::floor(u / 4)), cy = static_cast<int>(std::floor(v / 4));
        const float pick = cell_hash(cx, cy, 7);
        const float clump = smoothstep(0.62f, 0.75f, fbm(u / 30, v / 30, 59, 2));
        // In the heart of a clump about 22 cells in 100 bear a flower; between clumps the limit
        // drops to 0.
        if (pick < 0.22f * clump) {
            // The centre stays 0.8 to 3.2 pixels into the cell. A pixel looks at its own cell
            // alone, so a dot that reaches over the border is cut there.
            const float fx = (cx + 0.2f + 0.6f * cell_hash(cx, cy, 8)) * 4,
                        fy = (cy + 0.2f + 0.6f * cell_hash(cx, cy, 9)) * 4;
            const float d = std::hypot(u - fx, v - fy);
            const color petals[3] = {rgb(252, 248, 236), rgb(252, 220, 90), rgb(240, 150, 190)};
            // The % 3 brings the index back to 0 should the hash be exactly 1.
            c = mix(c, petals[static_cast<int>(cell_hash(cx, cy, 10) * 3) % 3],
                    meadow * (1 - smoothstep(0.7f, 1.3f, d)));
        }
    }

    // A small pond in the western meadow, ringed with reeds.
    const float pond = std::hypot((u - 252) / 1.25f, v - 356) - 17 + 4 * (fbm(u / 10, v / 10, 60, 2) - 0.5f);
    // pond is roughly the distance from the bank, negative in the water. From 0 to 3 there are
    // reeds, and from 3 to 4 they fade into the meadow. Dividing by 1.25 widens the pond to about
    // 21 pixels on either side, against 17 up and down.
    if (pond < 4) {
        const color water = mix(rgb(70, 170, 180), rgb(40, 120, 150), smoothstep(0.0f, -14.0f, pond));
        const color reeds = scaled(rgb(96, 130, 60), 0.8f + 0.3f * value_noise(u * 1.5f, v * 1.5f, 63));
        color pc = pond < 0 ? water : reeds;
        if (pond < 0)
            pc = add_light(pc, rgbf(1, 1, 1), 0.25f * (1 - smoothstep(-3.0f, 0.0f, pond)) * (u < 252 ? 1.0f : 0.3f));
        c = mix(c, pc, 1 - smoothstep(3.0f, 4.0f, pond));
    }

    // The paths: trodden earth, darker at the edges.
    const float on_path = 1 - smoothstep(3.6f, 5.6f, path_d);
    if (on_path > 0) {
        color earth = mix(rgb(204, 168, 114), rgb(176, 138, 92), smoothstep(2.0f, 5.0f, path_d));
        earth = scaled(earth, 1 + 0.10f * grain);
        // On the lowest sand the path shows at 35 percent, and it reaches full strength at height
        // 0.08, so the beach end looks faint.
        c = mix(c, earth, on_path * (0.35f + 0.65f * smoothstep(0.02f, 0.08f, h)));
    }
    return c;
}

struct tree_type {
    float x, y, r;
    color dark, light;
};

// Plants on a jittered grid and drops the trees that fail a test. path_d holds plain distances row
// by row, pw wide and jigsaw_height high. It lacks the fading that path_distance adds, so trees
// also keep clear of the path end that is no longer visible.
std::vector<tree_type> place_trees(const std::vector<float>& path_d, int pw, vec2 plaza)
{
    std::vector<tree_type> trees;
    rng r(0x7e1e5);
    const float cell = 21;
    for (float cy = 10; cy < jigsaw_height; cy += cell * 0.86f)
        for (float cx = 10; cx < jigsaw_width; cx += cell) {
            // All five random values are drawn before the first test, so a dropped tree uses up as
            // many as a planted one. Moving a path or the plaza then changes the trees near it;
            // drawing values after a continue would reshuffle the trees that follow.
            const float x = cx + r.range(-7, 7) + (static_cast<int>(cy / cell) % 2) * cell / 2;
            const float y = cy + r.range(-6, 6);
            const float size = r.range(10, 16);
            const float pick = r.unit();
            const float tint = r.unit();
            const float h = land_height(x, y);
            if (h < 0.05f)
                continue;
            // Jitter and row shift can carry a tree past the right or bottom edge, so the index
            // must be clamped before it reads the map.
            const int ix = std::clamp(static_cast<int>(x), 0, pw - 1),
                      iy = std::clamp(static_cast<int>(y), 0, jigsaw_height - 1);
            const float pd = path_d[static_cast<size_t>(iy) * pw + ix];
            // size is the crown radius: a tree of 10 needs 13 pixels to the path, one of 16 needs
            // 19.
            if (pd < size + 3)
                continue;
            // With crowns of up to 16, a gap of 66 keeps them off the paving of radius 41, and a
            // gap of 26 keeps them off the stump of radius 9.
            if (std::hypot(x - plaza.x, y - plaza.y) < 66 || std::hypot(x - stump_at.x, y - stump_at.y) < 26)
                continue;
            const float want = std::max(woodland(x, y, h),
                                        0.05f * (1 - cliff_factor(x, y)) * smoothstep(0.12f, 0.2f, h));
            // want works as a chance. It is near 1 inside the wood and at most 0.05 on high open
            // ground, which leaves a few lone trees there and none on the full cliff.
            if (pick > want)
                continue;
            tree_type t{x, y, size, mix(rgb(26, 70, 40), rgb(44, 96, 46), tint),
                        mix(rgb(104, 156, 70), rgb(138, 176, 80), tint)};
            trees.push_back(t);
        }
    // Drawn from the back (top of the map) forwards.
    std::stable_sort(trees.begin(), trees.end(), [](const tree_type& a, const tree_type& b) { return a.y < b.y; });
    return trees;
}

// For noise between 0 and 1 the outline moves by up to 0.14 of the radius. draw_trees fills a box
// of 1.3 radii around the crown, so a much stronger ripple would be cut off at the box.
float canopy_sd(const tree_type& t, float u, float v)
{
    return sd_circle(u, v, t.x, t.y, t.r) + t.r * 0.28f * (fbm(u / 5, v / 5, 61, 2) - 0.5f);
}

void draw_trees(canvas& big, const std::vector<tree_type>& trees)
{
    const float s = scale;
    // Shadows go down in a loop of their own, before the first crown. In a single loop, a tree's
    // shadow would darken the crowns already drawn behind it.
    for (const tree_type& t : trees) {
        const float ox = t.r * 0.5f, oy = t.r * 0.3f;
        fill_sdf_soft(
            big, [&](float x, float y) { return sd_circle(x / s, y / s, t.x + ox, t.y + oy, t.r * 0.95f) * s; },
            rgb(12, 34, 18, 0.42f), 9, static_cast<int>((t.x - t.r) * s), static_cast<int>((t.y - t.r) * s),
            static_cast<int>((t.x + 2 * t.r) * s), static_cast<int>((t.y + 2 * t.r) * s));
    }
    for (const tree_type& t : trees) {
        fill_sdf(
            big, [&](float x, float y) { return canopy_sd(t, x / s, y / s) * s; },
            [&](float x, float y) {
                const float u = x / s, v = y / s;
                const float nx = (u - t.x) / t.r, ny = (v - t.y) / t.r;
                // The rippled outline can lie outside the radius, where 1 - nx * nx - ny * ny is
                // negative. The floor of 0.05 keeps the square root valid there.
                const float nz = std::sqrt(std::max(0.05f, 1 - nx * nx - ny * ny));
                float spec = 0;
                const float lit = light_surface(nx, ny, nz, spec);
                const float leaves = fbm(u / 2.2f, v / 2.2f, 62, 3);
                color c = mix(t.dark, t.light, clamp01(0.55f * lit - 0.15f + 0.5f * (leaves - 0.5f)));
                return add_light(c, rgbf(1.0f, 0.9f, 0.6f), 0.12f * spec);
            },
            static_cast<int>((t.x - t.r * 1.3f) * s), static_cast<int>((t.y - t.r * 1.3f) * s),
            static_cast<int>((t.x + t.r * 1.3f) * s), static_cast<int>((t.y + t.r * 1.3f) * s));
    }
}

void draw_plaza(canvas& big, vec2 p)
{
    const float s = scale;
    auto box = [&](float r) {
        return std::array<int, 4>{static_cast<int>((p.x - r) * s), static_cast<int>((p.y - r) * s),
                                  static_cast<int>((p.x + r) * s), static_cast<int>((p.y + r) * s)};
    };
    // Soft shadow under the raised paving, then the paving with its joints.
    auto b = box(52);
    // The half-width of 52 leaves 11 pixels around the paving of radius 41, room for the soft
    // shadow and its shift of (3, 2).
    fill_sdf_soft(
        big, [&](float x, float y) { return sd_circle(x / s, y / s, p.x + 3, p.y + 2, 41) * s; },
        rgb(20, 30, 10, 0.35f), 10, b[0], b[1], b[2], b[3]);
    fill_sdf(
        big, [&](float x, float y) { return sd_circle(x / s, y / s, p.x, p.y, 41) * s; },
        [&](float x, float y) {
            const float u = x / s - p.x, v = y / s - p.y;
            const float rr = std::hypot(u, v), ang = std::atan2(v, u);
            color c = mix(rgb(188, 184, 172), rgb(150, 146, 138), fbm(x / 9, y / 9, 71, 3));
            // Ring joints and radial joints between the flagstones.
            const float ring = std::min({std::abs(rr - 20), std::abs(rr - 30), std::abs(rr - 40)});
            // Flagstones per ring, more in the wider rings so that the stones stay of similar
            // size. The counts must be whole numbers: the angle jumps by a full turn at the left
            // side, and a fraction would leave a broken stone there.
            const int band = rr < 20 ? 8 : (rr < 30 ? 14 : 20);
            const float seg = ang / 6.2831853f * band + (rr < 30 ? 0.5f : 0.0f);
            // The distance to the nearest radial joint, as a length along the circle. With 8
            // stones, seg = 2.25 and rr = 18, it is 0.25 * 0.785 * 18, about 3.5 pixels.
            const float radial = std::abs(seg - std::round(seg)) * (6.2831853f / band) * rr;
            // Inside radius 17 the value 99 switches the radial joints off, since they would crowd
            // together under the mosaic.
            const float joint = std::min(ring, rr > 17 ? radial : 99.0f);
            c = scaled(c, 1 - 0.28f * (1 - smoothstep(0.3f, 1.1f, joint)));
            // Light from the left on the raised edge.
            c = scaled(c, 1 + 0.12f * (-u / 41) * smoothstep(34, 41, rr));
            return c;
        },
        b[0], b[1], b[2], b[3]);
    // The hexagon mosaic in the middle: a little honeycomb of coloured tiles.
    const color tiles[4] = {rgb(64, 170, 200), rgb(226, 190, 88), rgb(96, 160, 90), rgb(210, 112, 80)};
    // tw is the width of a hexagon standing on its point, about 7.3. Rows lie 1.5 * tr = 6.3 apart
    // and odd rows shift by half a width, which makes the tiles interlock.
    const float tr = 4.2f, tw = std::sqrt(3.0f) * tr;
    for (int row = -2; row <= 2; ++row)
        for (int col = -2; col <= 2; ++col) {
            const float cx = p.x + col * tw + (row & 1) * tw / 2, cy = p.y + row * 1.5f * tr;
            // Drops the corners of the 5 by 5 grid. Rows of 1, 4, 3, 4 and 1 tiles remain, 13 in
            // all.
            if (std::hypot(cx - p.x, cy - p.y) > 14)
                continue;
            std::vector<vec2> hex;
            for (int k = 0; k < 6; ++k) {
                const float a = 3.14159265f / 3 * k + 3.14159265f / 6;
                // Corners are drawn 0.6 short of the full radius, which leaves a joint of about 1
                // pixel between neighbours.
                hex.push_back({(cx + std::cos(a) * (tr - 0.6f)) * s, (cy + std::sin(a) * (tr - 0.6f)) * s});
            }
            // Adding 20 keeps the left side of % positive: the lowest sum is -6 - 10 + 20 = 4. A
            // negative one would give a negative index.
            fill_polygon(big, hex, tiles[(row * 3 + col * 5 + 20) % 4]);
        }
    // Standing stones around the circle, their shadows towards the evening side.
    for (int k = 0; k < 10; ++k) {
        // Ten stones at radius 52 stand about 32 pixels apart, and a shadow reaches about 13 from
        // its stone's centre. It therefore misses the next stone, and one loop can draw both
        // shadow and stone.
        const float a = 6.2831853f * k / 10 + 0.3f;
        const float cx = p.x + std::cos(a) * 52, cy = p.y + std::sin(a) * 52;
        fill_sdf_soft(
            big, [&](float x, float y) { return sd_ellipse(x / s, y / s, cx + 6, cy + 3, 7, 3.5f) * s; },
            rgb(20, 30, 10, 0.4f), 5, static_cast<int>((cx - 4) * s), static_cast<int>((cy - 6) * s),
            static_cast<int>((cx + 16) * s), static_cast<int>((cy + 10) * s));
        fill_sdf(
            big, [&](float x, float y) { return sd_ellipse(x / s, y / s, cx, cy, 4.6f, 3.8f) * s; },
            [&](float x, float y) {
                const float nx = (x / s - cx) / 4.6f, ny = (y / s - cy) / 3.8f;
                float spec = 0;
                const float lit = light_surface(nx, ny, std::sqrt(std::max(0.05f, 1 - nx * nx - ny * ny)), spec);
                return add_light(scaled(rgb(150, 148, 140), 0.55f + 0.45f * lit), rgbf(1, 1, 1), 0.2f * spec);
            },
            static_cast<int>((cx - 6) * s), static_cast<int>((cy - 6) * s), static_cast<int>((cx + 6) * s),
            static_cast<int>((cy + 6) * s));
    }
}

void draw_stump_and_box(canvas& big)
{
    const float s = scale;
    const vec2 p = stump_at;
    fill_sdf_soft(
        big, [&](float x, float y) { return sd_circle(x / s, y / s, p.x + 4, p.y + 3, 9) * s; }, rgb(10, 25, 10, 0.5f),
        8, static_cast<int>((p.x - 12) * s), static_cast<int>((p.y - 12) * s), static_cast<int>((p.x + 20) * s),
        static_cast<int>((p.y + 20) * s));
    // The stump: bark rim and year rings.
    fill_sdf(
        big, [&](float x, float y) { return sd_circle(x / s, y / s, p.x, p.y, 9) * s; },
        [&](float x, float y) {
            const float rr = std::hypot(x / s - p.x, y / s - p.y);
            // The sine gives a year ring every 6.28 / 2.6, about 2.4 pixels, until the bark takes
            // over near radius 7.
            const color c = mix(rgb(200, 160, 104), rgb(168, 126, 78), 0.5f + 0.5f * std::sin(rr * 2.6f));
            return mix(c, rgb(96, 62, 36), smoothstep(6.8f, 7.8f, rr));
        },
        static_cast<int>((p.x - 12) * s), static_cast<int>((p.y - 12) * s), static_cast<int>((p.x + 12) * s),
        static_cast<int>((p.y + 12) * s));
    // The number box on it: a small carved wooden box with a lid.
    const float bx0 = p.x - 7, by0 = p.y - 5.5f, bx1 = p.x + 7, by1 = p.y + 4.5f;
    fill_sdf_soft(
        big, [&](float x, float y) { return sd_box(x / s, y / s, bx0 + 2, by0 + 2, bx1 + 2.5f, by1 + 2, 1.5f) * s; },
        rgb(20, 10, 0, 0.5f), 4, static_cast<int>((bx0 - 2) * s), static_cast<int>((by0 - 2) * s),
        static_cast<int>((bx1 + 6) * s), static_cast<int>((by1 + 6) * s));
    fill_sdf(
        big, [&](float x, float y) { return sd_box(x / s, y / s, bx0, by0, bx1, by1, 1.5f) * s; },
        [&](float x, float y) {
            const float u = x / s, v = y / s;
            color c = mix(rgb(150, 86, 40), rgb(186, 118, 58), fbm(u / 3, v / 0.8f, 81, 2));
            if (std::abs(v - (by0 + 3.2f)) < 0.45f)
                c = scaled(c, 0.6f);
            // Little number marks carved on the lid.
            for (int k = 0; k < 3; ++k)
                if (std::hypot(u - (bx0 + 3.5f + 3.5f * k), v - (by0 + 6.5f)) < 0.9f)
                    c = rgb(246, 222, 150);
            // Light from the left: 1.15 at bx0, 1 in the middle and 0.85 at bx1.
            c = scaled(c, 1 + 0.15f * (bx0 + 7 - u) / 7);
            return c;
        },
        static_cast<int>((bx0 - 1) * s), static_cast<int>((by0 - 1) * s), static_cast<int>((bx1 + 1) * s),
        static_cast<int>((by1 + 1) * s));
    // A red ring round it: the place the dotted way leads to.
    for (int k = 0; k < 14; ++k) {
        // The ring has radius 16, and fork_to_stump ends at (15, 2) from the stump, about 15.1
        // away, so the dotted way runs right up to it.
        const float a = 6.2831853f * k / 14;
        fill_circle(big, (p.x + std::cos(a) * 16) * s, (p.y + std::sin(a) * 16) * s, 1.5f * s, rgb(200, 36, 40));
    }
}

void draw_dotted_way(canvas& big, const map_paths_type& paths)
{
    const float s = scale;
    // Joined in walking order into one line, so the spacing carries on across the joins. The
    // straight step from the path's end south of the plaza to its start north of it puts dots
    // across the paving. The fork appears twice, but a segment of length 0 adds no dot.
    std::vector<vec2> route = paths.beach_to_plaza;
    route.insert(route.end(), paths.plaza_to_fork.begin(), paths.plaza_to_fork.end());
    route.insert(route.end(), paths.fork_to_stump.begin(), paths.fork_to_stump.end());
    for (const vec2& d : points_along(route, 8)) {
        // Each dot is three circles: a shadow to the lower right, the red dot, and a small light
        // spot to the upper left.
        fill_circle(big, (d.x + 0.6f) * s, (d.y + 0.6f) * s, 2.1f * s, rgb(60, 20, 10, 0.5f));
        fill_circle(big, d.x * s, d.y * s, 1.8f * s, rgb(206, 38, 36));
        fill_circle(big, (d.x - 0.6f) * s, (d.y - 0.6f) * s, 0.8f * s, rgb(255, 150, 130));
    }
}

// p is the middle of the hull's top edge; the hull goes 5 down and the mast 22 up. The wake lies
// to the right and its opacity falls from 0.57 to 0.18, so the boat seems to sail left.
void draw_boat(canvas& big, vec2 p)
{
    const float s = scale;
    // Wake behind the boat.
    for (int k = 1; k <= 4; ++k)
        stroke_line(big, {(p.x + 10 + k * 7) * s, (p.y + 4 + k * 1.2f) * s},
                    {(p.x + 16 + k * 7) * s, (p.y + 4 + k * 1.2f) * s}, 1.6f * s, rgb(235, 248, 248, 0.7f - 0.13f * k));
    fill_sdf_soft(
        big, [&](float x, float y) { return sd_ellipse(x / s, y / s, p.x + 3, p.y + 5, 12, 3.5f) * s; },
        rgb(10, 40, 60, 0.4f), 5, static_cast<int>((p.x - 14) * s), static_cast<int>((p.y - 2) * s),
        static_cast<int>((p.x + 20) * s), static_cast<int>((p.y + 12) * s));
    fill_polygon(big,
                 {{(p.x - 12) * s, p.y * s},
                  {(p.x + 12) * s, p.y * s},
                  {(p.x + 8) * s, (p.y + 5) * s},
                  {(p.x - 8) * s, (p.y + 5) * s}},
                 rgb(128, 72, 38));
    stroke_line(big, {p.x * s, (p.y + 1) * s}, {p.x * s, (p.y - 22) * s}, 1.2f * s, rgb(90, 60, 40));
    fill_polygon(
        big, {{(p.x + 1.5f) * s, (p.y - 21) * s}, {(p.x + 13) * s, (p.y - 2) * s}, {(p.x + 1.5f) * s, (p.y - 2) * s}},
        rgb(250, 242, 222));
    fill_polygon(
        big, {{(p.x - 1.5f) * s, (p.y - 17) * s}, {(p.x - 1.5f) * s, (p.y - 3) * s}, {(p.x - 10) * s, (p.y - 3) * s}},
        rgb(222, 206, 178));
    fill_polygon(big, {{p.x * s, (p.y - 22) * s}, {(p.x + 5) * s, (p.y - 20.5f) * s}, {p.x * s, (p.y - 19) * s}},
                 rgb(210, 60, 50));
}

// seed shapes the outline and seed + 1 the surface, so rocks with different seeds differ in form.
// A pale patch of foam, 3 pixels wider than the rock, goes under it first.
void draw_rocks(canvas& big, vec2 p, float size, uint32_t seed)
{
    const float s = scale;
    fill_sdf_soft(
        big, [&](float x, float y) { return sd_circle(x / s, y / s, p.x, p.y, size + 3) * s; },
        rgb(240, 250, 246, 0.55f), 6, static_cast<int>((p.x - size - 8) * s), static_cast<int>((p.y - size - 8) * s),
        static_cast<int>((p.x + size + 8) * s), static_cast<int>((p.y + size + 8) * s));
    fill_sdf(
        big,
        [&](float x, float y) {
            return (sd_circle(x / s, y / s, p.x, p.y, size) + 2.5f * (fbm(x / 9, y / 9, seed, 2) - 0.5f)) * s;
        },
        [&](float x, float y) {
            const float nx = (x / s - p.x) / size, ny = (y / s - p.y) / size;
            float spec = 0;
            const float lit = light_surface(nx, ny, std::sqrt(std::max(0.05f, 1 - nx * nx - ny * ny)), spec);
            return scaled(mix(rgb(150, 146, 138), rgb(118, 114, 108), ridged(x / 7, y / 7, seed + 1, 3)),
                          0.5f + 0.5f * lit);
        },
        static_cast<int>((p.x - size - 3) * s), static_cast<int>((p.y - size - 3) * s),
        static_cast<int>((p.x + size + 3) * s), static_cast<int>((p.y + size + 3) * s));
}

// A sandy islet with one palm, its shadow towards the east.
void draw_islet(canvas& big, vec2 p)
{
    const float s = scale;
    fill_sdf_soft(
        big, [&](float x, float y) { return sd_ellipse(x / s, y / s, p.x, p.y, 17, 10) * s; }, rgb(130, 220, 206, 0.8f),
        10, static_cast<int>((p.x - 30) * s), static_cast<int>((p.y - 20) * s), static_cast<int>((p.x + 30) * s),
        static_cast<int>((p.y + 20) * s));
    fill_sdf(
        big,
        [&](float x, float y) {
            // The sand is an ellipse of 12 by 7 with a ragged edge, inside the paler shallows of
            // 17 by 10 drawn before it.
            return (sd_ellipse(x / s, y / s, p.x, p.y, 12, 7) + 1.5f * (fbm(x / 8, y / 8, 211, 2) - 0.5f)) * s;
        },
        [&](float x, float) { return scaled(rgb(238, 212, 158), 1.05f - 0.2f * (x / s - p.x + 12) / 24); },
        static_cast<int>((p.x - 16) * s), static_cast<int>((p.y - 10) * s), static_cast<int>((p.x + 16) * s),
        static_cast<int>((p.y + 10) * s));
    const vec2 top{p.x + 2, p.y - 4};
    // Six fronds spread on a flattened circle, 9 across and 6 down. The first three point down the
    // picture and are lighter, the others darker. The trunk's top is drawn last to cover the place
    // where they meet.
    for (int k = 0; k < 6; ++k) {
        const float a = 6.2831853f * k / 6 + 0.4f;
        const vec2 tip{top.x + std::cos(a) * 9, top.y + std::sin(a) * 6};
        stroke_line(big, {(top.x + 3) * s, (top.y + 2) * s}, {(tip.x + 3) * s, (tip.y + 2) * s}, 2.6f * s,
                    rgb(10, 40, 20, 0.3f));
        stroke_line(big, {top.x * s, top.y * s}, {tip.x * s, tip.y * s}, 2.4f * s,
                    k < 3 ? rgb(70, 130, 60) : rgb(50, 104, 48));
    }
    fill_circle(big, top.x * s, top.y * s, 1.6f * s, rgb(110, 80, 40));
}

// Two dolphins leaping, with their splashes.
void draw_dolphins(canvas& big, vec2 p)
{
    const float s = scale;
    // Each body follows half a sine wave, 18 long and 7 high at the middle. The second dolphin is
    // the same shape, moved by (22, 6).
    for (int k = 0; k < 2; ++k) {
        const float ox = p.x + k * 22, oy = p.y + k * 6;
        std::vector<vec2> arc;
        for (int i = 0; i <= 12; ++i) {
            const float t = i / 12.0f;
            arc.push_back({(ox - 9 + 18 * t) * s, (oy - 7 * std::sin(t * 3.14159265f)) * s});
        }
        stroke_polyline(big, arc, 3.4f * s, rgb(70, 96, 120));
        std::vector<vec2> belly;
        // The belly runs from step 2 to step 10 of 12 and lies 0.9 lower, so the dark body still
        // shows at nose and tail.
        for (int i = 2; i <= 10; ++i) {
            const float t = i / 12.0f;
            belly.push_back({(ox - 9 + 18 * t) * s, (oy + 0.9f - 7 * std::sin(t * 3.14159265f)) * s});
        }
        stroke_polyline(big, belly, 1.2f * s, rgb(200, 214, 220));
        fill_polygon(big, {{(ox - 1) * s, (oy - 8) * s}, {(ox + 3) * s, (oy - 11) * s}, {(ox + 3) * s, (oy - 7) * s}},
                     rgb(70, 96, 120));
        for (int d = -1; d <= 1; d += 2)
            fill_circle(big, (ox + d * 10) * s, (oy + 1) * s, 2.0f * s, rgb(240, 250, 250, 0.8f));
    }
}

// A message in a bottle, bobbing in the waves.
void draw_bottle(canvas& big, vec2 p)
{
    const float s = scale;
    stroke_line(big, {(p.x - 12) * s, (p.y + 4) * s}, {(p.x + 12) * s, (p.y + 4) * s}, 1.2f * s,
                rgb(235, 248, 248, 0.5f));
    fill_sdf(
        big,
        [&](float x, float y) {
            // The body is a thick tilted line with round ends. Neck, cork, paper and glint come
            // after it and are placed by offsets from p, so a new tilt here needs new offsets
            // there.
            return sd_segment(x / s, y / s, {p.x - 6, p.y + 2}, {p.x + 4, p.y - 2}, 3.2f) * s;
        },
        [&](float, float y) { return scaled(rgb(90, 170, 120), 1.1f - 0.25f * (y / s - p.y + 3) / 6); },
        static_cast<int>((p.x - 12) * s), static_cast<int>((p.y - 8) * s), static_cast<int>((p.x + 12) * s),
        static_cast<int>((p.y + 8) * s));
    stroke_line(big, {(p.x + 4) * s, (p.y - 2) * s}, {(p.x + 8) * s, (p.y - 3.5f) * s}, 2.2f * s, rgb(80, 150, 110));
    fill_circle(big, (p.x + 8.5f) * s, (p.y - 3.7f) * s, 1.3f * s, rgb(150, 100, 60));
    fill_rect(big, (p.x - 4) * s, (p.y - 1) * s, (p.x + 1) * s, (p.y + 1.4f) * s, rgb(246, 236, 206));
    fill_circle(big, (p.x - 3.5f) * s, (p.y - 0.6f) * s, 1.0f * s, rgb(255, 255, 255, 0.8f));
}

// span is the reach of one wing, not the whole width. The wings bend upwards at 0.4 of it and meet
// at p, the lowest point.
void draw_gull(canvas& big, vec2 p, float span)
{
    const float s = scale;
    stroke_polyline(big,
                    {{(p.x - span) * s, (p.y - span * 0.3f) * s},
                     {(p.x - span * 0.4f) * s, (p.y - span * 0.45f) * s},
                     {p.x * s, p.y * s},
                     {(p.x + span * 0.4f) * s, (p.y - span * 0.45f) * s},
                     {(p.x + span) * s, (p.y - span * 0.3f) * s}},
                    1.1f * s, rgb(250, 250, 246));
}

void draw_compass(canvas& big, vec2 p, float r)
{
    const float s = scale;
    const color ink = rgb(44, 54, 84), cream = rgb(248, 238, 212), gold = rgb(214, 170, 80);
    fill_sdf_soft(
        big, [&](float x, float y) { return sd_circle(x / s, y / s, p.x + 2, p.y + 2, r * 0.62f) * s; },
        rgb(0, 20, 40, 0.3f), 8, static_cast<int>((p.x - r) * s), static_cast<int>((p.y - r) * s),
        static_cast<int>((p.x + r) * s), static_cast<int>((p.y + r) * s));
    // Taking w off the absolute distance gives a band of w on both sides of the circle. The first
    // call makes gold 3.2 pixels wide, and the second puts a thin brown line along its middle.
    auto ring = [&](float rr, float w, color c) {
        fill_sdf(
            big, [&](float x, float y) { return (std::abs(sd_circle(x / s, y / s, p.x, p.y, rr)) - w) * s; }, c,
            static_cast<int>((p.x - rr - 3) * s), static_cast<int>((p.y - rr - 3) * s),
            static_cast<int>((p.x + rr + 3) * s), static_cast<int>((p.y + rr + 3) * s));
    };
    ring(r * 0.62f, 1.6f, gold);
    ring(r * 0.62f, 0.5f, rgb(120, 88, 40));
    for (int k = 0; k < 8; ++k) {
        // The quarter turn taken off makes k = 0 point up, since y grows downwards. Even k are
        // then the four main directions and odd k the diagonals.
        const float a = 3.14159265f / 4 * k - 3.14159265f / 2;
        // With r = 34 the ring lies at about 21. The diagonal points end at 18.7, inside it, while
        // the main ones reach past it.
        const float len = (k % 2 == 0) ? r : r * 0.55f, wid = (k % 2 == 0) ? r * 0.16f : r * 0.12f;
        const vec2 tip{p.x + std::cos(a) * len, p.y + std::sin(a) * len};
        const vec2 side1{p.x + std::cos(a + 1.5708f) * wid, p.y + std::sin(a + 1.5708f) * wid};
        const vec2 side2{p.x + std::cos(a - 1.5708f) * wid, p.y + std::sin(a - 1.5708f) * wid};
        auto big_pt = [&](vec2 q) { return vec2{q.x * s, q.y * s}; };
        // Each point is two triangles that share the line from centre to tip, one light and one
        // dark, which makes it look folded.
        fill_polygon(big, {big_pt(p), big_pt(side1), big_pt(tip)}, k % 2 == 0 ? cream : rgb(230, 214, 180));
        fill_polygon(big, {big_pt(p), big_pt(tip), big_pt(side2)}, k % 2 == 0 ? ink : rgb(96, 104, 130));
    }
    fill_circle(big, p.x * s, p.y * s, 2.2f * s, gold);
    const canvas n = text_canvas(typeface::tahoma_bold, 12 * scale, "N", cream);
    const canvas shade = text_canvas(typeface::tahoma_bold, 12 * scale, "N", rgb(20, 30, 50, 0.7f));
    // Centres the letter on p by its own width, above the north tip. The dark copy goes first,
    // moved by 2 canvas pixels, which is 1 in the final picture.
    const int tx = static_cast<int>(p.x * s - n.w / 2.0f), ty = static_cast<int>((p.y - r - 13) * s);
    draw_canvas(big, shade, tx + 2, ty + 2);
    draw_canvas(big, n, tx, ty);
}

// The frame of the map, a gilded moulding just inside the rounded outline.
void draw_frame(canvas& big)
{
    const float s = scale;
    transform(big, [&](color old, float x, float y) {
        // The outline distance is negative inside, so the sign is turned to make d grow inwards
        // from the edge.
        const float d = -jigsaw_outline_sd(x / s, y / s);  // inside distance, picture pixels
        // Outside the outline and more than 14 pixels in, the pixel stays as it was, its alpha
        // included.
        if (d < 0 || d > 14)
            return old;
        color c = old;
        if (d < 9) {
            // A rounded moulding: a bright crest, darker flanks, lit from the upper left.
            const float t = d / 9;
            const float profile = std::sin(t * 3.14159265f);
            const float u = x / s, v = y / s;
            // The sum is 0.18 at the upper left and -0.16 at the lower right, while the other two
            // corners stay close to 0. The factor 1 - t below makes it strongest at the outer
            // edge.
            const float facing = (u < jigsaw_width / 2.0f ? 0.10f : -0.08f) +
                                 (v < jigsaw_height / 2.0f ? 0.08f : -0.08f);
            color gold = mix(rgb(112, 72, 30), rgb(232, 190, 104), profile);
            gold = scaled(gold, 1 + facing * (1 - t) + 0.08f * (fbm(u / 4, v / 4, 91, 2) - 0.5f));
            c = gold;
        } else if (d < 11) {
            c = scaled(old, 0.55f);  // the shadow the frame throws on the map
        } else if (d > 12.2f && d < 13.2f) {
            c = mix(old, rgb(70, 50, 30), 0.5f);  // a thin inked border line
        }
        // Makes the whole border band opaque. The strip from 11 to 12.2 between shadow and inked
        // line keeps its map colours.
        return with_alpha(c, 1.0f);
    });
}

}  // namespace

canvas paint_island_map()
{
    const jigsaw_layout_type& layout = jigsaw_layout();
    // The plaza sits on the centre of a jigsaw hexagon taken from the layout, so paths, clearing
    // and paving follow if that layout changes.
    const vec2 plaza = layout.hex_centre[6];
    const map_paths_type paths = make_paths(plaza);

    // Distance to the nearest path, from a thin drawing of the paths (picture pixels).
    canvas path_mask = make_canvas(jigsaw_width, jigsaw_height);
    for (const auto* line :
         {&paths.beach_to_plaza, &paths.plaza_to_fork, &paths.fork_to_stump, &paths.fork_ahead, &paths.cliff_path})
        stroke_polyline(path_mask, *line, 1.0f, rgbf(1, 1, 1));
    // Measured once for the whole picture, then read for each ground pixel and each tree. The mask
    // has picture size, so the distances are in picture pixels and not in canvas pixels.
    const std::vector<float> path_d = distance_to_shape(path_mask, 0.5f);
    auto path_distance = [&](float u, float v) {
        const int ix = std::clamp(static_cast<int>(u), 0, jigsaw_width - 1),
                  iy = std::clamp(static_cast<int>(v), 0, jigsaw_height - 1);
        float d = path_d[static_cast<size_t>(iy) * jigsaw_width + ix];
        // Paths thin out and end in the wood ahead, and fade on the sand.
        if (v < 80 && u > 420)
            d += (80 - v) * 0.4f;
        // The extra distance hides the northern end of the path: at v = 66 it is 14 * 0.4 = 5.6,
        // the value at which land_colour stops drawing earth even on the centre line.
        return d;
    };

    canvas big = make_canvas(jigsaw_width * scale, jigsaw_height * scale);
    fill_pixels(big, [&](float x, float y) {
        const float u = x / scale, v = y / scale;
        const float h = land_height(u, v);
        // The noise added to the path distance is never negative, so it eats into the path's edge
        // in places and does not widen it.
        color c = h < 0 ? sea_colour(u, v, h)
                        : land_colour(u, v, h, path_distance(u, v) + 2 * std::abs(fbm(u / 6, v / 6, 99, 2) - 0.5f));
        // Evening light: warm and bright from the west, cooler to the east.
        const float east = u / jigsaw_width;
        // Brightness falls from 1.05 at the western edge to 0.92 at the eastern one. It is applied
        // before the objects are drawn, so they keep their own colours.
        c = scaled(c, 1.05f - 0.13f * east);
        c = add_light(c, rgbf(1.0f, 0.7f, 0.4f), 0.05f * (1 - east));
        return c;
    });

    draw_rocks(big, {96, 470}, 8, 201);
    draw_rocks(big, {114, 486}, 5, 202);
    draw_rocks(big, {662, 470}, 6, 203);
    draw_boat(big, {676, 92});
    draw_islet(big, {548, 38});
    draw_dolphins(big, {196, 44});
    draw_bottle(big, {252, 540});
    draw_gull(big, {150, 64}, 5);
    draw_gull(big, {168, 54}, 4);
    draw_gull(big, {560, 520}, 5);
    draw_plaza(big, plaza);
    // Comes after the plaza, so tree shadows fall on the ground around it, and before the stump
    // and the dots, so that no crown hides the way.
    draw_trees(big, place_trees(path_d, jigsaw_width, plaza));
    draw_stump_and_box(big);
    draw_dotted_way(big, paths);
    draw_compass(big, {700, 514}, 34);
    // Must stay last, since it recolours what is already on the canvas and covers anything that
    // reaches the edge.
    draw_frame(big);

    // Reducing the canvas blends neighbouring pixels, which smooths the edges of the shapes.
    return resize(big, jigsaw_width, jigsaw_height);
}
