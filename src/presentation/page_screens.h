#pragma once
#include <string>

#include "platform/handles.h"

// The book pages of a puzzle or game.

// Lives for the whole run; a page keeps its revealed pictures until another page is opened.
struct page_screen_state {
    platform::Image book_background;
    platform::Image page_picture;
    std::string page_picture_path;
};

extern page_screen_state page_screens;

// The two columns of an open book; the intro lays its pages out in the same columns.
constexpr int book_left_x = 55;
constexpr int book_right_x = 550;
constexpr int book_top = 60;
constexpr int book_width = 414;
constexpr int book_bottom = 652;

void draw_book_page(const std::string& path, const platform::Image& picture);
void puzzle_notes_screen(const std::string& name);
void how_to_play_screen(const std::string& name);
void how_to_win_screen(const std::string& name);
