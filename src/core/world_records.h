#pragma once
#include <array>

#include "core/content_tables.h"
#include "core/records.h"

// How many games and puzzles this content defines.
constexpr int game_count = 1;
constexpr int puzzle_count = 1;

// The world's records, indexed from 1 (slot 0 stays empty); created at start-up, kept all run.
struct world_records {
    std::array<games_type, 17> games;
    std::array<puzzle_type, 17> puzzles;
    std::array<scene_type, 100> scenes;  // by scene number
    std::array<arrow_type, 5> arrows;    // 1 up, 2 down, 3 left, 4 right
    std::array<hotspot_type, 40> hotspots;
};

extern world_records world;

// Fill the records from the compiled-in tables, in the order games, puzzles, scenes, arrows,
// hotspots. Pictures are loaded from data_dir without a test.
void load_content_tables();
// The single steps, each from a reader placed on its table (tests give their own tables).
void load_games(table_reader& r, int count);
void load_puzzles(table_reader& r, int count);
void load_scenes(table_reader& r);
void load_arrows(table_reader& r);
void load_hotspots(table_reader& r);
