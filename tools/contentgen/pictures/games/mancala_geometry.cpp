#include "mancala_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// One quarter of the outline round the outermost ball places, from the top of the pit's axis
// down its side; the outline is mirrored into the other three quarters.
constexpr float quarter[5][2] = {{0, 77}, {15, 77}, {30, 52}, {44, 25}, {44, 0}};

}  // namespace

float mancala_pit_sd(float dx, float dy)
{
    const float x = std::abs(dx), y = std::abs(dy);
    float nearest = 1e9f;
    bool inside = true;
    for (int i = 0; i < 4; ++i) {
        const float ax = quarter[i][0], ay = quarter[i][1];
        const float ex = quarter[i + 1][0] - ax, ey = quarter[i + 1][1] - ay;
        const float wx = x - ax, wy = y - ay;
        const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        nearest = std::min(nearest, std::hypot(wx - ex * t, wy - ey * t));
        // The outline runs clockwise on screen, so the inside lies to the right of each edge.
        if (ex * wy - ey * wx > 0)
            inside = false;
    }
    return (inside ? -nearest : nearest) - mancala_pit_margin;
}
