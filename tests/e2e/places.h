#pragma once
#include <string>

#include "layout/books.h"
#include "screens/minigame_table.h"
#include "sim_session.h"
#include "support/places.h"

// Where things are on the screen, as a player finds them in this content.
constexpr point title_anywhere{512, 384};
constexpr point quarm_icon = icon_point(0);  // on the creature sheet
constexpr point corner_icon{40, 728};        // the creature in the bottom-left corner
constexpr point intro_continue = intro_continue_point;
constexpr point up_arrow = arrow_point(1), left_arrow = arrow_point(3), right_arrow = arrow_point(4);
constexpr point number_box = hotspot_point(0);  // the hotspot of scene 6
constexpr point new_round = new_round_point;
constexpr point rest_place{512, 600};  // off the dishes, the button and the corner
constexpr point game_book_entry = menu_entry_point(menu_game_book);
constexpr point gold_frame{book_first_cell_x + 5, book_first_cell_y + 100};  // the Game Book's first cell's frame

// The region of the close-up 93 that starts mancala: its row's way in.
inline point board_close_up()
{
    for (const minigame_type& m : minigame_table())
        if (m.kind == minigame_kind::game && std::string(m.name) == "mancala")
            return middle({m.way_in.x1, m.way_in.y1, m.way_in.x2, m.way_in.y2});
    return {};
}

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
