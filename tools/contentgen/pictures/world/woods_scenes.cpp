/*
 * Paints three forest pictures, each on a 1024 by 768 canvas and back to front, so a later call
 * covers what is already there. Each scene sets up a forest_type, lays down backdrop, floor and
 * trees, adds its own props and foreground plants, and ends with light shafts and a vignette over
 * the whole. Props that stand in the forest get their pixel position from a lateral offset and a
 * depth through forest_column and ground_row, and their size from focal divided by depth;
 * foreground pieces use fixed pixel positions. The helpers mostly pair a distance function,
 * negative inside the shape, with a colour function and a pixel box around the shape. Textures
 * come from noise with fixed seeds, a different one for each surface.
 */
#include "woods_scenes.h"

#include <cmath>
#include <vector>

#include "forest.h"
#include "materials.h"
#include "number_box.h"
#include "paint_kit.h"
#include "raster/noise.h"
#include "raster/rng.h"
#include "raster/shapes.h"
#include "trees.h"

namespace {

const int width = 1024, height = 768;

// A signpost at the fork: two boards with carved arrows, one for each way.
void paint_signpost(canvas& c, float x, float base, float h)
{
    // The post's width is the unit for its shadow and rounding, so the whole sign scales with h.
    const float w = h * 0.07f;
    fill_sdf_soft(
        c, [=](float px, float py) { return sd_ellipse(px, py, x + w * 2, base, w * 3, w * 0.6f); },
        rgb(20, 16, 12, 0.45f), w, static_cast<int>(x - w * 4), static_cast<int>(base - w * 2),
        static_cast<int>(x + w * 6), static_cast<int>(base + w * 2));
    fill_sdf(
        c, [=](float px, float py) { return sd_box(px, py, x - w / 2, base - h, x + w / 2, base, w * 0.2f); },
        [=](float px, float py) { return bark_color(px * 2, py, (px - x) / (w / 2), w * 2, 31u); },
        static_cast<int>(x - w), static_cast<int>(base - h - 2), static_cast<int>(x + w), static_cast<int>(base + 2));
    // Boards: one pointing left, one pointing on ahead to the right.
    for (int i = 0; i < 2; ++i) {
        const float dir = i == 0 ? -1.0f : 1.0f;
        // Heights are fractions of the post measured up from its foot. The boards are 0.12 h high,
        // so the upper one spans 0.80 to 0.92 h and the lower one 0.62 to 0.74 h, which leaves a
        // gap of 0.06 h between them.
        const float by = base - h * (i == 0 ? 0.86f : 0.68f);
        const float bw = h * 0.42f, bh = h * 0.12f;
        // Each board starts 0.3 w past the post's centre line on the side away from its point, so
        // it crosses the post instead of only touching it.
        const float x0 = dir < 0 ? x - bw : x - w * 0.3f, x1 = dir < 0 ? x + w * 0.3f : x + bw;
        std::vector<vec2> board = {{x0, by - bh / 2}, {x1, by - bh / 2}, {x1, by + bh / 2}, {x0, by + bh / 2}};
        // The two corners at the pointed end are pulled in by half the board's height and a tip is
        // put between them. The corners run top left, top right, bottom right, bottom left, so the
        // left tip goes in at index 3 and the right one at index 2; at any other place the outline
        // would cross itself.
        if (dir < 0) {
            board[0].x += bh * 0.5f;
            board[3].x += bh * 0.5f;
            board.insert(board.begin() + 3, {x0, by});
        } else {
            board[1].x -= bh * 0.5f;
            board[2].x -= bh * 0.5f;
            board.insert(board.begin() + 2, {x1, by});
        }
        // Taking 0.6 off the distance moves the outline out by 0.6 pixels, which rounds the
        // corners slightly.
        fill_sdf(
            c, [=](float px, float py) { return sd_polygon(px, py, board) - 0.6f; },
            [=](float px, float py) {
                // The noise is stretched about 15 times longer along the board than across it
                // (0.21 h against 0.0144 h), which makes it read as wood grain. Adding i to the
                // seed gives each board its own grain.
                const float g = fbm(px / (bw * 0.5f), py / (bh * 0.12f), 32u + i, 4);
                color k = mix(rgb(120, 88, 60), rgb(186, 150, 104), g);
                // Full brightness at the top edge falls to 0.75 at the bottom edge, as if lit from
                // above.
                k = scaled(k, 1.0f - 0.25f * clamp01((py - (by - bh / 2)) / bh));
                return opaque(tinted(k, rgb(255, 238, 214)));
            },
            static_cast<int>(x0 - 2), static_cast<int>(by - bh), static_cast<int>(x1 + 2), static_cast<int>(by + bh));
        // A carved arrow along the board.
        const float ax0 = x + dir * bw * 0.2f, ax1 = x + dir * bw * 0.8f;
        stroke_line(c, {ax0, by}, {ax1, by}, std::max(1.2f, bh * 0.14f), rgb(70, 48, 32, 0.85f));
        stroke_line(c, {ax1, by}, {ax1 - dir * bh * 0.35f, by - bh * 0.28f}, std::max(1.2f, bh * 0.14f),
                    rgb(70, 48, 32, 0.85f));
        stroke_line(c, {ax1, by}, {ax1 - dir * bh * 0.35f, by + bh * 0.28f}, std::max(1.2f, bh * 0.14f),
                    rgb(70, 48, 32, 0.85f));
    }
}

// Low bushes and ferns scattered over the floor away from the paths, far to near.
void paint_undergrowth(canvas& c, const forest_type& f, uint32_t seed, float max_row)
{
    // A single generator feeds all the draws in sequence. A spot that is skipped makes no draws
    // for size or kind, so changing max_row or the skip limits also changes the plants that come
    // after it.
    rng r(seed);
    // Depth shrinks by a tenth each step, giving 21 rows from 30 down to about 3.6. The steps get
    // shorter towards the viewer, where the same distance covers more of the picture.
    for (float z = 30.0f; z > 3.5f; z *= 0.9f) {
        for (int side = -1; side <= 1; side += 2) {
            // The offset from the middle lies between 1.1 and 4.8 on either side, so the strip
            // down the centre stays free of plants.
            const float lateral = side * r.range(1.4f, 4.5f) + r.range(-0.3f, 0.3f);
            const float x = forest_column(f, lateral, z), y = ground_row(f.view, z);
            // The lower right stays clear for the arrows.
            if (y > max_row || x < -50 || x > width + 50 || (x > 720 && y > 480))
                continue;
            // Pixels per world unit at this depth; plant sizes below are in world units times
            // this.
            const float ppm = f.view.focal / z;
            if (r.unit() < 0.35f) {
                crown_type b;
                b.r = r.range(0.3f, 0.5f) * ppm;
                b.x = x;
                // The centre sits 0.55 radii above the ground row, so the lower part of the crown
                // dips below that row and the bush seems to grow out of the floor.
                b.y = y - b.r * 0.55f;
                fill_sdf_soft(
                    c,
                    [=](float px, float py) { return sd_ellipse(px, py, x + b.r * 0.3f, y, b.r * 1.2f, b.r * 0.2f); },
                    rgb(20, 24, 16, 0.45f), b.r * 0.3f, static_cast<int>(x - b.r * 2), static_cast<int>(y - b.r),
                    static_cast<int>(x + b.r * 2), static_cast<int>(y + b.r));
                b.warmth = 0.4f;
                // No haze up to depth 6, rising to 0.6 at depth 30; halfway, at 18, it is 0.3.
                b.haze = smoothstep(6.0f, 30.0f, z) * 0.6f;
                b.haze_color = rgb(70, 92, 64);
                // Depth and side both go into the seed so that neighbours differ: with seed 56 at
                // depth 30 the left bush gets 3055 and the right one 3057. The -1 for the left
                // side wraps in unsigned arithmetic and still subtracts one.
                b.seed = seed + static_cast<uint32_t>(z * 100) + side;
                paint_crown(c, b);
            } else {
                paint_fern(c, x, y, 0.6f * ppm, seed + static_cast<uint32_t>(z * 50) + side);
            }
        }
    }
}

}  // namespace

