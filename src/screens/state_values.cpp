/*
 * Turns the live game state into text, either one named value at a time or as whole lines.
 * state_value answers the general names itself, then passes the name to game_value and last to
 * piece_value. state_line takes its mancala and jigsaw values from game_value, and piece_lines
 * shares piece_fields with piece_value, so those values read the same by name as in print. Nothing
 * is kept between calls.
 */
#include "screens/state_values.h"

#include <cstdio>
#include <utility>

#include "core/progress_rules.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "core/world_records.h"
#include "games/hexagon/hexagon_hits.h"
#include "games/hexagon/hexagon_state.h"
#include "games/mancala/ball_board.h"
#include "games/mancala/mancala_state.h"
#include "screens/menu.h"

namespace {

// The menu entries lit on its last pass, as "1 2 9".
std::string lit_entries()
{
    // The space goes before each number but the first, so with no entry lit the result is an empty
    // string.
    std::string lit;
    for (int i = 1; i <= 9; ++i) {
        if (!menu.menu_entries[i].visible)
            continue;
        if (!lit.empty())
            lit += ' ';
        lit += std::to_string(i);
    }
    return lit;
}

std::string flag(bool b) { return b ? "1" : "0"; }

std::string pair_text(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }

// The loaded test keeps mancala values out of state_line while the game is already chosen but
// mancala is not yet loaded.
bool on_mancala() { return app.screen == screen::game && app.game_name == "mancala" && mancala.loaded; }
bool on_jigsaw() { return app.screen == screen::puzzle && app.puzzle_name == "hexagon2"; }

// The fourteen counts with every travelling ball where it will land.
std::string board_text()
{
    const dish_counts board = landing_board();
    std::string text;
    for (int d = 0; d < dish_count; ++d)
        text += (d == 0 ? "" : ",") + std::to_string(board[d]);
    return text;
}

int current_wins()
{
    // A find_game result of 0 or less counts as no game and gives 0 wins.
    const int g = find_game();
    return g > 0 ? world.games[g].wins : 0;
}

// The mancala and jigsaw values by name; false for another name.
bool game_value(const std::string& name, std::string& value)
{
    // Names are answered whatever screen is showing; the limit to one screen lies in state_line.
    // Since "over" is judged on the landing board, it can turn 1 while "moving" is still 1. An
    // unknown name leaves value untouched, and state_value then tries piece_value.
    if (name == "turn")
        value = std::to_string(mancala.turn);
    else if (name == "moving")
        value = flag(balls_moving());
    else if (name == "over")
        value = flag(round_over(landing_board()));
    else if (name == "wizard")
        value = std::to_string(mancala.wizard_dish);
    else if (name == "board")
        value = board_text();
    else if (name == "wins")
        value = std::to_string(current_wins());
    else if (name == "dragged")
        value = std::to_string(hexagon.dragged_piece);
    else
        return false;
    return true;
}

std::string grab_text(int p)
{
    // The coordinates are used only after grab_point has returned true.
    int gx = 0, gy = 0;
    return grab_point(p, gx, gy) ? pair_text(gx, gy) : "none";
}

using field_list = std::vector<std::pair<std::string, std::string>>;

// A piece's fields as `print pieces` writes them, in order.
field_list piece_fields(int p)
{
    const piece_type& piece = hexagon.pieces[p];
    return {{"x", std::to_string(piece.x)},          {"y", std::to_string(piece.y)},
            {"home", pair_text(piece.x0, piece.y0)}, {"locked", std::to_string(piece.locked)},
            {"group", std::to_string(piece.group)},  {"grab", grab_text(p)}};
}

// "pieceN.FIELD": one value of a line of `print pieces`.
bool piece_value(const std::string& name, std::string& value)
{
    // %n stores how many characters were read and is not counted in sscanf's result. For
    // "piece3.home" p is 3 and used is 7, so the comparison starts at "home". Without the dot, as
    // in "piece3", sscanf still returns 1 but used stays 0, which is why both are tested.
    int p = 0, used = 0;
    if (std::sscanf(name.c_str(), "piece%d.%n", &p, &used) != 1 || used == 0 || p < 1 || p > hexagon_piece_count)
        return false;
    for (const auto& [field, text] : piece_fields(p))
        if (name.compare(static_cast<size_t>(used), std::string::npos, field) == 0) {
            value = text;
            return true;
        }
    return false;
}

}  // namespace

bool state_value(const std::string& name, std::string& value)
{
    if (name == "screen")
        value = app.screen;
    else if (name == "scene")
        value = std::to_string(app.scene_no);
    else if (name == "game")
        value = app.game_name;
    else if (name == "puzzle")
        value = app.puzzle_name;
    else if (name == "menu_return")
        value = app.menu_return;
    else if (name == "status")
        value = app.status_message;
    else if (name == "previous_scene")
        value = std::to_string(app.previous_scene);
    else if (name == "player")
        value = app.player_icon.name;
    else if (name == "new_player")
        value = std::to_string(app.new_player);
    else if (name == "show_pointer")
        value = std::to_string(app.show_pointer);
    else if (name == "windowed")
        value = std::to_string(app.windowed);
    else if (name == "slide")
        value = std::to_string(app.slide_option);
    else if (name == "sound")
        value = std::to_string(app.sound_option);
    else if (name == "music")
        value = std::to_string(app.music_option);
    else if (name == "menu_lit")
        value = lit_entries();
    else
        return game_value(name, value) || piece_value(name, value);
    return true;
}

std::string state_line()
{
    std::string line = "screen=" + app.screen + " scene=" + std::to_string(app.scene_no) + " game=" + app.game_name +
                       " puzzle=" + app.puzzle_name + " menu_return=" + app.menu_return + " status=\"" +
                       app.status_message + "\"";
    std::string value;
    // This block and the jigsaw's exclude each other, as one needs the game screen and the other
    // the puzzle screen.
    if (on_mancala())
        for (const char* name : {"turn", "moving", "over", "wizard", "board", "wins"}) {
            game_value(name, value);
            line += std::string(" ") + name + "=" + value;
        }
    if (on_jigsaw()) {
        game_value("dragged", value);
        line += " dragged=" + value;
    }
    return line;
}

std::vector<std::string> piece_lines()
{
    std::vector<std::string> lines;
    if (!hexagon.loaded)
        return lines;
    // Pieces are numbered from 1, matching the range piece_value accepts.
    for (int p = 1; p <= hexagon_piece_count; ++p) {
        std::string line = "piece=" + std::to_string(p);
        for (const auto& [field, text] : piece_fields(p))
            line += " " + field + "=" + text;
        lines.push_back(line);
    }
    return lines;
}
