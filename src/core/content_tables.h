#pragma once
#include <string>
#include <vector>

// The shape of the world, compiled in: ordered sequences of ints and strings read with a cursor.
// Every reader reads items with the type they are stored with.

struct table_item {
    bool is_text = false;
    int number = 0;
    const char* text = "";
};

enum class table_id { icons, icon_glows, games, puzzles, scenes, arrows, hotspots, hexagon_neighbours, ball_offsets, rewards };

struct table_reader {
    const std::vector<table_item>* items = nullptr;
    size_t cursor = 0;
};

// A reader on the first item of the table.
table_reader restore_table(table_id id);
// A reader over any sequence of items (tests build their own tables).
table_reader restore_items(const std::vector<table_item>& items);
// The next item; reading past the end gives 0 or the empty string.
int read_int(table_reader& r);
std::string read_string(table_reader& r);
