#include "games/hexagon/hexagon_screen.h"

void hexagon_screen()
{
}

void load_hexagon()
{
}

void shuffle_hexagon()
{
}

void start_shatter()
{
}

void picture_wipe(const std::string&)
{
}
