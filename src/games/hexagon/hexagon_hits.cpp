/*
 * Answers what lies under a point of the screen, by testing the piece pictures from the top of the
 * stack down. grab_point turns the question round and looks for a point at which a given piece
 * would be hit. bring_back_stranded_pieces uses shows_on_screen to find pieces out of reach and
 * moves them with scatter_piece and align_group. Positions in the stack and piece numbers are
 * different things here; draw_order leads from the first to the second.
 */
#include "games/hexagon/hexagon_hits.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/helpers.h"
#include "core/state.h"
#include "games/hexagon/hexagon_rules.h"
#include "games/hexagon/hexagon_state.h"
#include "platform/display/display.h"
#include "platform/pictures/image.h"

namespace {

constexpr int grab_grid = 3;  // spacing of the points tried, in pixels

// A click at (px, py) would pick p up: p is the highest piece there, and the corner icon,
// which takes clicks first, is not.
bool picks_up(int p, int px, int py)
{
    // The search covers the whole stack, so a piece lying higher at this point is found first and
    // p is refused.
    const int k = piece_at(px, py, hexagon_piece_count);
    if (k == 0 || hexagon.draw_order[k] != p)
        return false;
    const icon_type& icon = app.player_icon;
    return !over_picture_at(icon.img, icon.x1, icon.y1, 0, px, py);
}

}  // namespace

// Goes down from stack position from, so a caller can pass the last result less 1 to look beneath
// it; a from of 0 gives 0.
int piece_at(int px, int py, int from)
{
    for (int k = from; k >= 1; --k) {
        const piece_type& piece = hexagon.pieces[hexagon.draw_order[k]];
        if (over_picture_at(piece.img, piece.x, piece.y, 0, px, py))
            return k;
    }
    return 0;
}

bool grab_point(int p, int& gx, int& gy)
{
    // The range of p is tested before pieces[p] is read, so any number may be passed in. gx and gy
    // keep their values when the answer is false.
    if (!hexagon.loaded || p < 1 || p > hexagon_piece_count || app.screen != screen::puzzle || hexagon.shatter_active ||
        hexagon.dragged_piece != 0 || hexagon.pieces[p].locked)
        return false;
    const piece_type& piece = hexagon.pieces[p];
    const int w = platform::image_width(piece.img), h = platform::image_height(piece.img);
    const int cx = piece.x + w / 2, cy = piece.y + h / 2;
    std::vector<std::pair<int, int>> points;
    // Clipped to the screen: a piece at x = -10 and 60 wide is tried at x = 0, 3, 6 and so on up
    // to 48.
    for (int y = std::max(piece.y, 0); y < std::min(piece.y + h, platform::graphics_height()); y += grab_grid)
        for (int x = std::max(piece.x, 0); x < std::min(piece.x + w, platform::graphics_width()); x += grab_grid)
            points.emplace_back(x, y);
    // Nearest the middle first, so the point found lies well inside what shows of the piece.
    auto distance = [cx, cy](const std::pair<int, int>& pt) {
        // The square of the distance sorts just as the distance would, so no root is needed.
        return (pt.first - cx) * (pt.first - cx) + (pt.second - cy) * (pt.second - cy);
    };
    // Stable, so points equally far from the middle stay in row order and the same layout gives
    // the same point.
    std::stable_sort(points.begin(), points.end(),
                     [&distance](const auto& a, const auto& b) { return distance(a) < distance(b); });
    for (const auto& [x, y] : points)
        if (picks_up(p, x, y)) {
            gx = x;
            gy = y;
            return true;
        }
    return false;
}

bool shows_on_screen(int p)
{
    const piece_type& piece = hexagon.pieces[p];
    const int w = platform::image_width(piece.img), h = platform::image_height(piece.img);
    // Goes pixel by pixel and not by grab_grid, since a single opaque pixel is enough. Pieces
    // lying on top are not considered.
    for (int y = std::max(piece.y, 0); y < std::min(piece.y + h, platform::graphics_height()); ++y)
        for (int x = std::max(piece.x, 0); x < std::min(piece.x + w, platform::graphics_width()); ++x)
            if (over_picture_at(piece.img, piece.x, piece.y, 0, x, y))
                return true;
    return false;
}

void bring_back_stranded_pieces()
{
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        const int g = hexagon.pieces[n].group;
        // A locked piece needs no hand; a group is looked at once, from its first piece.
        bool first_of_group = true;
        // For a loose piece g is 0 and the loop does not run, so it is looked at by itself. If
        // pieces 4 and 9 form a group, 4 stands for both and 9 is passed over.
        for (int i = 1; i < n && g != 0; ++i)
            first_of_group = first_of_group && hexagon.pieces[i].group != g;
        if (hexagon.pieces[n].locked || !first_of_group)
            continue;
        // One member showing is enough, because the whole group can be dragged by it.
        bool reachable = false;
        for (int i = 1; i <= hexagon_piece_count && !reachable; ++i)
            reachable = (i == n || (g != 0 && hexagon.pieces[i].group == g)) && shows_on_screen(i);
        if (reachable)
            continue;
        // scatter_piece moves piece n alone, so align_group must come after it to bring the rest
        // of the group along.
        scatter_piece(n, platform::graphics_width(), platform::graphics_height());
        align_group(n);
    }
}
