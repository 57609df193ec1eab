#include "games/mancala/mancala_screen.h"

void mancala_screen()
{
}

void start_reward()
{
}
