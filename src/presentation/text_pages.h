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

// The page and picture caches; they live for the whole run.
struct text_page_state {
    std::array<std::string, 40> page_lines;  // from slot 1
    int page_line_count = 0;
    std::string page_path;
    platform::Image inline_picture;
    std::string inline_picture_name;
    int reveal_pictures = 0;
};

extern text_page_state text_pages;

// Reads the page file (or reuses the lines held for the same path); "Can't read " + path is fatal.
int read_page(const std::string& path);
void draw_page(const std::string& path, int x, int top, int width, int bottom, int x2,
               const platform::Image& picture, int r, int g, int b, int centred);
// The greedy breaking of one line into pieces no wider than width in the current font.
std::vector<std::string> break_text_line(const std::string& line, int width);
void draw_text_block(const std::vector<std::string>& lines, int x, int y, int width);
void draw_message_box(const std::vector<std::string>& lines, int cx, int cy, int width, int r, int g, int b);
// "text/demo" + n + ".txt" in Tahoma 40 over the whole width from y 190.
void draw_demo_page(int n);
