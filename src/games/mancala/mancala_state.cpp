/*
 * Defines the board object shared by the mancala code, with no round dealt yet.
 */
#include "games/mancala/mancala_state.h"

mancala_state mancala;
