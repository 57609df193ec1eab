/*
 * Holds the rules for moving pieces: which ones fit together, how groups form, how the stack is
 * reordered and how pieces are scattered. All of it works on the shared hexagon state. Group 0 is
 * a loose piece and a positive number a joined group, whose pieces share one offset from their
 * homes once align_group has run. After a drop, join_after_drop first merges group numbers through
 * join_neighbours and then moves the pieces into line. Homes and pictures must be set before
 * scattering.
 */
#include "games/hexagon/hexagon_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "games/hexagon/hexagon_state.h"
#include "platform/pictures/image.h"
#include "platform/system/clock.h"

namespace {

constexpr int order_swaps = 1000;

bool in_group(int i, int g) { return g > 0 && hexagon.pieces[i].group == g; }

// Moves one entry of the stack to its end or its start, the others keeping their order.
void move_in_order(int p, bool to_top)
{
    // Slot 0 is not part of the stack. With the order 4 7 2 9, moving 7 to the top gives 4 2 9 7,
    // and moving it to the bottom gives 7 4 2 9.
    auto first = hexagon.draw_order.begin() + 1, last = hexagon.draw_order.end();
    auto at = std::find(first, last, p);
    if (at == last)
        return;
    if (to_top)
        std::rotate(at, at + 1, last);
    else
        std::rotate(first, at, at + 1);
}

void restack(int p, bool to_top)
{
    const int g = hexagon.pieces[p].group;
    if (g == 0) {
        move_in_order(p, to_top);
        return;
    }
    // Members move one by one in number order. If 3 and 8 are a group, raising leaves 8 topmost
    // and sinking leaves 8 lowest.
    for (int i = 1; i <= hexagon_piece_count; ++i)
        if (in_group(i, g))
            move_in_order(i, to_top);
}

// More than snap_tolerance apart; the difference is taken wide, as a home may lie anywhere.
bool far_from(int at, int home) { return std::abs(int64_t{at} - home) > snap_tolerance; }

// Some place in 0..max lies more than snap_tolerance from home.
bool has_room(int home, int max) { return far_from(0, home) || far_from(max, home); }

// For a max of 400, a home of 100 gives 400 and a home of 700 gives 0; a tie gives 0.
int farthest_end(int home, int max) { return std::abs(int64_t{home}) >= std::abs(int64_t{max} - home) ? 0 : max; }

bool listed(int row, int piece)
{
    for (int k = 1; k <= neighbour_slots; ++k)
        if (hexagon.neighbours[row][k] == piece)
            return true;
    return false;
}

}  // namespace

void read_neighbours(std::span<const neighbour_list_type> lists)
{
    for (int i = 1; i <= hexagon_listed_pieces; ++i) {
        // The row is emptied first, so a piece without a list has no neighbours and the slots
        // after a short list stay 0, which matches no piece.
        hexagon.neighbours[i] = {};
        if (i > static_cast<int>(lists.size()))
            continue;
        const auto& row = lists[i - 1].pieces;
        for (int k = 1; k <= neighbour_slots && row[k - 1] != 0; ++k)
            hexagon.neighbours[i][k] = row[k - 1];
    }
}

bool are_neighbours(int a, int b)
{
    // Only pieces up to hexagon_listed_pieces have rows. When both have one, a's alone is read, so
    // both rows must name each other for the order of a and b not to matter.
    if (a > hexagon_listed_pieces && b > hexagon_listed_pieces)
        return false;
    if (a <= hexagon_listed_pieces)
        return listed(a, b);
    return listed(b, a);
}

bool near_home(int p)
{
    const piece_type& piece = hexagon.pieces[p];
    // Strictly less, whereas far_from asks for strictly more: a piece exactly snap_tolerance away
    // is neither near nor far.
    return std::abs(piece.x - piece.x0) < snap_tolerance && std::abs(piece.y - piece.y0) < snap_tolerance;
}

