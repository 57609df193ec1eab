/*
 * Draws grass and flowers from tapering strokes and small ellipses. A patch scatters root points,
 * sorts them by row and hands each to the tuft painter, which fans out single blades. Each painter
 * builds its own random generator from the seed it is given, so the same arguments repeat the same
 * plant.
 */
#include "plants.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "paint_kit.h"
#include "raster/rng.h"
#include "raster/shapes.h"

namespace {

// One blade: a curved tapering stroke from its root to its tip.
void paint_blade(canvas& c, float x, float y, float len, float lean, float width, color col)
{
    // About one segment per 6 pixels, but at least three, so a short blade still curves.
    const int steps = std::max(3, static_cast<int>(len / 6.0f));
    vec2 prev{x, y};
    for (int i = 1; i <= steps; ++i) {
        // A 60 pixel blade with lean 0.5 ends 30 pixels to the side and 51 up, but halfway along
        // it has moved only 7.5 sideways.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // Bends more the higher it gets.
        const vec2 p{x + lean * len * t * t, y - len * t * (1.0f - 0.15f * t * t)};
        // Tapers to 15% of the root width, held at 0.6 pixels or more so the tip stays visible.
        const float w = std::max(width * (1.0f - t * 0.85f), 0.6f);
        const color shade = mix(col, lighter(col, 0.25f), t);
        stroke_line(c, prev, p, w, shade);
        prev = p;
    }
}

}  // namespace

void paint_grass_tuft(canvas& c, float x, float y, float height, float dry, uint32_t seed)
{
    rng r(seed);
    const int blades = 7 + static_cast<int>(height / 5.0f);
    const color dark = mix(rgb(46, 74, 38), rgb(120, 116, 70), dry);
    const color mid = mix(rgb(96, 128, 52), rgb(182, 170, 106), dry);
    const color lit = mix(rgb(170, 178, 82), rgb(236, 220, 150), dry);
    const float width = std::max(1.0f, height / 22.0f);
    // Back blades darker, front ones catching the light; all rooted in a small clump.
    for (int i = 0; i < blades; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(blades);
        // The range is lopsided, so most blades lean right.
        const float lean = r.range(-0.35f, 0.75f);
        const float len = height * r.range(0.5f, 1.0f);
        const float bx = x + r.range(-0.18f, 0.18f) * height;
        // Later blades tend to be lighter, and a lean to the left adds a little more light.
        const color col = mix(mix(dark, mid, t), lit, clamp01(r.range(-0.3f, 0.6f) * t - lean * 0.2f + 0.2f));
        paint_blade(c, bx, y, len, lean, width * r.range(0.8f, 1.3f), col);
    }
}

void paint_grass_patch(canvas& c, float cx, float cy, float rx, float ry, float height, float dry, int count,
                       uint32_t seed)
{
    rng r(seed);
    // Far ones first so the near ones overlap them.
    std::vector<vec2> roots;
    for (int i = 0; i < count; ++i) {
        // The square root spreads roots evenly over the ellipse; a plain random radius would crowd
        // them at the centre.
        const float a = r.range(0.0f, 6.2831f), d = std::sqrt(r.unit());
        roots.push_back({cx + std::cos(a) * d * rx, cy + std::sin(a) * d * ry});
    }
    std::sort(roots.begin(), roots.end(), [](const vec2& p, const vec2& q) { return p.y < q.y; });
    for (size_t i = 0; i < roots.size(); ++i) {
        // Runs from 0 at the patch's upper edge to 1 at the lower. The floor of 1 avoids dividing
        // by zero when ry is 0.
        const float nearer = clamp01((roots[i].y - (cy - ry)) / std::max(2 * ry, 1.0f));
        paint_grass_tuft(c, roots[i].x, roots[i].y, height * (0.6f + 0.4f * nearer) * r.range(0.7f, 1.1f), dry,
                         seed * 31u + static_cast<uint32_t>(i));
    }
}

void paint_flower(canvas& c, float x, float y, float size, color petals, uint32_t seed)
{
    rng r(seed);
    const int n = 5;
    const float turn = r.range(0.0f, 1.2f);
    for (int i = 0; i < n; ++i) {
        const float a = turn + static_cast<float>(i) * 6.2831f / n;
        fill_ellipse(c, x + std::cos(a) * size * 0.55f, y + std::sin(a) * size * 0.4f, size * 0.42f, size * 0.32f,
                     i < 2 ? lighter(petals, 0.3f) : petals);
    }
    // Painted last to cover the inner ends of the petals.
    fill_circle(c, x, y, size * 0.3f, rgb(236, 180, 60));
}
