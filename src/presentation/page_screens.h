#pragma once
#include <string>

#include "platform/handles.h"

// The book pages of a puzzle or game and the intro pages.

// Lives for the whole run; a page keeps its revealed pictures until another page is opened.
struct page_screen_state {
    platform::Image book_background;
    platform::Image page_picture;
    std::string page_picture_path;
    int intro_page = 1;
    int intro_ready = 0;
};

extern page_screen_state page_screens;

// The text file of a book page: `kind` is the page's screen ("how_to_play", "how_to_win",
// "puzzle_notes"), `name` the game or puzzle.
std::string book_page_path(const std::string& kind, const std::string& name);
void draw_book_page(const std::string& path, const platform::Image& picture);
void puzzle_notes_screen(const std::string& name);
void how_to_play_screen(const std::string& name);
void how_to_win_screen(const std::string& name);
void intro_screen();
