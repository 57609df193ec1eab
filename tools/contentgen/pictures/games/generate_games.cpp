#include "generate_games.h"

#include "jigsaw_pieces.h"

void generate_game_pictures(const std::filesystem::path& out)
{
    const canvas mosaic = write_jigsaw(out);
    (void)mosaic;
}