// The sign is painted after the trees and canopy so that nothing of them covers it, and the
// undergrowth after the sign because its nearer rows stand in front.
canvas paint_fork_scene()
{
    forest_type f;
    f.glow_x = 600;
    f.seed = 5;
    canvas c = make_canvas(width, height);
    paint_forest_backdrop(c, f);
    // The near path and the two branches overlap between depths 8.5 and 9.5, so no gap opens at
    // the fork. At depth 9 the near path's centre is at about -0.10, where the left branch starts,
    // while the right one starts at 0.15. The left branch then swings away to -6.82 at depth 30;
    // the right one drifts only to 3.37 at depth 55.
    std::vector<forest_path_type> paths = {{[](float z) { return 0.1f * std::sin(z * 0.5f); }, 0.75f, 2.0f, 9.5f},
                                           {[](float z) { return -0.1f - (z - 9.0f) * 0.32f; }, 0.55f, 8.5f, 30.0f},
                                           {[](float z) { return 0.15f + (z - 9.0f) * 0.07f; }, 0.6f, 8.5f, 55.0f}};
    paint_forest_floor(c, f, paths);
    paint_forest_trees(c, f,
                       {{-7.0f, 30.0f, 0.5f, 0.0f},
                        {-2.6f, 34.0f, 0.45f, 0.0f},
                        {4.6f, 36.0f, 0.5f, 0.0f},
                        {7.8f, 26.0f, 0.55f, 0.0f},
                        {-1.3f, 22.0f, 0.5f, 0.01f},
                        {-5.4f, 18.0f, 0.55f, 0.0f},
                        {3.2f, 17.0f, 0.5f, -0.01f},
                        {-3.3f, 11.0f, 0.55f, 0.0f},
                        {1.7f, 12.0f, 0.5f, 0.0f},
                        {5.2f, 13.0f, 0.6f, 0.0f},
                        {-2.0f, 4.0f, 0.62f, 0.02f},
                        {2.75f, 5.0f, 0.55f, -0.02f}});
    paint_canopy(c, f, 150.0f);
    // Must agree with the 9.0 in the branch formulas above, or the sign no longer stands where the
    // paths part.
    const float fork_z = 9.0f;
    paint_signpost(c, forest_column(f, 0.05f, fork_z), ground_row(f.view, fork_z), 1.4f * f.view.focal / fork_z);
    paint_undergrowth(c, f, 56u, 760.0f);
    paint_fern(c, 170, 720, 130, 51u);
    paint_fern(c, 300, 560, 60, 52u);
    paint_fern(c, 690, 560, 64, 53u);
    paint_fern(c, 410, 480, 34, 54u);
    paint_fern(c, 40, 600, 80, 55u);
    paint_light_shafts(c, f, {{-330, 90, 0.4f}, {-10, 110, 0.5f}, {270, 60, 0.36f}, {500, 44, 0.3f}});
    vignette(c, 0.45f, 0.5f, rgb(14, 24, 18));
    return c;
}

