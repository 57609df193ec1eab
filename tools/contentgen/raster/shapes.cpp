/*
 * Draws shapes by evaluating a signed distance at each pixel centre and turning it into coverage.
 * The sd_ functions supply distances, and the fill and stroke helpers wrap one in a lambda, work
 * out a bounding box and hand both to fill_sdf, which clips the box to the canvas and blends.
 * Lambdas may hold references to the caller's points because filling finishes before the call
 * returns.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

float sd_circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float sd_ellipse(float x, float y, float cx, float cy, float rx, float ry)
{
    // A first-order approximation, exact on the axes and smooth enough for drawing.
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    // k0 is 1 on the outline, and dividing by the gradient term k1 brings the result back to
    // pixels. With radii 10 and 5, a point 20 right of the centre has k0 = 2 and k1 = 0.2, giving
    // 2 * 1 / 0.2 = 10.
    const float k0 = std::hypot(dx, dy);
    // At the centre k1 would be zero as well; the nearest outline point lies along the shorter
    // radius.
    if (k0 == 0.0f)
        return -std::min(rx, ry);
    const float k1 = std::hypot(dx / rx, dy / ry);
    return k0 * (k0 - 1.0f) / k1;
}

float sd_box(float x, float y, float x0, float y0, float x1, float y1, float radius)
{
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // The box is shrunk by the radius here and the distance reduced by it at the end, which rounds
    // the corners. The radius should therefore not exceed half the shorter side.
    const float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
    const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float sd_segment(float x, float y, vec2 a, vec2 b, float half_width)
{
    const float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
    const float len2 = bx * bx + by * by;
    // Clamping to the ends gives the line round caps, and a segment of zero length becomes a dot.
    const float t = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - bx * t, py - by * t) - half_width;
}

// Keeps the smallest squared distance to an edge, taking one root at the end, and flips the sign
// at each edge crossed by a horizontal ray. Either winding order works; the list must not be
// empty.
float sd_polygon(float x, float y, const std::vector<vec2>& v)
{
    const size_t n = v.size();
    float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
    float s = 1.0f;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
        const float wx = x - v[i].x, wy = y - v[i].y;
        const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        const float bx = wx - ex * t, by = wy - ey * t;
        d = std::min(d, bx * bx + by * by);
        // A corner exactly at height y counts as on the same side for both edges that share it, so
        // the ray does not count it twice.
        const bool c1 = y >= v[i].y, c2 = y<v[j].y, c3 = ex * wy> ey * wx;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
            s = -s;
    }
    return s * std::sqrt(d);
}

float smooth_union(float d1, float d2, float k)
{
    // Once the distances differ by k or more, h reaches 0 or 1 and the smaller one is returned
    // unchanged. Equal distances dip by k / 4: with both at 3 and k = 8 the result is 1. k must
    // not be zero.
    const float h = std::clamp(0.5f + 0.5f * (d2 - d1) / k, 0.0f, 1.0f);
    return d2 + (d1 - d2) * h - k * h * (1.0f - h);
}

void fill_sdf(canvas& c, const sdf_fn& shape, const std::function<color(float, float)>& paint_fn, int x0, int y0,
              int x1, int y1)
{
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, c.w - 1);
    y1 = std::min(y1, c.h - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            // Coverage is full from half a pixel inside, one half on the outline and zero from
            // half a pixel outside.
            const float cover = clamp01(0.5f - shape(fx, fy));
            if (cover > 0.0f)
                blend_pixel(c, x, y, paint_fn(fx, fy), cover);
        }
}

void fill_sdf(canvas& c, const sdf_fn& shape, color col, int x0, int y0, int x1, int y1)
{
    fill_sdf(
        c, shape, [col](float, float) { return col; }, x0, y0, x1, y1);
}

void fill_sdf_soft(canvas& c, const sdf_fn& shape, color col, float feather, int x0, int y0, int x1, int y1)
{
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, c.w - 1);
    y1 = std::min(y1, c.h - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float d = shape(x + 0.5f, y + 0.5f);
            // The fade ends at a distance of `feather`, so the caller's box must reach that far
            // beyond the shape or the edge is cut off.
            const float cover = 1.0f - smoothstep(-0.5f, feather, d);
            if (cover > 0.0f)
                blend_pixel(c, x, y, col, cover);
        }
}

void fill_circle(canvas& c, float cx, float cy, float r, color col)
{
    // The two-pixel margin, here and in the helpers below, takes in the anti-aliased edge and the
    // fraction lost when the bounds are cast to int.
    fill_sdf(
        c, [=](float x, float y) { return sd_circle(x, y, cx, cy, r); }, col, static_cast<int>(cx - r - 2),
        static_cast<int>(cy - r - 2), static_cast<int>(cx + r + 2), static_cast<int>(cy + r + 2));
}

void fill_ellipse(canvas& c, float cx, float cy, float rx, float ry, color col)
{
    fill_sdf(
        c, [=](float x, float y) { return sd_ellipse(x, y, cx, cy, rx, ry); }, col, static_cast<int>(cx - rx - 2),
        static_cast<int>(cy - ry - 2), static_cast<int>(cx + rx + 2), static_cast<int>(cy + ry + 2));
}

void fill_rect(canvas& c, float x0, float y0, float x1, float y1, color col, float radius)
{
    // Coordinates are edges, not pixel indices: a square-cornered rectangle from 2 to 5 fully
    // covers pixels 2, 3 and 4.
    fill_sdf(
        c, [=](float x, float y) { return sd_box(x, y, x0, y0, x1, y1, radius); }, col, static_cast<int>(x0 - 2),
        static_cast<int>(y0 - 2), static_cast<int>(x1 + 2), static_cast<int>(y1 + 2));
}

void fill_polygon(canvas& c, const std::vector<vec2>& pts, color col)
{
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const vec2& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    fill_sdf(
        c, [&pts](float x, float y) { return sd_polygon(x, y, pts); }, col, static_cast<int>(x0 - 2),
        static_cast<int>(y0 - 2), static_cast<int>(x1 + 2), static_cast<int>(y1 + 2));
}

void stroke_line(canvas& c, vec2 a, vec2 b, float width, color col)
{
    const float hw = width / 2;
    fill_sdf(
        c, [=](float x, float y) { return sd_segment(x, y, a, b, hw); }, col,
        static_cast<int>(std::min(a.x, b.x) - hw - 2), static_cast<int>(std::min(a.y, b.y) - hw - 2),
        static_cast<int>(std::max(a.x, b.x) + hw + 2), static_cast<int>(std::max(a.y, b.y) + hw + 2));
}

void stroke_polyline(canvas& c, const std::vector<vec2>& pts, float width, color col)
{
    // This also guards the read of pts[0] below; a single point draws nothing.
    if (pts.size() < 2)
        return;
    const float hw = width / 2;
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const vec2& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // One distance for the whole line, so joints do not double the colour where segments overlap.
    fill_sdf(
        c,
        [&pts, hw](float x, float y) {
            float d = 1e9f;
            for (size_t i = 1; i < pts.size(); ++i)
                d = std::min(d, sd_segment(x, y, pts[i - 1], pts[i], hw));
            return d;
        },
        col, static_cast<int>(x0 - hw - 2), static_cast<int>(y0 - hw - 2), static_cast<int>(x1 + hw + 2),
        static_cast<int>(y1 + hw + 2));
}