void join_neighbours(int q)
{
    piece_type& pq = hexagon.pieces[q];
    int e = pq.group;
    // How far q lies from its home. Two pieces fit when these offsets nearly agree, wherever they
    // are on the screen: offsets of (240, 120) and (241, 119) differ by 1 on each axis, which must
    // be below snap_tolerance.
    const int ex = pq.x - pq.x0, ey = pq.y - pq.y0;
    for (int i = 1; i <= hexagon_piece_count; ++i) {
        if (!are_neighbours(q, i))
            continue;
        piece_type& pi = hexagon.pieces[i];
        if (std::abs((pi.x - pi.x0) - ex) >= snap_tolerance || std::abs((pi.y - pi.y0) - ey) >= snap_tolerance)
            continue;
        if (e == 0) {
            e = ++hexagon.group_counter;
            pq.group = e;
        }
        if (pi.group == 0) {
            pi.group = e;
        } else {
            // Copied because the loop also renumbers pi itself; comparing with pi.group would miss
            // the members that come after it. If q is in group 3 and meets group 1, all of group 1
            // becomes 3.
            const int old = pi.group;
            for (int k = 1; k <= hexagon_piece_count; ++k)
                if (hexagon.pieces[k].group == old)
                    hexagon.pieces[k].group = e;
        }
    }
}

void join_after_drop(int p)
{
    const int g = hexagon.pieces[p].group;
    if (g == 0) {
        join_neighbours(p);
    } else {
        // Group g keeps its number while others are merged into it, so a piece that has just
        // joined is tried as well if its number is still to come.
        for (int i = 1; i <= hexagon_piece_count; ++i)
            if (hexagon.pieces[i].group == g)
                join_neighbours(i);
    }
    // Last, since the joins compare positions as they were dropped. Piece p stays where it is and
    // the others move to it.
    align_group(p);
}

void align_group(int p)
{
    const piece_type& pp = hexagon.pieces[p];
    if (pp.group <= 0)
        return;
    for (int i = 1; i <= hexagon_piece_count; ++i) {
        piece_type& pi = hexagon.pieces[i];
        if (pi.group == pp.group) {
            // p at x = 300 with home 100 puts a member whose home is 180 at 300 + 180 - 100 = 380.
            // For p itself the sum gives its own place again.
            pi.x = pp.x + pi.x0 - pp.x0;
            pi.y = pp.y + pi.y0 - pp.y0;
        }
    }
}

void raise_group(int p) { restack(p, true); }

void sink_group(int p) { restack(p, false); }

void lock_group(int p)
{
    const int g = hexagon.pieces[p].group;
    // Set for p directly, because in_group never matches group 0 and a loose piece would be left
    // out.
    hexagon.pieces[p].locked = 1;
    for (int i = 1; i <= hexagon_piece_count; ++i)
        if (in_group(i, g))
            hexagon.pieces[i].locked = 1;
}

void mark_flashed(int p)
{
    const int g = hexagon.pieces[p].group;
    // As in lock_group, p is marked by itself so that a loose piece counts too. draw_glow then
    // leaves the marked pieces of a group out.
    hexagon.pieces[p].flashed = 1;
    for (int i = 1; i <= hexagon_piece_count; ++i)
        if (in_group(i, g))
            hexagon.pieces[i].flashed = 1;
}

void scatter_piece(int n, int w, int h)
{
    piece_type& p = hexagon.pieces[n];
    // The furthest left edge that keeps the whole picture on screen: 1024 less a width of 200
    // gives 824. A picture wider than the screen gets 0.
    const int max_x = std::max(0, w - platform::image_width(p.img));
    const int max_y = std::max(0, h - platform::image_height(p.img));
    // A piece nearly as wide or high as the screen has no place far enough from home on that
    // axis; it goes to the far end instead of being drawn for ever.
    const bool room_x = has_room(p.x0, max_x), room_y = has_room(p.y0, max_y);
    if (!room_x)
        p.x = farthest_end(p.x0, max_x);
    if (!room_y)
        p.y = farthest_end(p.y0, max_y);
    // Draws again until the axes that have room are both far from home. An axis without room keeps
    // the end chosen above and is not tested, as it could never pass.
    while (room_x || room_y) {
        if (room_x)
            p.x = platform::rand_int(0, max_x);
        if (room_y)
            p.y = platform::rand_int(0, max_y);
        if ((!room_x || far_from(p.x, p.x0)) && (!room_y || far_from(p.y, p.y0)))
            break;
    }
    // The group number is left alone, so a grouped piece needs align_group afterwards.
    p.locked = 0;
}

void scatter_pieces(int w, int h)
{
    for (int n = 1; n <= hexagon_piece_count; ++n)
        scatter_piece(n, w, h);
    // Swapping keeps each piece in the stack exactly once, which holds_every_piece asks for when
    // the save is read back. Drawing the same position twice changes nothing.
    for (int k = 0; k < order_swaps; ++k) {
        const int a = platform::rand_int(1, hexagon_piece_count);
        const int b = platform::rand_int(1, hexagon_piece_count);
        std::swap(hexagon.draw_order[a], hexagon.draw_order[b]);
    }
}