namespace {

// The old woodcutter's hut in the clearing: log walls, a mossy roof and a lit window.
void paint_hut(canvas& c, float left, float base, float w, float h)
{
    const float side = w * 0.32f;  // the left wall seen at a slant
    const float front0 = left + side, front1 = left + side + w;
    const float eave = base - h, ridge = eave - h * 0.85f;
    const float ridge_x = (front0 + front1) / 2;
    // Shortens the far end of the side wall: its top comes down by 0.12 h and its foot up by half
    // that, leaving 0.82 h of height, so the wall appears to recede.
    const float back_rise = h * 0.12f;
    fill_sdf_soft(
        c,
        [=](float px, float py) {
            return sd_ellipse(px, py, (front0 + front1) / 2 + w * 0.2f, base, w * 0.75f, h * 0.12f);
        },
        rgb(20, 22, 16, 0.5f), h * 0.1f, static_cast<int>(left - w * 0.3f), static_cast<int>(base - h * 0.3f),
        static_cast<int>(front1 + w * 0.6f), static_cast<int>(base + h * 0.3f));
    // Shared by both walls; lit runs from 0 for cool shade to 1 for warm sunlight, and the seed
    // keeps the grain of the two walls apart.
    auto logs = [=](float px, float py, float lit, uint32_t seed) {
        // Seven logs fit between eaves and foot. In the gable row is negative, but taking the
        // floor still gives a fraction from 0 to 1, so the logs carry on upwards: row -0.25 gives
        // f 0.75.
        const float row = (py - eave) / (h / 7.0f);
        const float f = row - std::floor(row);
        // A half circle over the height of one log: 1 in its middle and 0 at the joints, so the
        // scaling below goes from full brightness down to 0.55 in the seams.
        const float round = std::sqrt(std::max(0.0f, 1.0f - (2 * f - 1) * (2 * f - 1)));
        const float g = fbm(px / (w * 0.08f), py / (h * 0.05f), seed, 4);
        color k = mix(rgb(96, 66, 44), rgb(168, 124, 82), g);
        k = scaled(k, 0.55f + 0.45f * round);
        return opaque(tinted(k, mix(rgb(120, 116, 130), rgb(255, 232, 200), lit)));
    };
    // Left wall, in the light.
    const std::vector<vec2> side_wall = {
        {left, eave + back_rise}, {front0, eave}, {front0, base}, {left, base - back_rise * 0.5f}};
    fill_sdf(
        c, [=](float px, float py) { return sd_polygon(px, py, side_wall); },
        [=](float px, float py) { return logs(px, py, 0.85f, 61u); }, static_cast<int>(left - 2),
        static_cast<int>(eave - 2), static_cast<int>(front0 + 2), static_cast<int>(base + 2));
    // Front wall, turned away from the sun a little.
    const std::vector<vec2> front = {{front0, eave}, {ridge_x, ridge}, {front1, eave}, {front1, base}, {front0, base}};
    fill_sdf(
        c, [=](float px, float py) { return sd_polygon(px, py, front); },
        [=](float px, float py) { return logs(px, py, 0.45f, 62u); }, static_cast<int>(front0 - 2),
        static_cast<int>(ridge - 2), static_cast<int>(front1 + 2), static_cast<int>(base + 2));
    // Door and window.
    const float dx0 = ridge_x - w * 0.13f, dx1 = ridge_x + w * 0.13f, dy0 = base - h * 0.8f;
    fill_rect(c, dx0, dy0, dx1, base, rgb(58, 40, 30), 2.0f);
    // Three seams divide the door into four planks.
    for (int i = 1; i < 4; ++i)
        stroke_line(c, {dx0 + (dx1 - dx0) * i / 4, dy0 + 2}, {dx0 + (dx1 - dx0) * i / 4, base - 1}, 1.2f,
                    rgb(38, 26, 20));
    fill_circle(c, dx1 - (dx1 - dx0) * 0.2f, dy0 + h * 0.42f, std::max(1.5f, w * 0.012f), rgb(200, 170, 90));
    // The window ends at 0.26 w from the front corner and the door begins at 0.37 w, so the two
    // keep apart; changing either width has to respect that.
    const float wx0 = front0 + w * 0.08f, wx1 = front0 + w * 0.26f, wy0 = eave + h * 0.25f, wy1 = eave + h * 0.55f;
    // A rectangle 3 pixels larger on each side goes down first. The glass then covers its middle
    // and leaves the rest as the frame.
    fill_rect(c, wx0 - 3, wy0 - 3, wx1 + 3, wy1 + 3, rgb(70, 48, 34), 2.0f);
    fill_sdf(
        c, [=](float px, float py) { return sd_box(px, py, wx0, wy0, wx1, wy1, 1.0f); },
        [=](float px, float py) {
            const float t = clamp01((py - wy0) / (wy1 - wy0));
            // The glow is brightest at the top left and deepens mostly downwards; the blend
            // reaches 0.9 at the bottom right corner.
            return opaque(mix(rgb(255, 214, 130), rgb(220, 140, 60), t * 0.7f + (px - wx0) / (wx1 - wx0) * 0.2f));
        },
        static_cast<int>(wx0 - 1), static_cast<int>(wy0 - 1), static_cast<int>(wx1 + 1), static_cast<int>(wy1 + 1));
    stroke_line(c, {(wx0 + wx1) / 2, wy0}, {(wx0 + wx1) / 2, wy1}, 2.0f, rgb(70, 48, 34));
    stroke_line(c, {wx0, (wy0 + wy1) / 2}, {wx1, (wy0 + wy1) / 2}, 2.0f, rgb(70, 48, 34));
    // The roof: its left slope in the sun, the gable's overhang in front.
    const float over = w * 0.06f;
    // Painted after the walls so that it covers the top of the side wall, with the overhang
    // carried past the wall's far end.
    const std::vector<vec2> roof_side = {{left - over, eave + back_rise + over * 0.6f},
                                         {ridge_x - side * 0.5f, ridge - back_rise},
                                         {ridge_x + over * 0.2f, ridge - over * 0.4f},
                                         {front0 - over * 0.7f, eave + over * 0.5f}};
    auto roof_paint = [=](float lit, uint32_t seed) {
        // The returned function holds its own copies of lit, seed and the sizes, so it stays valid
        // after roof_paint has returned.
        return [=](float px, float py) {
            const float shingles = fbm(px / (w * 0.03f), py / (h * 0.04f), seed, 4);
            // Moss starts where the noise passes 0.45 and is full from 0.65. It is blended in at
            // no more than 0.75, and its own colour follows the shingle noise, so the shingles
            // still show through it.
            const float moss = smoothstep(0.45f, 0.65f, fbm(px / (w * 0.15f), py / (w * 0.15f), seed + 1u, 4));
            color k = mix(rgb(86, 70, 56), rgb(140, 116, 88), shingles);
            k = mix(k, mix(rgb(70, 96, 40), rgb(130, 150, 60), shingles), moss * 0.75f);
            return opaque(tinted(k, mix(rgb(120, 118, 130), rgb(255, 232, 196), lit)));
        };
    };
    fill_sdf(
        c, [=](float px, float py) { return sd_polygon(px, py, roof_side); }, roof_paint(0.9f, 63u),
        static_cast<int>(left - over * 2), static_cast<int>(ridge - back_rise - 4), static_cast<int>(ridge_x + 4),
        static_cast<int>(eave + back_rise + over + 4));
    const float th = h * 0.09f;
    // The two gable boards meet at r1, a little above the ridge. They go on last and hide the edge
    // where the roof slope meets the front wall; the right one is darker because it faces away
    // from the sun.
    const vec2 r0{front0 - over, eave + over * 0.5f}, r1{ridge_x, ridge - th * 0.6f},
        r2{front1 + over, eave + over * 0.5f};
    stroke_line(c, r0, r1, th, rgb(112, 90, 70));
    stroke_line(c, r1, r2, th, rgb(84, 68, 56));
}

// The great stump, sawn long ago: a flat top of rings with the number box's spot on it.
void paint_stump(canvas& c, float cx, float cy, float rx, float ry)
{
    // Ten pixels below the picture, so the trunk runs out of view instead of ending in it.
    const float bottom = height + 10.0f;
    auto body = [=](float px, float py) {
        const float t = clamp01((py - cy) / (bottom - cy));
        // The trunk spreads slowly at first and then fast near the ground. With rx 176 the half
        // width is 176 at the cut, about 194 halfway down and about 259 at the bottom.
        const float half = rx * (1.0f + 0.12f * t + 0.35f * std::pow(t, 3.0f));
        // Root swellings: the sine picks the columns that bulge, the square of t keeps them low on
        // the trunk. Together with the flare the half width stays within 1.59 rx, inside the 1.7
        // rx box used for filling; a wider flare needs a wider box.
        const float root = std::max(0.0f, std::sin((px - cx) / rx * 5.0f + 1.0f)) * rx * 0.12f * std::pow(t, 2.0f);
        const float side = std::abs(px - cx) - half - root;
        // The larger of the two distances keeps only what is both within the sides and below the
        // cut.
        return std::max(side, cy - py);
    };
    fill_sdf(
        c, body,
        [=](float px, float py) {
            const float u = (px - cx) / (rx * 1.2f);
            // Beyond 1.2 rx the flared foot would leave the range from -1 to 1, so it keeps the
            // value of the edge.
            return bark_color(px, py, std::clamp(u, -1.0f, 1.0f), rx * 0.22f, 71u);
        },
        static_cast<int>(cx - rx * 1.7f), static_cast<int>(cy - 2), static_cast<int>(cx + rx * 1.7f), height - 1);
    // The cut face.
    const float pith_x = cx + rx * 0.08f, pith_y = cy + ry * 0.05f;
    fill_sdf(
        c, [=](float px, float py) { return sd_ellipse(px, py, cx, cy, rx, ry); },
        [=](float px, float py) {
            const float dx = (px - pith_x) / rx, dy = (py - pith_y) / ry;
            const float rr = std::sqrt(dx * dx + dy * dy);
            // Round the rings the noise is read on a circle, so it closes without a seam.
            const float ang = std::atan2(dy, dx), ca = std::cos(ang), sa = std::sin(ang);
            const float wobble = fbm(ca + 4.0f + rr * 3.0f, sa, 72u, 3) * 0.06f;
            // Thin dark latewood lines in paler wood.
            const float ring_pos = (rr + wobble) * 9.0f;
            const float ring_f = ring_pos - std::floor(ring_pos);
            // Stays at 1 for most of a ring, drops to 0 between 0.86 and 0.94 and is back at 1
            // when the ring ends, so there is no jump where the next begins.
            const float ring = 1.0f - smoothstep(0.78f, 0.86f, ring_f) * (1.0f - smoothstep(0.94f, 1.0f, ring_f));
            // The noise changes more with the angle than with the radius, which draws the cracks
            // outwards. The second factor keeps the middle whole up to 0.2 and lets them reach
            // full strength at 0.6.
            const float crack = smoothstep(0.9f, 0.97f, ridged(ca * 2.5f + rr * 2.0f, sa * 2.5f, 73u, 3)) *
                                smoothstep(0.2f, 0.6f, rr);
            color k = mix(rgb(176, 136, 92), rgb(214, 176, 124),
                          ring * 0.6f + fbm(px / 30.0f, py / 10.0f, 74u, 3) * 0.4f);
            // Weathered grey towards the rim, a dark band of bark round it.
            k = mix(k, rgb(150, 136, 118), smoothstep(0.6f, 0.95f, rr) * 0.6f);
            k = mix(k, rgb(70, 52, 40), smoothstep(0.93f, 1.0f, rr));
            k = mix(k, rgb(92, 64, 44), crack * 0.8f);
            // Moss is blended in last and only from 0.7 outwards, so it grows over the bark, the
            // grey and the cracks near the rim.
            const float moss = smoothstep(0.55f, 0.7f, fbm(px / 22.0f, py / 8.0f, 75u, 4)) *
                               smoothstep(0.7f, 0.95f, rr);
            k = mix(k, rgb(84, 116, 46), moss * 0.8f);
            return opaque(tinted(k, rgb(255, 236, 206)));
        },
        static_cast<int>(cx - rx - 2), static_cast<int>(cy - ry - 2), static_cast<int>(cx + rx + 2),
        static_cast<int>(cy + ry + 2));
}

// The point x, y is the foot of the stem, and every measure is a fraction of size. The stem goes
// first so that the cap hides its upper end.
void paint_toadstool(canvas& c, float x, float y, float size)
{
    fill_rect(c, x - size * 0.16f, y - size * 0.7f, x + size * 0.16f, y, rgb(236, 226, 206), size * 0.12f);
    fill_sdf(
        c,
        [=](float px, float py) {
            // An ellipse cut off flat below by the second distance. For size 26 at row 742 the cap
            // runs from about row 713 down to row 725.
            return std::max(sd_ellipse(px, py, x, y - size * 0.7f, size * 0.6f, size * 0.42f), py - (y - size * 0.66f));
        },
        [=](float px, float py) {
            const float lit = clamp01(0.8f - (px - x) / size * 0.8f);
            color k = mix(rgb(150, 34, 26), rgb(226, 64, 40), lit);
            // Noise is looked up per cell of 0.14 by 0.12 size, so all pixels in a cell agree and
            // form one spot; at size 26 a cell is about 3.6 by 3.1 pixels. Only cells above 0.82
            // turn pale.
            const float spot = smoothstep(
                0.82f, 0.9f, grain(static_cast<int>(px / (size * 0.14f)), static_cast<int>(py / (size * 0.12f)), 76u));
            return opaque(mix(k, rgb(250, 240, 226), spot));
        },
        static_cast<int>(x - size), static_cast<int>(y - size * 1.3f), static_cast<int>(x + size), static_cast<int>(y));
}

}  // namespace

