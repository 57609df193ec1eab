// What the desktop's scripted player knows, for players that are not C++: the browser's tests,
// which play the game from JavaScript, click where the desktop player clicks and choose their
// dishes as it does.
//   player-aid places     prints where things are, as JSON: name: [x, y], "dishes" the fourteen
//   player-aid dish N,... prints the dish (8..13) to sow on this board (the fourteen counts as
//                         `print` writes `board=`), 0 when the player's row is empty
// Exit status 2 for a command or board it cannot read.
#include <cstdio>
#include <sstream>
#include <string>

#include "../mancala_player.h"
#include "../places.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: player-aid places | player-aid dish N,N,... (fourteen counts)\n");
    return 2;
}

std::string json(point p) { return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]"; }

void print_places()
{
    const std::pair<const char*, point> named[] = {
        {"title", title_anywhere},
        {"quarm", quarm_icon},
        {"corner", corner_icon},
        {"intro_continue", intro_continue},
        {"up", up_arrow},
        {"left", left_arrow},
        {"right", right_arrow},
        {"number_box", number_box},
        {"close_up", board_close_up()},
        {"new_round", new_round},
        {"rest", rest_place},
        {"game_book", game_book_entry},
        {"gold_frame", gold_frame},
    };
    std::string out = "{";
    for (const auto& [name, p] : named)
        out += std::string("\"") + name + "\": " + json(p) + ", ";
    out += "\"dishes\": [";
    for (int d = 0; d < dish_count; ++d)
        out += (d == 0 ? "" : ", ") + json(dish_point(d));
    std::printf("%s]}\n", out.c_str());
}

bool read_board(const std::string& text, dish_counts& board)
{
    std::istringstream in(text);
    std::string n;
    int d = 0;
    for (; std::getline(in, n, ','); ++d) {
        if (d >= dish_count || n.empty() || n.size() > 3 || n.find_first_not_of("0123456789") != std::string::npos)
            return false;
        board[d] = std::stoi(n);
    }
    return d == dish_count;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "places" && argc == 2) {
        print_places();
        return 0;
    }
    dish_counts board{};
    if (command != "dish" || argc != 3)
        return usage();
    if (!read_board(argv[2], board)) {
        std::fprintf(stderr, "player-aid: not a board: %s\n", argv[2]);
        return 2;
    }
    std::printf("%d\n", choose_player_dish(board));
    return 0;
}
