#pragma once

// Which piece a click finds: the pick-up of the puzzle screen and the grab points the driver
// reports use the same test.

// The stack position (1..22) of the highest piece at or below stack position `from` whose
// picture a click at (px, py) lands on; 0 when none.
int piece_at(int px, int py, int from);
// A point on the screen where a left click picks piece p up as the player sees it: on its
// opaque pixels, not under another piece or the corner icon, with the puzzle on screen, no
// piece carried and the pieces at rest. The point nearest the piece's middle; false for none.
bool grab_point(int p, int& gx, int& gy);
// Some opaque pixel of piece p lies on the screen, where a click could reach it.
bool shows_on_screen(int p);
// A loose piece of a saved jigsaw, or a group, of which nothing lies on the screen could never be
// taken up again: it goes where the scatter would put it (its group lined up round it).
void bring_back_stranded_pieces();
