/*
 * Runs the painters of the mini-game and book pictures and saves the results at fixed paths below
 * the given output folder. Each job can run on its own; what they share is two constant sets of
 * save options, one that sets the mask flag and one that turns alpha off.
 */
#include "generate_games.h"

#include "book_pictures.h"
#include "jigsaw_pieces.h"
#include "mancala_board.h"
#include "mancala_pieces.h"
#include "raster/io.h"
#include "reward_title.h"

namespace {

const write_options masked{.masked = true};
const write_options opaque{.alpha = false};

}  // namespace

void write_mancala_board(const std::filesystem::path& out)
{
    const std::filesystem::path img = out / "images";
    // Painted once and kept, because the background, the overlay and the Game Book picture must
    // show the same board.
    const mancala_board_type board = paint_mancala_board();
    save_png(board.background, img / "mancala/bgd.png", opaque);
    save_png(board.overlay, img / "mancala/top.png", masked);
    save_png(paint_game_book_mancala(board), img / "game_book/mancala.png", opaque);
}

void write_mancala_pieces(const std::filesystem::path& out)
{
    const std::filesystem::path img = out / "images";
    save_png(paint_ball(), img / "mancala/ball.png", masked);
    save_png(paint_ball_shadow(), img / "mancala/shadow.png", masked);
    save_png(paint_dish_disc(), img / "mancala/dish.png", masked);
    save_png(paint_store_glow(), img / "mancala/dish2.png", masked);
    save_png(paint_wizard_ring(), img / "mancala/dishw.png", masked);
    // The palette is sampled pixel by pixel: no dither.
    save_bmp(paint_rainbow(), img / "rainbow.bmp", {.dither = false});
}

void write_reward_title(const std::filesystem::path& out)
{
    save_png(paint_reward_title(), out / "images/rewards/mancala_magic/title.png", masked);
}

void write_game_book_frames(const std::filesystem::path& out)
{
    save_png(paint_mancala_clue(), out / "images/game_book/clues/mancala.png", opaque);
    save_png(paint_gold_frame(), out / "images/game_book/frame.png", masked);
}

void write_jigsaw_pictures(const std::filesystem::path& out)
{
    // This has to come first: it returns the mosaic from which the hexagon picture is painted.
    const canvas mosaic = write_jigsaw(out);
    save_png(paint_puzzle_book_hexagon(mosaic), out / "images/puzzle_book/hexagon2.png", opaque);
}
