/*
 * Places and sizes a window by integer arithmetic and picks a display mode by exact size and
 * depth, then nearest refresh rate. Both functions work only on their arguments and keep no state.
 */
#include "platform/display/window_fit.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace platform {

screen_rect fit_window(const screen_rect& area, const frame_sizes& frame, int w, int h)
{
    if (w <= 0 || h <= 0)
        return {area.x + frame.left, area.y + frame.top, 0, 0};
    const int room_w = std::max(1, area.w - frame.left - frame.right);
    const int room_h = std::max(1, area.h - frame.top - frame.bottom);
    // Integer division makes this 0 as soon as the picture is larger than the room either way. A
    // 640 × 480 picture in a room of 1900 × 1000 gives min(2, 2) = 2, so 1280 × 960.
    const int times = std::min(room_w / w, room_h / h);
    int fit_w = w * std::max(times, 1), fit_h = h * std::max(times, 1);
    if (times < 1) {
        // The smaller of the two scales, in integers so the shape holds to the pixel.
        if (static_cast<long>(room_w) * h <= static_cast<long>(room_h) * w) {
            fit_w = room_w;
            fit_h = std::max(1, static_cast<int>(static_cast<long>(room_w) * h / w));
        } else {
            fit_h = room_h;
            fit_w = std::max(1, static_cast<int>(static_cast<long>(room_h) * w / h));
        }
    }
    return {area.x + frame.left + (room_w - fit_w) / 2, area.y + frame.top + (room_h - fit_h) / 2, fit_w, fit_h};
}

int pick_mode(const std::vector<display_mode>& modes, int width, int height, int depth, int refresh)
{
    int best = -1;
    int best_distance = INT_MAX;
    for (int i = 0; i < static_cast<int>(modes.size()); ++i) {
        const display_mode& m = modes[i];
        if (m.width != width || m.height != height || m.depth != depth)
            continue;
        int distance = std::abs(m.refresh - refresh);
        // Strictly less, so of two modes equally far from the asked rate the earlier one in the
        // list wins.
        if (distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

}  // namespace platform