canvas paint_stump_scene()
{
    forest_type f;
    f.glow_x = 700;
    f.seed = 6;
    canvas c = make_canvas(width, height);
    paint_forest_backdrop(c, f);
    // Sets the end of the path and the hut's position and scale together, so the hut can be moved
    // in depth by this number alone.
    const float hut_z = 17.0f;
    std::vector<forest_path_type> paths = {{[hut_z](float z) { return 0.4f + (z / hut_z) * 2.9f; }, 0.5f, 3.0f, hut_z}};
    paint_forest_floor(c, f, paths);
    paint_forest_trees(c, f,
                       {{-8.0f, 30.0f, 0.5f, 0.0f},
                        {-3.0f, 26.0f, 0.5f, 0.0f},
                        {7.5f, 28.0f, 0.55f, 0.0f},
                        {9.5f, 20.0f, 0.6f, 0.0f},
                        {-5.2f, 16.0f, 0.55f, 0.0f},
                        {0.6f, 21.0f, 0.45f, 0.0f},
                        {-2.4f, 9.0f, 0.6f, 0.01f},
                        {-3.6f, 4.2f, 0.7f, 0.0f}});
    // The hut is given in world units, 3.6 wide and 2.2 high, and this turns them into pixels at
    // its depth.
    const float hut_ppm = f.view.focal / hut_z;
    paint_hut(c, forest_column(f, 1.6f, hut_z), ground_row(f.view, hut_z), 3.6f * hut_ppm, 2.2f * hut_ppm);
    // At depth 12 this tree is nearer than the hut at 17, so it must be painted after it; in the
    // list above, the hut would cover it where they overlap.
    paint_forest_trees(c, f, {{5.8f, 12.0f, 0.6f, -0.01f}});
    paint_canopy(c, f, 130.0f);
    paint_undergrowth(c, f, 66u, 600.0f);
    // The stump's flat top takes the box's foot; a soft shadow where it stands makes it sit there.
    const float box_mid = number_box_x + number_box_w / 2.0f, box_foot = number_box_y + number_box_h;
    paint_stump(c, box_mid, box_foot - 16.0f, 176, 44);
    fill_sdf_soft(
        c, [=](float px, float py) { return sd_ellipse(px, py, box_mid + 6, box_foot - 3, 62, 9); },
        rgb(52, 34, 22, 0.5f), 9.0f, static_cast<int>(box_mid - 80), static_cast<int>(box_foot - 25),
        static_cast<int>(box_mid + 90), static_cast<int>(box_foot + 25));
    // A second shadow, narrower and sharper than the first, darkens the line of contact right
    // under the box.
    fill_sdf_soft(
        c, [=](float px, float py) { return sd_ellipse(px, py, box_mid + 4, box_foot - 2, 56, 5); },
        rgb(40, 26, 18, 0.4f), 3.0f, static_cast<int>(box_mid - 70), static_cast<int>(box_foot - 15),
        static_cast<int>(box_mid + 80), static_cast<int>(box_foot + 15));
    paint_toadstool(c, 118, 742, 26);
    paint_toadstool(c, 146, 750, 17);
    paint_fern(c, 470, 760, 120, 67u);
    paint_fern(c, 60, 720, 90, 68u);
    paint_light_shafts(c, f, {{-200, 110, 0.42f}, {120, 70, 0.32f}, {420, 50, 0.3f}});
    vignette(c, 0.4f, 0.5f, rgb(14, 24, 18));
    return c;
}

