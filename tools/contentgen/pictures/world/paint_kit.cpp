/*
 * Shared painting helpers: colour and curve interpolation, layered noise, canvas fills,
 * supersampling and relief lighting. The fills walk the pixels themselves and call back into the
 * caller's functions at pixel centres, so a picture is described as a function of position.
 * Nothing is kept between calls; the canvas passed in is the only thing changed. Screen y grows
 * downward throughout.
 */
#include "paint_kit.h"

#include <algorithm>

#include "raster/noise.h"

// Stops are evenly spaced and at least two are needed. With 5 stops and t = 0.6, f is 2.4, giving
// 40% of the way from stops[2] to stops[3].
color ramp(const color* stops, int count, float t)
{
    const float f = clamp01(t) * static_cast<float>(count - 1);
    // Capping at count - 2 keeps stops[i + 1] in range at t = 1, where the fraction becomes 1 and
    // the last stop results.
    const int i = std::min(static_cast<int>(f), count - 2);
    return mix(stops[i], stops[i + 1], f - static_cast<float>(i));
}

// Cubic Hermite curve through points that must be sorted by rising x; outside their range it holds
// the end values.
float curve_at(const point_type* pts, int count, float x)
{
    if (x <= pts[0].x)
        return pts[0].y;
    if (x >= pts[count - 1].x)
        return pts[count - 1].y;
    int i = 0;
    while (i < count - 2 && x > pts[i + 1].x)
        ++i;
    const point_type& p1 = pts[i];
    const point_type& p2 = pts[i + 1];
    // At either end the missing neighbour is replaced by the end point itself, so the tangent
    // there becomes the slope of that one segment.
    const point_type& p0 = i > 0 ? pts[i - 1] : p1;
    const point_type& p3 = i + 2 < count ? pts[i + 2] : p2;
    const float span = p2.x - p1.x;
    const float t = (x - p1.x) / span;
    // Tangents scaled to this span so unevenly spaced points do not overshoot much.
    const float m1 = (p2.y - p0.y) / std::max(p2.x - p0.x, 1e-3f) * span;
    const float m2 = (p3.y - p1.y) / std::max(p3.x - p1.x, 1e-3f) * span;
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p1.y + (t3 - 2 * t2 + t) * m1 + (-2 * t3 + 3 * t2) * p2.y + (t3 - t2) * m2;
}

float filtered_fbm(float x, float y, uint32_t seed, int octaves, float footprint)
{
    float sum = 0, amp = 1, norm = 0, freq = 1;
    for (int i = 0; i < octaves; ++i) {
        // An octave fades out between a quarter and a half cycle per pixel.
        const float keep = 1.0f - smoothstep(0.25f, 0.5f, footprint * freq);
        const float n = keep > 0.0f ? value_noise(x * freq, y * freq, seed + static_cast<uint32_t>(i) * 1013u) : 0.5f;
        // A faded octave adds the mid value 0.5 and still counts in norm, so distant texture
        // settles to an even grey instead of darkening. With footprint 0.1, octaves at frequency 1
        // and 2 stay whole, 4 is partly faded and 8 is flat.
        sum += amp * (0.5f + (n - 0.5f) * keep);
        norm += amp;
        amp *= 0.5f;
        freq *= 2.0f;
    }
    return sum / norm;
}

float warped_fbm(float x, float y, uint32_t seed, float warp, int octaves)
{
    const float wx = fbm(x + 3.1f, y - 7.7f, seed + 17u, 3) - 0.5f;
    const float wy = fbm(x - 5.3f, y + 2.9f, seed + 29u, 3) - 0.5f;
    return fbm(x + warp * wx, y + warp * wy, seed, octaves);
}

void paint_opaque(canvas& c, int y0, int y1, const std::function<color(float, float)>& fn)
{
    y0 = std::max(y0, 0);
    y1 = std::min(y1, c.h - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < c.w; ++x) {
            const color s = fn(x + 0.5f, y + 0.5f);
            c.px[static_cast<size_t>(y) * c.w + x] = {s.r, s.g, s.b, 1.0f};
        }
}

void fill_below(canvas& c, int x0, int x1, int y_end, const std::function<float(float)>& top,
                const std::function<color(float, float)>& paint_fn)
{
    x0 = std::max(x0, 0);
    x1 = std::min(x1, c.w - 1);
    y_end = std::min(y_end, c.h - 1);
    for (int x = x0; x <= x1; ++x) {
        // Four sub-columns give the coverage of steep and broken curves as well as flat ones.
        float h[4];
        float lowest = 1e9f;
        for (int i = 0; i < 4; ++i) {
            h[i] = top(x + 0.125f + 0.25f * i);
            lowest = std::min(lowest, h[i]);
        }
        // The smallest y is the curve's highest point on screen; if even that lies below the last
        // row, the column is empty.
        if (lowest > y_end + 1)
            continue;
        const float xc = x + 0.5f;
        const int start = std::max(0, static_cast<int>(std::floor(lowest)));
        for (int y = start; y <= y_end; ++y) {
            float cov = 0;
            // A curve at 10.25 covers 0.75 of row 10 and all of row 11.
            for (int i = 0; i < 4; ++i)
                cov += clamp01(static_cast<float>(y) + 1.0f - h[i]);
            cov *= 0.25f;
            if (cov > 0.0f)
                blend_pixel(c, x, y, paint_fn(xc, y + 0.5f), cov);
        }
    }
}

// The callback must multiply its coordinates by the factor it receives, since it draws on the
// enlarged canvas.
canvas supersampled(int w, int h, int factor, const std::function<void(canvas&, float)>& draw)
{
    canvas big = make_canvas(w * factor, h * factor);
    draw(big, static_cast<float>(factor));
    return resize(big, w, h);
}

float dome_light(const std::function<float(float, float)>& sd, float x, float y, float radius)
{
    return dome_light_from(sd, x, y, radius, -0.62f, -0.5f, 0.6f);
}

float dome_light_from(const std::function<float(float, float)>& sd, float x, float y, float radius, float lx, float ly,
                      float lz)
{
    const float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    lx /= ll;
    ly /= ll;
    lz /= ll;
    // Height of the dome from the distance to the outline, and its slope by central differences.
    auto height = [&](float px, float py) {
        // Distance is negative inside the shape, so height is zero at the outline and beyond,
        // rises as a quarter circle, and stays level deeper than `radius`.
        const float d = clamp01(-sd(px, py) / radius);
        return radius * std::sqrt(d * (2.0f - d));
    };
    const float e = 1.5f;
    const float hx = (height(x + e, y) - height(x - e, y)) / (2 * e);
    const float hy = (height(x, y + e) - height(x, y - e)) / (2 * e);
    const float len = std::sqrt(hx * hx + hy * hy + 1.0f);
    // The surface normal is (-hx, -hy, 1) / len, so level areas receive just lz.
    const float ndotl = (-hx * lx - hy * ly + lz) / len;
    return clamp01(ndotl);
}

void vignette(canvas& c, float strength, float inner, color towards)
{
    const float cx = c.w / 2.0f, cy = c.h / 2.0f;
    const float half_diag = std::sqrt(cx * cx + cy * cy);
    transform(c, [&](color old, float x, float y) {
        // Corners have d = 1. On a 1024 by 768 canvas half_diag is 640, so inner = 0.45 starts the
        // fade 288 pixels from the centre.
        const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / half_diag;
        const float k = strength * smoothstep(inner, 1.0f, d);
        return with_alpha(mix(old, towards, k), old.a);
    });
}
