#pragma once
#include "sim_session.h"

// Where things are on the screen, as a player finds them in this content.
struct point {
    int x, y;
};

constexpr point title_anywhere{512, 384};
constexpr point quarm_icon{290, 170};  // on the creature sheet
constexpr point corner_icon{40, 728};  // the creature in the bottom-left corner
constexpr point intro_continue{757, 652};
constexpr point up_arrow{880, 560}, left_arrow{830, 625}, right_arrow{965, 628};
constexpr point number_box{272, 641};      // the hotspot of scene 6
constexpr point board_close_up{527, 552};  // the close-up 93, which starts the game
constexpr point new_round{512, 720};
constexpr point rest_place{512, 600};  // off the dishes, the button and the corner
constexpr point menu_game_book{767, 380};
constexpr point gold_frame{7, 102};  // the frame of the Game Book's first cell
constexpr int player_dish_y = 453;   // the player's dishes 8..13 lie on this row
constexpr int dish_x[14] = {98, 217, 336, 455, 574, 693, 812, 931, 812, 693, 574, 455, 336, 217};

inline void click(sim_session& sim, point p, const char* button = "left") { sim.click(p.x, p.y, button); }

// The title, the creature sheet and Quarm's flight to the corner.
inline void choose_quarm(sim_session& sim)
{
    sim.wait(300);
    click(sim, title_anywhere);
    sim.wait(2400);
    click(sim, quarm_icon);
    sim.wait(3000);
}
