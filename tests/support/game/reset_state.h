#pragma once
#include <any>
#include <vector>

#include "core/progress_file.h"
#include "core/state.h"
#include "core/world_records.h"
#include "presentation/buttons.h"
#include "presentation/flight.h"
#include "presentation/page_screens.h"
#include "presentation/sound.h"
#include "presentation/text_helpers.h"
#include "presentation/text_pages.h"
#include "screens/game_book.h"
#include "screens/intro.h"
#include "screens/menu.h"
#include "screens/options_screen.h"
#include "screens/title_icons.h"
#include "world/scene_model.h"

// The state of every module at one moment, to go back to: the mini-games' through their rows of
// the game's parts. Shared by the tests and the fuzz targets; needs nothing of the test framework.
struct game_snapshot {
    app_state app;
    world_records world;
    later_rows_state later_rows;
    scene_model_state scene_model;
    sound_state sound;
    flight_state flight;
    button_state button_store;
    text_page_state text_pages;
    page_screen_state page_screens;
    intro_state intro;
    title_icons_state title_icons;
    menu_state menu;
    options_screen_state options_screen_pictures;
    text_helper_state text_helpers;
    game_book_state game_book;
    // A copy of each mini-game's state and of its reward's, in row order; empty for start-up values.
    std::vector<std::any> minigames;
};

game_snapshot take_game_snapshot();
void restore_game_snapshot(const game_snapshot& s);
// Every module back to its start-up values.
void reset_game_state();
