/*
 * Fills shapes given as signed distances onto a canvas, from flat colour to lit, rounded bodies.
 * Each fill turns its design-space area into a clipped pixel range, maps every pixel centre back
 * to design units, and converts the distance there into a coverage for blend_pixel. Later fills
 * blend over earlier ones, so callers paint from back to front. The area bounds the work: a shape
 * that reaches well beyond it is cut off. paint_stroke and paint_eye are built from these same
 * fills.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

#include "raster/noise.h"

namespace {

// Both ends are inclusive. A range wholly off the canvas ends up with its end before its start, so
// the loops over it do nothing.
struct pixel_box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Rounds outwards and adds two pixels so soft edges are not cut, then clips to the canvas. With s
// = 2 and ox = 0, u from 20 to 30 gives pixels 38 to 62. The scale must be positive, or the ends
// swap.
pixel_box pixels_of(const canvas& c, const place_type& p, area_type a)
{
    pixel_box b;
    b.x0 = std::max(0, static_cast<int>(std::floor(p.ox + p.s * a.u0)) - 2);
    b.y0 = std::max(0, static_cast<int>(std::floor(p.oy + p.s * a.v0)) - 2);
    b.x1 = std::min(c.w - 1, static_cast<int>(std::ceil(p.ox + p.s * a.u1)) + 2);
    b.y1 = std::min(c.h - 1, static_cast<int>(std::ceil(p.oy + p.s * a.v1)) + 2);
    return b;
}

// The evening sun stands low on the left, a little above.
constexpr float light_x = -0.63f, light_y = -0.52f, light_z = 0.575f;

color multiply(color a, float r, float g, float b) { return {a.r * r, a.g * g, a.b * b, a.a}; }

color clamped(color c) { return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)}; }

}  // namespace

// Sets only the colour and the seed; the other fields keep their defaults for the caller to
// change.
body_type body_of(color base, uint32_t seed)
{
    body_type b;
    b.base = [base](float, float) { return base; };
    b.seed = seed;
    return b;
}

float sd_tilted_ellipse(float u, float v, float cu, float cv, float rx, float ry, float angle)
{
    // The point is turned into the ellipse's own frame instead of turning the ellipse. As v grows
    // downwards, a positive angle tilts the rx axis clockwise on the picture.
    const float c = std::cos(angle), s = std::sin(angle);
    const float du = u - cu, dv = v - cv;
    return sd_ellipse(c * du + s * dv, -s * du + c * dv, 0, 0, rx, ry);
}

float sd_arc(float u, float v, float cu, float cv, float r, float a0, float a1, float half_width)
{
    // atan2 answers between -π and π, so a0 and a1 must lie in that range with a0 <= a1. An arc
    // cannot run across the seam on the left.
    const float a = std::atan2(v - cv, u - cu);
    if (a >= a0 && a <= a1)
        return std::abs(std::hypot(u - cu, v - cv) - r) - half_width;
    // Beyond the two angles the nearest part of the arc is one of its end points, which gives the
    // band round caps.
    const float d0 = std::hypot(u - (cu + r * std::cos(a0)), v - (cv + r * std::sin(a0)));
    const float d1 = std::hypot(u - (cu + r * std::cos(a1)), v - (cv + r * std::sin(a1)));
    return std::min(d0, d1) - half_width;
}

float sd_smile(float u, float v, float cu, float cv, float r, float spread, float half_width)
{
    const float half_pi = 1.5707963f;
    return sd_arc(u, v, cu, cv, r, half_pi - spread, half_pi + spread, half_width);
}

area_type around(float u, float v, float r) { return {u - r, v - r, u + r, v + r}; }

area_type grown(area_type a, float by) { return {a.u0 - by, a.v0 - by, a.u1 + by, a.v1 + by}; }

// Treats the distance as a height map: its gradient gives the direction of the edge and its depth
// gives the tilt, and together they form a normal to light. b.round must be above zero, since the
// depth is divided by it.
void paint_body(canvas& c, const place_type& p, const shape_fn& shape, const body_type& b, area_type a)
{
    const pixel_box px = pixels_of(c, p, a);
    // Step for the gradient samples, about half a pixel but at least 0.3 units: 0.6 at s = 1, and
    // 0.3 from s = 2 upwards.
    const float e = std::max(0.3f, 0.6f / p.s);
    // Light direction plus the view direction (0, 0, 1): the half vector for the highlight, with
    // its length divided out later.
    const float hx = light_x, hy = light_y, hz = light_z + 1.0f;
    const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    for (int y = px.y0; y <= px.y1; ++y)
        for (int x = px.x0; x <= px.x1; ++x) {
            const float u = (x + 0.5f - p.ox) / p.s, v = (y + 0.5f - p.oy) / p.s;
            const float d = shape(u, v);
            // Distance in pixels becomes coverage: a half on the edge, full half a pixel inside,
            // nothing half a pixel outside. With s = 2 and d = -0.1 it is 0.7.
            const float cover = clamp01(0.5f - d * p.s);
            if (cover <= 0.0f)
                continue;
            float gx = shape(u + e, v) - shape(u - e, v);
            float gy = shape(u, v + e) - shape(u, v - e);
            const float gl = std::hypot(gx, gy);
            // On a ridge or at the centre of a symmetric shape the samples cancel out. Zero avoids
            // a division by nothing and leaves the normal without a sideways tilt.
            if (gl > 1e-6f) {
                gx /= gl;
                gy /= gl;
            } else {
                gx = gy = 0;
            }
            // With round = 10 and d = -4, depth is 0.4, m is 0.6 and nz is 0.8. Deeper than round
            // the surface is flat and faces the viewer.
            const float depth = clamp01(-d / b.round);
            const float m = 1.0f - depth;
            const float nx = gx * m, ny = gy * m, nz = std::sqrt(std::max(0.0f, 1.0f - m * m));
            const float ndl = nx * light_x + ny * light_y + nz * light_z;
            // Light wraps past the terminator: a surface side-on to the sun still gets 0.23, and
            // it reaches zero only at ndl = -0.3.
            const float diffuse = clamp01((ndl + 0.3f) / 1.3f);

            color base = b.base(u, v);
            if (b.texture > 0) {
                const float n = fbm(u * b.grain, v * b.grain, b.seed, 4) * 2.0f - 1.0f;
                const float k = 1.0f + b.texture * n * 2.0f;
                base = multiply(base, k, k, k);
            }
            // Blue keeps the highest floor, so shadows turn cool (0.34, 0.35, 0.46), while full
            // light is warm (1.20, 1.15, 1.12).
            color col = multiply(base, 0.34f + 0.86f * diffuse, 0.35f + 0.80f * diffuse, 0.46f + 0.66f * diffuse);
            // Warm light thrown back from the sand onto undersides.
            const float bounce = std::max(0.0f, ny) * 0.16f;
            col.r += base.r * bounce * 1.0f;
            col.g += base.g * bounce * 0.8f;
            col.b += base.b * bounce * 0.55f;
            // Peach rim where the edge turns towards the sun.
            const float rim = std::pow(std::max(0.0f, -gx), 1.5f) * std::pow(m, 6.0f) * 0.32f;
            col.r += rim * 1.0f;
            col.g += rim * 0.78f;
            col.b += rim * 0.6f;
            if (b.gloss > 0) {
                const float ndh = (nx * hx + ny * hy + nz * hz) / hl;
                const float spec = b.gloss * std::pow(std::max(0.0f, ndh), b.shine);
                col.r += spec;
                col.g += spec * 0.97f;
                col.b += spec * 0.9f;
            }
            if (b.ink > 0) {
                // The line is full to half of ink deep and gone at one and a half: ink = 2 fades
                // between depths 1 and 3.
                const float edge = 1.0f - smoothstep(b.ink * 0.5f, b.ink * 1.5f, -d);
                col = mix(col, multiply(base, b.ink_dark, b.ink_dark * 0.92f, b.ink_dark * 1.05f), edge * 0.85f);
            }
            col.a = base.a;
            // Rim, bounce and gloss can push a channel above 1, so the colour is clamped before
            // blending.
            blend_pixel(c, x, y, clamped(col), cover);
        }
}

void paint_flat(canvas& c, const place_type& p, const shape_fn& shape, const tint_fn& col, area_type a)
{
    const pixel_box px = pixels_of(c, p, a);
    for (int y = px.y0; y <= px.y1; ++y)
        for (int x = px.x0; x <= px.x1; ++x) {
            const float u = (x + 0.5f - p.ox) / p.s, v = (y + 0.5f - p.oy) / p.s;
            const float cover = clamp01(0.5f - shape(u, v) * p.s);
            if (cover > 0.0f)
                blend_pixel(c, x, y, col(u, v), cover);
        }
}

void paint_flat(canvas& c, const place_type& p, const shape_fn& shape, color col, area_type a)
{
    paint_flat(
        c, p, shape, [col](float, float) { return col; }, a);
}

void paint_soft(canvas& c, const place_type& p, const shape_fn& shape, color col, float feather, area_type a)
{
    const pixel_box px = pixels_of(c, p, grown(a, feather));
    // The feather is kept at one pixel or more, so a small placement still has a smooth edge.
    const float f = std::max(feather * p.s, 1.0f);
    for (int y = px.y0; y <= px.y1; ++y)
        for (int x = px.x0; x <= px.x1; ++x) {
            const float u = (x + 0.5f - p.ox) / p.s, v = (y + 0.5f - p.oy) / p.s;
            const float d = shape(u, v) * p.s;
            // The fade starts half a feather inside the shape and ends a full feather outside,
            // leaving about 0.74 on the outline itself.
            const float cover = 1.0f - smoothstep(-f * 0.5f, f, d);
            if (cover > 0.0f)
                blend_pixel(c, x, y, col, cover);
        }
}

void paint_stroke(canvas& c, const place_type& p, const std::vector<vec2>& pts, float width, color col)
{
    // A single point has no segment to draw, and an empty list would break the pts[0] reads below.
    if (pts.size() < 2)
        return;
    area_type a{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (const vec2& q : pts) {
        a.u0 = std::min(a.u0, q.x);
        a.v0 = std::min(a.v0, q.y);
        a.u1 = std::max(a.u1, q.x);
        a.v1 = std::max(a.v1, q.y);
    }
    const std::vector<vec2> path = pts;
    const float hw = width / 2;
    paint_flat(
        c, p,
        [path, hw](float u, float v) {
            // The nearest segment wins, which makes the whole path one shape. Each pixel is
            // blended once, so a see-through colour does not build up at the joints.
            float d = 1e9f;
            for (size_t i = 1; i < path.size(); ++i)
                d = std::min(d, sd_segment(u, v, path[i - 1], path[i], hw));
            return d;
        },
        col, grown(a, hw + 1));
}

// Paints the white, iris, pupil, two glints and then the lid, an order that lets the lid cover all
// the rest.
void paint_eye(canvas& c, const place_type& p, const eye_type& e)
{
    const float u = e.u, v = e.v, rx = e.rx, ry = e.ry;
    const shape_fn white = [=](float a, float b) { return sd_ellipse(a, b, u, v, rx, ry); };
    const area_type box = grown(area_type{u - rx, v - ry, u + rx, v + ry}, 2);
    body_type sclera = body_of(rgb(250, 247, 238), 7);
    sclera.round = std::min(rx, ry) * 0.9f;
    sclera.gloss = 0.15f;
    sclera.texture = 0;
    sclera.ink = std::max(1.2f, std::min(rx, ry) * 0.09f);
    sclera.ink_dark = 0.28f;
    paint_body(c, p, white, sclera, box);

    const float ri = std::min(rx, ry) * 0.64f;
    const float iu = u + e.look_u * rx * 0.32f, iv = v + e.look_v * ry * 0.32f;
    const shape_fn inside = [=](float a, float b) {
        // The larger of two distances is the overlap of two shapes, here keeping the iris off the
        // ink line. With rx = ry = 10 and look_u = 1, the iris would reach 9.6 from the centre but
        // is cut at 9.16.
        return std::max(sd_circle(a, b, iu, iv, ri), white(a, b) + sclera.ink * 0.7f);
    };
    const color iris = e.iris;
    paint_flat(
        c, p, inside,
        [=](float a, float b) {
            const float r = std::hypot(a - iu, b - iv) / ri;
            const float fall = (b - iv) / ri;  // lighter towards the bottom of the iris
            color k = mix(scaled(iris, 0.55f), mix(iris, rgb(255, 250, 230), 0.25f), clamp01(0.5f + 0.5f * fall));
            // Darkens the outer fifth or so into a ring around the iris.
            return mix(k, scaled(iris, 0.35f), smoothstep(0.78f, 1.0f, r));
        },
        around(iu, iv, ri + 1));
    const float rp = ri * 0.5f;
    paint_flat(
        c, p, [=](float a, float b) { return std::max(sd_circle(a, b, iu, iv, rp), inside(a, b)); }, rgb(24, 18, 34),
        around(iu, iv, rp + 1));
    paint_flat(
        c, p, [=](float a, float b) { return sd_circle(a, b, iu - ri * 0.36f, iv - ri * 0.38f, ri * 0.3f); },
        rgb(255, 255, 252), around(iu, iv, ri));
    paint_flat(
        c, p, [=](float a, float b) { return sd_circle(a, b, iu + ri * 0.34f, iv + ri * 0.3f, ri * 0.12f); },
        rgb(255, 255, 250, 0.9f), around(iu, iv, ri));
    if (e.lid > 0) {
        // A heavy upper lid: the part of the white above a low, gently curved line.
        const float line = v - ry + 2 * ry * e.lid;
        const shape_fn lid = [=](float a, float b) {
            // The edge sinks towards the corners, by rx / 6 at the sides, so the lid arches over
            // the eye.
            const float curve = line + (a - u) * (a - u) / (rx * 6.0f);
            return std::max(white(a, b) - 0.3f, b - curve);
        };
        body_type lb = body_of(e.lid_col, 11);
        lb.round = ry * 0.6f;
        lb.gloss = 0.1f;
        lb.ink = sclera.ink;
        lb.ink_dark = 0.4f;
        paint_body(c, p, lid, lb, box);
    }
}
