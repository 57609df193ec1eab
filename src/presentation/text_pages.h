#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/handles.h"

// Text pages with mark-up, line breaking, text blocks and message boxes.

// One laid-out line.
struct line_type {
    std::string l;
    int x = 0;
    int y = 0;
};

constexpr int page_store_lines = 39;  // lines a page file may hold

// One placed element of a laid-out page: a line of text or a picture.
struct page_item_type {
    std::string text;         // empty for a picture
    platform::Image picture;  // null for text
    int column_x = 0;         // left edge of the column it lies in
    int x = 0, y = 0, w = 0, h = 0;
};

// A page as draw_page places it, and where the pen stopped.
struct page_layout_type {
    std::vector<page_item_type> items;
    int pen_x = 0;
    int pen_y = 0;
};

// Everything a page's layout depends on: the same key, the same layout.
struct page_key_type {
    std::string path;
    int x = 0, top = 0, width = 0, bottom = 0, x2 = 0, centred = 0;
    const void* picture = nullptr;
    const void* font = nullptr;
    int reveal_pictures = 0;
    std::string player;
    const void* player_picture = nullptr;
    bool operator==(const page_key_type&) const = default;
};

struct laid_out_page_type {
    page_key_type key;
    page_layout_type page;
};

// The page and picture caches; they live for the whole run.
struct text_page_state {
    std::array<std::string, 40> page_lines;  // from slot 1
    int page_line_count = 0;
    std::string page_path;
    platform::Image inline_picture;
    std::string inline_picture_name;
    int reveal_pictures = 0;
    // The pages draw_page laid out last, so a page shown pass after pass is laid out once.
    std::vector<laid_out_page_type> laid_out;
};

extern text_page_state text_pages;

// Reads the page file (or reuses the lines held for the same path); "Can't read " + path is fatal.
int read_page(const std::string& path);
// The layout of draw_page in the current font (it reads the page and loads its pictures).
page_layout_type lay_out_page(const std::string& path, int x, int top, int width, int bottom, int x2,
                              const platform::Image& picture, int centred);
void draw_page(const std::string& path, int x, int top, int width, int bottom, int x2, const platform::Image& picture,
               int r, int g, int b, int centred);
// The greedy breaking of one line into pieces no wider than width in the current font; a word
// wider than the column is kept whole on a piece of its own.
std::vector<std::string> break_text_line(const std::string& line, int width);
// The lines of a text block as draw_text_block places them (at most 10).
std::vector<line_type> lay_out_text_block(const std::vector<std::string>& lines, int x, int y, int width);
void draw_text_block(const std::vector<std::string>& lines, int x, int y, int width);
// The lines of a message box relative to the top of its text (at most 20); returns the text height.
int lay_out_message_box(const std::vector<std::string>& lines, int cx, int width, std::vector<line_type>& out);
void draw_message_box(const std::vector<std::string>& lines, int cx, int cy, int width, int r, int g, int b);
// "text/demo" + n + ".txt" in Tahoma 40 over the whole width from y 190.
void draw_demo_page(int n);
