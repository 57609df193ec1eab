/*
 * Cuts a painted picture into the jigsaw's pieces and writes them with their glows and home
 * positions. A count of sample points per pixel, taken once for the whole picture, decides how
 * opaque each piece is at each pixel, and so also each piece's bounding box. The colour comes from
 * the picture, with a bevel worked out from the distance to the piece's outline. The glows and the
 * assembled picture are then made from the cut pieces alone, so they follow the same edges.
 */
#include "jigsaw_pieces.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/text_file.h"
#include "jigsaw_picture.h"
#include "paint_helpers.h"
#include "raster/filters.h"
#include "raster/io.h"

namespace {

constexpr int samples = 4;  // per axis, per pixel
constexpr int sample_total = samples * samples;
constexpr int glow_grow = 35;

// How many of a pixel's samples fall in each piece (slot 0: outside the picture).
struct coverage_type {
    // One entry a pixel, row by row; the counts of an entry add up to sample_total.
    std::vector<std::array<uint8_t, jigsaw_piece_count + 1>> count;
};

coverage_type measure_coverage()
{
    coverage_type cov;
    cov.count.assign(static_cast<size_t>(jigsaw_width) * jigsaw_height, {});
    for (int y = 0; y < jigsaw_height; ++y)
        for (int x = 0; x < jigsaw_width; ++x) {
            auto& c = cov.count[static_cast<size_t>(y) * jigsaw_width + x];
            const float cx = x + 0.5f, cy = y + 0.5f;
            const int n = jigsaw_piece_at(cx, cy);
            // Well inside one piece (or well outside the picture): no need to sample.
            const float margin = n == 0 ? jigsaw_outline_sd(cx, cy) : -jigsaw_piece_sd(n, cx, cy);
            // A pixel's corner lies about 0.71 from its centre, so beyond 0.75 no outline can
            // cross the pixel and all 16 samples would agree.
            if (margin > 0.75f) {
                c[n] = sample_total;
                continue;
            }
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx)
                    ++c[jigsaw_piece_at(x + (sx + 0.5f) / samples, y + (sy + 0.5f) / samples)];
        }
    return cov;
}

// Opacity of piece n in one pixel. The piece with the most samples owns the pixel, the lowest
// number winning a tie, and also takes its neighbours' share; only samples outside the picture
// thin it. With 10 samples in piece 3 and 6 in piece 7, piece 3 gets 1 and piece 7 gets 0.375. In
// an 8 to 8 tie the second piece would reach 0.5, so the cap holds it at 0.49, below the 0.5 at
// which jigsaw_glow counts a pixel as part of the shape.
float piece_alpha(const std::array<uint8_t, jigsaw_piece_count + 1>& c, int n)
{
    if (c[n] == 0)
        return 0;
    int owner = 1;
    for (int k = 2; k <= jigsaw_piece_count; ++k)
        if (c[k] > c[owner])
            owner = k;
    if (n == owner)
        return static_cast<float>(sample_total - c[0]) / sample_total;
    return std::min(static_cast<float>(c[n]) / sample_total, 0.49f);
}

// The bevel that lets the player see the piece: a dark cut line at the very edge, then a
// narrow band lit on the sides facing the evening light and shaded on the others.
color bevelled(color c, int n, float x, float y)
{
    const float sd = jigsaw_piece_sd(n, x, y);
    const float inside = -sd;
    if (inside > 4.5f)
        return c;
    const float e = 0.35f;
    // The slope of the distance field, taken across 0.35 pixels either way, points out of the
    // piece. Only its direction is used; the floor on gl avoids dividing by zero where the slope
    // vanishes.
    const float gx = jigsaw_piece_sd(n, x + e, y) - jigsaw_piece_sd(n, x - e, y);
    const float gy = jigsaw_piece_sd(n, x, y + e) - jigsaw_piece_sd(n, x, y - e);
    const float gl = std::max(1e-4f, std::hypot(gx, gy));
    // Outward normal against the direction the light comes from (upper left).
    const float facing = (-gx / gl - gy / gl) * 0.7071f;
    const float band = 1 - smoothstep(1.2f, 4.5f, inside);
    c = scaled(c, 1 + 0.24f * facing * band);
    const float line = 1 - smoothstep(0.4f, 1.5f, inside);
    c = mix(c, multiply(c, rgbf(0.42f, 0.36f, 0.32f)), line);
    return {clamp01(c.r), clamp01(c.g), clamp01(c.b), 1};
}

}  // namespace

