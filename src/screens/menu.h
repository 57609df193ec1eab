#pragma once
#include <array>

#include "platform/handles.h"
#include "presentation/flight.h"

// The main menu, its shared backdrop, and the progress queries that light its entries.

// The menu pictures and entries, made on first use and kept for the run.
struct menu_state {
    std::array<img_type, 10> menu_entries;  // 1..9
    platform::Image menu_off_image;
    platform::Image wizard_image;
    platform::Image menu_glow_image;
};

extern menu_state menu;

void menu_screen();
void draw_menu_backdrop();
void load_menu_images();
void update_menu_entries();
void draw_game_book_help();
void draw_puzzle_book_help();
int last_found_puzzle();
int last_listed_game();
int any_game_found();
int any_game_mastered();
