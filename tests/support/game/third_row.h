#pragma once

#include "core/game_parts.h"

// The parts every test hands the core: the game's own, or, when the environment sets
// LHDEMO_THIRD_ROW, the game's with a throwaway mini-game in a row after its own, as a newcomer
// adds one. The tests that walk the mini-games' table run both ways (ctest's "third_row." tests),
// so that none of them holds only for this content's rows. The throwaway game counts its passes,
// goes back to its scene on a right click and, once played, saves its count beside the progress
// file; it has no pictures, pages or reward.
const game_parts_type& test_parts();
bool third_row_on();
