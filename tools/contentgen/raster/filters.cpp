/*
 * Builds a soft glow around a shape from exact pixel distances. glow_of pads the shape,
 * distance_to_shape measures how far each pixel is from it in a column pass and a row pass of
 * edt_1d, and the distance sets the glow's alpha.
 */
#include "filters.h"

#include <cmath>
#include <limits>

namespace {

// One dimension of the exact squared distance transform (lower envelope of parabolas).
void edt_1d(const float* f, float* d, int n, std::vector<int>& v, std::vector<float>& z)
{
    v.assign(n, 0);
    z.assign(n + 1, 0);
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<float>::infinity();
    z[1] = std::numeric_limits<float>::infinity();
    for (int q = 1; q < n; ++q) {
        float s;
        while (true) {
            const int p = v[k];
            // The point where the parabolas of q and p cross. With zeros at 0 and 2 it is 4 / 4 =
            // 1; a crossing at or before p's own start means p is hidden and is dropped.
            s = ((f[q] + static_cast<float>(q) * q) - (f[p] + static_cast<float>(p) * p)) / (2.0f * (q - p));
            if (s <= z[k] && k > 0)
                --k;
            else
                break;
        }
        if (s <= z[k]) {
            v[0] = q;
            z[0] = -std::numeric_limits<float>::infinity();
            z[1] = std::numeric_limits<float>::infinity();
            k = 0;
            continue;
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = std::numeric_limits<float>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q)
            ++k;
        const float dq = static_cast<float>(q - v[k]);
        d[q] = dq * dq + f[v[k]];
    }
}

}  // namespace

std::vector<float> distance_to_shape(const canvas& c, float threshold)
{
    // Large but finite, since subtracting two real infinities would give NaN. If no pixel reaches
    // the threshold, all distances end up near 1e10.
    const float inf = 1e20f;
    std::vector<float> f(static_cast<size_t>(c.w) * c.h);
    for (size_t i = 0; i < f.size(); ++i)
        f[i] = c.px[i].a >= threshold ? 0.0f : inf;
    std::vector<float> col(std::max(c.w, c.h)), out(std::max(c.w, c.h));
    std::vector<int> v;
    std::vector<float> z;
    for (int x = 0; x < c.w; ++x) {
        for (int y = 0; y < c.h; ++y)
            col[y] = f[static_cast<size_t>(y) * c.w + x];
        edt_1d(col.data(), out.data(), c.h, v, z);
        for (int y = 0; y < c.h; ++y)
            f[static_cast<size_t>(y) * c.w + x] = out[y];
    }
    // The rows start from the squared column distances, so the root may be taken only here, after
    // both passes.
    for (int y = 0; y < c.h; ++y) {
        edt_1d(&f[static_cast<size_t>(y) * c.w], out.data(), c.w, v, z);
        for (int x = 0; x < c.w; ++x)
            f[static_cast<size_t>(y) * c.w + x] = std::sqrt(out[x]);
    }
    return f;
}

canvas padded(const canvas& c, int pad)
{
    canvas p = make_canvas(c.w + 2 * pad, c.h + 2 * pad);
    draw_canvas(p, c, pad, pad);
    return p;
}

// The result is larger than shape by grow on each side, so it has to be drawn that much further up
// and left to line up. grow must be above zero, as it divides the distance.
canvas glow_of(const canvas& shape, int grow, color col)
{
    const canvas big = padded(shape, grow);
    const std::vector<float> dist = distance_to_shape(big, 0.5f);
    canvas g = make_canvas(big.w, big.h);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            const float d = dist[static_cast<size_t>(y) * g.w + x];
            // This is 1 on and inside the shape and 0 from grow pixels outwards. Halfway, 0.5
            // gives 0.25 * 0.675, about 0.17 of the colour's alpha.
            const float t = clamp01(1.0f - d / grow);
            // Bright near the shape, a long soft tail towards the grown edge.
            const float a = col.a * t * t * (0.35f + 0.65f * t);
            set_pixel(g, x, y, with_alpha(col, a));
        }
    return g;
}