namespace {

// A great tree fallen across the way, its root plate torn up on the left.
void paint_fallen_tree(canvas& c, vec2 a, vec2 b, float thick)
{
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    const float ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
    // Shadow on the ground beneath and behind it.
    fill_sdf_soft(
        c,
        [=](float px, float py) {
            return sd_segment(px, py, {a.x, a.y + thick * 0.45f}, {b.x, b.y + thick * 0.4f}, thick * 0.35f);
        },
        rgb(20, 20, 14, 0.55f), thick * 0.4f, static_cast<int>(std::min(a.x, b.x) - thick),
        static_cast<int>(std::min(a.y, b.y) - thick), static_cast<int>(std::max(a.x, b.x) + thick),
        static_cast<int>(std::max(a.y, b.y) + thick * 1.5f));
    // Root plate: a disc of earth torn up on edge, roots radiating out of it.
    const float rr = thick * 1.5f;
    auto plate = [=](float px, float py) {
        const float ang = std::atan2(py - a.y, px - a.x);
        // The radius varies between 0.8 and 1.05 rr as long as the noise stays within 0 and 1.
        // Reading it on a circle makes the ragged edge close on itself.
        const float edge = rr * (0.8f + 0.25f * fbm(std::cos(ang) * 2.0f + 5.0f, std::sin(ang) * 2.0f, 81u, 4));
        return sd_ellipse(px, py, a.x, a.y, edge * 0.55f, edge);
    };
    fill_sdf(
        c, plate,
        [=](float px, float py) {
            const float n = fbm(px / 9.0f, py / 9.0f, 83u, 4);
            // Dividing by 0.55 undoes the sideways squash, so d is about 1 all round the rim and
            // the earth lightens evenly outwards.
            const float d = std::hypot((px - a.x) / 0.55f, py - a.y) / rr;
            color k = mix(rgb(52, 38, 28), rgb(118, 90, 62), n * 0.6f + smoothstep(0.3f, 0.95f, d) * 0.4f);
            const float lit = clamp01(0.75f - (px - a.x) / rr * 0.9f - (py - a.y) / rr * 0.3f);
            return opaque(tinted(k, mix(rgb(100, 100, 104), rgb(255, 228, 196), lit)));
        },
        static_cast<int>(a.x - rr), static_cast<int>(a.y - rr * 1.2f), static_cast<int>(a.x + rr),
        static_cast<int>(a.y + rr * 1.2f));
    rng roots(87u);
    for (int i = 0; i < 16; ++i) {
        // Sixteen roots, about 0.39 radians apart; the jitter of 0.15 each way cannot make
        // neighbours swap places.
        const float ang = i * 6.2831f / 16 + roots.range(-0.15f, 0.15f);
        const float r0 = rr * 0.25f, r1 = rr * roots.range(0.95f, 1.35f);
        std::vector<vec2> line;
        for (int k = 0; k <= 6; ++k) {
            const float t = k / 6.0f;
            const float rad = r0 + (r1 - r0) * t;
            const float wob = std::sin(t * 5.0f + i) * rr * 0.04f;
            // Only the last two points sag, the final one by 0.08 rr, which is about 10 pixels at
            // thickness 84. The factor 0.55 matches the squashed plate.
            line.push_back({a.x + std::cos(ang) * rad * 0.55f + wob,
                            a.y + std::sin(ang) * rad + wob + (t > 0.8f ? (t - 0.8f) * rr * 0.4f : 0.0f)});
        }
        stroke_polyline(c, line, std::max(1.5f, thick * 0.06f), rgb(92, 70, 50));
    }
    // The trunk: round, lit from above left, thick moss along its top.
    fill_sdf(
        c,
        [=](float px, float py) {
            // The position along the trunk from 0 at a to 1 at b narrows the radius by up to 30
            // percent: at thickness 84 it goes from 42 to 29.4 pixels.
            const float t = clamp01(((px - a.x) * ux + (py - a.y) * uy) / len);
            return sd_segment(px, py, a, b, thick * 0.5f * (1.0f - 0.3f * t));
        },
        [=](float px, float py) {
            const float t = clamp01(((px - a.x) * ux + (py - a.y) * uy) / len);
            // Signed position across the trunk in local radii: -1 at the upper edge, 0 on the
            // centre line, 1 at the lower edge.
            const float across = (-(px - a.x) * uy + (py - a.y) * ux) / (thick * 0.5f * (1.0f - 0.3f * t));
            const float bark = fbm(((px - a.x) * ux + (py - a.y) * uy) / (thick * 1.2f), across * 3.0f, 85u, 4);
            color k = mix(rgb(74, 58, 46), rgb(134, 110, 86), bark);
            // The limits are given in falling order, so moss grows towards the top: none from 0.1
            // downwards, half at -0.2 and full from -0.5 upwards. The noise frays that border.
            const float moss = smoothstep(0.1f, -0.5f, across + (fbm(px / 12.0f, py / 12.0f, 86u, 3) - 0.5f) * 0.8f);
            k = mix(k, mix(rgb(70, 100, 40), rgb(132, 156, 64), bark), moss * 0.85f);
            const float lit = clamp01(0.7f - across * 0.55f);
            return opaque(tinted(k, mix(rgb(100, 104, 110), rgb(255, 232, 196), lit)));
        },
        static_cast<int>(std::min(a.x, b.x) - thick), static_cast<int>(std::min(a.y, b.y) - thick),
        static_cast<int>(std::max(a.x, b.x) + thick), static_cast<int>(std::max(a.y, b.y) + thick));
    // A few broken branches still standing up from its upper side.
    for (int i = 0; i < 4; ++i) {
        const float t = 0.42f + 0.15f * i;
        const float half = thick * 0.5f * (1.0f - 0.3f * t);
        // The branch starts 0.6 of the radius above the centre line, inside the trunk, so no gap
        // shows where it joins.
        const vec2 on{a.x + (b.x - a.x) * t + uy * half * 0.6f, a.y + (b.y - a.y) * t - ux * half * 0.6f};
        // Lengths alternate between 0.8 and 1.1 thicknesses upwards, and each branch leans further
        // right than the one before.
        const vec2 tip{on.x + thick * (0.25f + 0.15f * i), on.y - thick * (0.8f + 0.3f * (i % 2))};
        const float w = thick * 0.13f * (1.0f - 0.15f * i);
        fill_sdf(
            c, [=](float px, float py) { return sd_segment(px, py, on, tip, w * 0.5f); },
            [=](float px, float py) {
                // The cross product divided by the branch's length is the distance from its axis;
                // dividing by half the width as well gives 1 on the left, lit edge and -1 on the
                // right one.
                const float across = ((px - on.x) * (tip.y - on.y) - (py - on.y) * (tip.x - on.x)) /
                                     (std::hypot(tip.x - on.x, tip.y - on.y) * w * 0.5f);
                return opaque(mix(rgb(150, 124, 98), rgb(70, 56, 46), clamp01(0.5f - across * 0.5f)));
            },
            static_cast<int>(std::min(on.x, tip.x) - w), static_cast<int>(std::min(on.y, tip.y) - w),
            static_cast<int>(std::max(on.x, tip.x) + w), static_cast<int>(std::max(on.y, tip.y) + w));
    }
}

}  // namespace