jigsaw_cut_type cut_jigsaw(const canvas& picture)
{
    const coverage_type cov = measure_coverage();
    jigsaw_cut_type cut;
    for (int n = 1; n <= jigsaw_piece_count; ++n) {
        // Starts as an inside-out box, so x1 stays -1 when no pixel holds a sample of the piece.
        int x0 = jigsaw_width, y0 = jigsaw_height, x1 = -1, y1 = -1;
        for (int y = 0; y < jigsaw_height; ++y)
            for (int x = 0; x < jigsaw_width; ++x)
                if (cov.count[static_cast<size_t>(y) * jigsaw_width + x][n] > 0) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        if (x1 < 0)
            throw std::runtime_error("jigsaw piece " + std::to_string(n) + " is empty");
        // x1 and y1 are the last covered column and row, hence the + 1.
        canvas p = make_canvas(x1 - x0 + 1, y1 - y0 + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float a = piece_alpha(cov.count[static_cast<size_t>(y) * jigsaw_width + x], n);
                if (a <= 0)
                    continue;
                const color c = bevelled(pixel_at(picture, x, y), n, x + 0.5f, y + 0.5f);
                set_pixel(p, x - x0, y - y0, with_alpha(c, a));
            }
        cut.piece[n] = std::move(p);
        cut.x[n] = x0;
        cut.y[n] = y0;
    }
    return cut;
}

canvas jigsaw_glow(const canvas& piece)
{
    const canvas big = padded(piece, glow_grow);
    // Both distances split the piece at alpha 0.5, so its faint fringe counts as outside.
    const std::vector<float> outside = distance_to_shape(big, 0.5f);
    // Distance inwards from the edge, for a bright rim just inside the outline.
    canvas inverse = make_canvas(big.w, big.h);
    for (size_t i = 0; i < big.px.size(); ++i)
        inverse.px[i].a = big.px[i].a >= 0.5f ? 0.0f : 1.0f;
    const std::vector<float> inside = distance_to_shape(inverse, 0.5f);
    canvas g = make_canvas(big.w, big.h);
    const color warm = rgb(255, 238, 176), white = rgb(255, 252, 236);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            const size_t i = static_cast<size_t>(y) * g.w + x;
            float a;
            color c = warm;
            if (outside[i] > 0) {
                const float t = clamp01(1 - outside[i] / glow_grow);
                // Falls from 0.92 at the outline to 0 at 35 pixels; 7 pixels out, t is 0.8 and the
                // alpha about 0.51. The rim inside also rises towards 0.92, so the two sides meet
                // without a visible step.
                a = 0.92f * t * t * (0.3f + 0.7f * t);
            } else {
                // A light veil over the piece itself, brightest along its edge.
                const float rim = 1 - smoothstep(0.0f, 10.0f, inside[i]);
                a = 0.42f + 0.5f * rim;
                c = mix(warm, white, 0.6f);
            }
            set_pixel(g, x, y, with_alpha(c, a));
        }
    return g;
}

canvas assemble_jigsaw(const jigsaw_cut_type& cut)
{
    canvas all = make_canvas(jigsaw_width, jigsaw_height);
    for (int n = 1; n <= jigsaw_piece_count; ++n)
        draw_canvas(all, cut.piece[n], cut.x[n], cut.y[n]);
    return all;
}

canvas write_jigsaw(const std::filesystem::path& out)
{
    // Cutting comes first, so an empty piece throws before any file is written.
    const jigsaw_cut_type cut = cut_jigsaw(paint_jigsaw_picture());
    const std::filesystem::path dir = out / "images/hexagon2";
    std::filesystem::create_directories(dir / "glow");
    std::vector<std::string> homes;
    for (int n = 1; n <= jigsaw_piece_count; ++n) {
        save_png(cut.piece[n], dir / (std::to_string(n) + ".png"), {.masked = true});
        save_png(jigsaw_glow(cut.piece[n]), dir / "glow" / (std::to_string(n) + ".png"), {.masked = true});
        // Two lines a piece, x then y, in piece order: the top left of the piece's own picture on
        // the screen, not of its larger glow.
        homes.push_back(std::to_string(jigsaw_screen_x + cut.x[n]));
        homes.push_back(std::to_string(jigsaw_screen_y + cut.y[n]));
    }
    write_text_lines(dir / "pieces.txt", homes);
    return assemble_jigsaw(cut);
}
