/*
 * Implements a float canvas whose pixels are stored premultiplied while callers pass and receive
 * straight colours. Single pixels are converted at that border, and blending goes through one
 * source-over step. Cropping, resizing, masking and drawing one canvas on another work directly on
 * the stored values, which is why they scale colour and alpha together.
 */
#include "canvas.h"

#include <cmath>

namespace {

color premul(color s) { return {s.r * s.a, s.g * s.a, s.b * s.a, s.a}; }

color unpremul(color p)
{
    // Avoids dividing by zero; a fully transparent pixel has no colour left to recover and comes
    // back as all zeros.
    if (p.a <= 0.0f)
        return {};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

// The source must already be premultiplied. Half-transparent white, stored as 0.5 throughout, over
// opaque black gives grey 0.5 with alpha 0.5 + 1 * 0.5 = 1.
void over(color& dst, color src_premul)
{
    const float k = 1.0f - src_premul.a;
    dst.r = src_premul.r + dst.r * k;
    dst.g = src_premul.g + dst.g * k;
    dst.b = src_premul.b + dst.b * k;
    dst.a = src_premul.a + dst.a * k;
}

}  // namespace

canvas make_canvas(int w, int h, color fill)
{
    canvas c;
    c.w = w;
    c.h = h;
    // Widening before the multiplication keeps large sizes from overflowing int.
    c.px.assign(static_cast<size_t>(w) * h, premul(fill));
    return c;
}

color pixel_at(const canvas& c, int x, int y)
{
    if (x < 0 || y < 0 || x >= c.w || y >= c.h)
        return {};
    return unpremul(c.px[static_cast<size_t>(y) * c.w + x]);
}

// Replaces the pixel, alpha included, where blend_pixel would mix with what is there. Positions
// outside are ignored.
void set_pixel(canvas& c, int x, int y, color straight)
{
    if (x < 0 || y < 0 || x >= c.w || y >= c.h)
        return;
    c.px[static_cast<size_t>(y) * c.w + x] = premul(straight);
}

void blend_pixel(canvas& c, int x, int y, color straight, float coverage)
{
    if (x < 0 || y < 0 || x >= c.w || y >= c.h || coverage <= 0.0f)
        return;
    // Coverage lowers alpha before premultiplying, so the colour part fades with it; values above
    // 1 count as 1.
    straight.a *= clamp01(coverage);
    over(c.px[static_cast<size_t>(y) * c.w + x], premul(straight));
}

void paint(canvas& c, const std::function<color(float, float)>& fn)
{
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            blend_pixel(c, x, y, fn(x + 0.5f, y + 0.5f));
}

void transform(canvas& c, const std::function<color(color, float, float)>& fn)
{
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            color& p = c.px[static_cast<size_t>(y) * c.w + x];
            // A fully transparent pixel reaches fn as transparent black, whatever colour it once
            // had.
            p = premul(fn(unpremul(p), x + 0.5f, y + 0.5f));
        }
}

void draw_canvas(canvas& dst, const canvas& src, int x, int y, float opacity)
{
    for (int sy = 0; sy < src.h; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst.h)
            continue;
        for (int sx = 0; sx < src.w; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst.w)
                continue;
            color s = src.px[static_cast<size_t>(sy) * src.w + sx];
            // All four channels are scaled because the stored colour already contains alpha.
            s = {s.r * opacity, s.g * opacity, s.b * opacity, s.a * opacity};
            over(dst.px[static_cast<size_t>(dy) * dst.w + dx], s);
        }
    }
}

canvas crop(const canvas& src, int x, int y, int w, int h)
{
    canvas c = make_canvas(w, h);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            const int sx = x + xx, sy = y + yy;
            // The region may reach outside src, also to negative positions; those pixels stay
            // transparent.
            if (sx >= 0 && sy >= 0 && sx < src.w && sy < src.h)
                c.px[static_cast<size_t>(yy) * w + xx] = src.px[static_cast<size_t>(sy) * src.w + sx];
        }
    return c;
}

canvas resize(const canvas& src, int w, int h)
{
    canvas c = make_canvas(w, h);
    const float fx = static_cast<float>(src.w) / w, fy = static_cast<float>(src.h) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Average the source area the target pixel covers (box filter), good for down-scaling.
            const float x0 = x * fx, x1 = (x + 1) * fx, y0 = y * fy, y1 = (y + 1) * fy;
            color acc{};
            float wsum = 0;
            for (int sy = static_cast<int>(y0); sy < static_cast<int>(std::ceil(y1)) && sy < src.h; ++sy) {
                // The weight is the part of the source row inside the target pixel. Going from 3
                // rows to 2, the first target row covers 0 to 1.5 and takes row 0 with weight 1
                // and row 1 with 0.5.
                const float wy = std::min<float>(sy + 1, y1) - std::max<float>(sy, y0);
                for (int sx = static_cast<int>(x0); sx < static_cast<int>(std::ceil(x1)) && sx < src.w; ++sx) {
                    const float wx = std::min<float>(sx + 1, x1) - std::max<float>(sx, x0);
                    const float wgt = wx * wy;
                    const color& p = src.px[static_cast<size_t>(sy) * src.w + sx];
                    acc.r += p.r * wgt;
                    acc.g += p.g * wgt;
                    acc.b += p.b * wgt;
                    acc.a += p.a * wgt;
                    wsum += wgt;
                }
            }
            // Dividing by the weight actually gathered keeps the brightness right where the area
            // is cut off at the border.
            if (wsum > 0)
                c.px[static_cast<size_t>(y) * w + x] = {acc.r / wsum, acc.g / wsum, acc.b / wsum, acc.a / wsum};
        }
    return c;
}

void mask_alpha(canvas& c, const canvas& mask)
{
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            color& p = c.px[static_cast<size_t>(y) * c.w + x];
            // Beyond a smaller mask the factor is 0, so that part of the canvas is erased.
            const float m = (x < mask.w && y < mask.h) ? mask.px[static_cast<size_t>(y) * mask.w + x].a : 0.0f;
            p = {p.r * m, p.g * m, p.b * m, p.a * m};
        }
}
