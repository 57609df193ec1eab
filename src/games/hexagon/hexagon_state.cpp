/*
 * Defines the one hexagon_state object that the puzzle's code shares.
 */
#include "games/hexagon/hexagon_state.h"

hexagon_state hexagon;