canvas paint_fallen_tree_scene()
{
    forest_type f;
    f.glow_x = 470;
    f.seed = 7;
    canvas c = make_canvas(width, height);
    paint_forest_backdrop(c, f);
    std::vector<forest_path_type> paths = {{[](float z) { return -0.2f * std::sin(z * 0.2f); }, 0.7f, 2.0f, 60.0f}};
    paint_forest_floor(c, f, paths);
    paint_forest_trees(c, f,
                       {{-6.0f, 30.0f, 0.5f, 0.0f},
                        {-1.8f, 36.0f, 0.45f, 0.0f},
                        {3.4f, 32.0f, 0.5f, 0.0f},
                        {6.8f, 24.0f, 0.55f, 0.0f},
                        {-4.2f, 19.0f, 0.55f, 0.0f},
                        {2.6f, 16.0f, 0.5f, 0.0f},
                        {-2.2f, 12.0f, 0.55f, 0.01f},
                        {-3.2f, 5.0f, 0.66f, 0.01f}});
    paint_canopy(c, f, 140.0f);
    paint_undergrowth(c, f, 77u, 560.0f);
    // The far end lies beyond the right edge of the 1024 pixel picture, so the tree runs out of
    // view. It comes after the undergrowth, which it covers, and before the two ferns that stand
    // in front of it.
    paint_fallen_tree(c, {150, 560}, {1090, 470}, 84);
    paint_fern(c, 620, 560, 70, 78u);
    paint_fern(c, 250, 720, 100, 79u);
    paint_light_shafts(c, f, {{-260, 90, 0.38f}, {60, 60, 0.3f}, {360, 40, 0.26f}});
    // The way on lies in a bright evening mist: the picture is shown dimmed, so it keeps light.
    transform(c, [](color old, float, float y) {
        // The mist thins from 0.22 at the top to 0.11 at the bottom.
        const float mist = 0.22f * (1.0f - 0.5f * y / height);
        // mix blends alpha too, so the old alpha is put back.
        return with_alpha(mix(old, rgb(196, 192, 150), mist), old.a);
    });
    vignette(c, 0.25f, 0.6f, rgb(14, 24, 18));
    return c;
}
