#pragma once
#include "games/hexagon/hexagon_state.h"

// The jigsaw as its first pass loads it (pieces, pictures, neighbour lists), loaded once a
// process; and checks every pass of it must pass.
namespace fuzz {

const hexagon_state& loaded_jigsaw();
// The jigsaw screen set up as a scene hands over to it.
void enter_jigsaw();
// Each of the 22 pieces once in the drawing order, groups within the counter, locks 0 or 1.
void require_jigsaw_whole();
// A pass with a left click on the middle of the topmost piece, one carrying it, one putting it
// down, one more.
void play_jigsaw_click(int dx, int dy);

}  // namespace fuzz
