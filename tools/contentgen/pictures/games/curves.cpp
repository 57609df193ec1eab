/*
 * Turns a few points into a dense curve, and a polyline into evenly spaced points along it. Both
 * functions work on plain vectors and keep no state, so the output of the first can feed the
 * second.
 */
#include "curves.h"

#include <algorithm>
#include <cmath>

std::vector<vec2> smooth_path(const std::vector<vec2>& p, float step)
{
    std::vector<vec2> out;
    if (p.size() < 2)
        return p;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const vec2 p0 = p[i == 0 ? 0 : i - 1], p1 = p[i], p2 = p[i + 1], p3 = p[std::min(i + 2, p.size() - 1)];
        const float len = std::hypot(p2.x - p1.x, p2.y - p1.y);
        const int n = std::max(1, static_cast<int>(len / step));
        // k stops short of n because the next segment emits the shared point; the very last point
        // is added after the loops.
        for (int k = 0; k < n; ++k) {
            const float t = static_cast<float>(k) / n, t2 = t * t, t3 = t2 * t;
            auto cr = [&](float a, float b, float c, float d) {
                return 0.5f * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
            };
            out.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    out.push_back(p.back());
    return out;
}

std::vector<vec2> points_along(const std::vector<vec2>& line, float spacing)
{
    std::vector<vec2> out;
    if (line.empty())
        return out;
    out.push_back(line[0]);
    float carry = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const vec2 a = line[i - 1], b = line[i];
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        float at = spacing - carry;
        while (at <= len) {
            const float t = at / len;
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            at += spacing;
        }
        // Distance covered since the last point: with spacing 8 and a segment of 5, carry is 5 and
        // the next point comes 3 into the next segment.
        carry = len - (at - spacing);
    }
    return out;
}
