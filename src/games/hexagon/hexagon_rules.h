#pragma once

#include <span>

#include "layout/jigsaw.h"

// The jigsaw's rules over the pieces of `hexagon`: neighbours, joining into groups, moving,
// locking and stacking whole groups, and scattering. No drawing.

// Rows 1..11 of the neighbour table from the lists, each read up to its first 0; rows past the
// lists are empty.
void read_neighbours(std::span<const neighbour_list_type> lists);
// Touching in the finished picture; two pieces numbered above 11 never count.
bool are_neighbours(int a, int b);
// The piece lies strictly within snap_tolerance of its home on both axes.
bool near_home(int p);
// Joins q (and so its group) with every neighbour lying within snap_tolerance of its finished
// position relative to q; merged groups take q's number.
void join_neighbours(int q);
// After p was put down: joins p, or every piece of its group, then lines the group up on p.
void join_after_drop(int p);
// Moves every piece of p's group into the finished picture's shape around p.
void align_group(int p);
// p, or every piece of its group in slot order, to the top (raise) or bottom (sink) of the stack.
void raise_group(int p);
void sink_group(int p);
// Locks p, or every piece of its group.
void lock_group(int p);
// Marks p, or every piece of its group, as glowed.
void mark_flashed(int p);
// A random place for piece n with the whole piece on a screen of w × h, more than snap_tolerance
// from home on both axes; unlocked.
void scatter_piece(int n, int w, int h);
// Random places with each whole piece on a screen of w × h, more than snap_tolerance from home on
// both axes; everything unlocked; the stack shuffled by 1000 swaps.
void scatter_pieces(int w, int h);
