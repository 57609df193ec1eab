#pragma once
#include <array>
#include <span>

#include "core/content_tables.h"
#include "core/minigames.h"
#include "core/records.h"

// The world's records, indexed from 1 (slot 0 stays empty); created at start-up, kept all run.
struct world_records {
    std::array<games_type, max_games + 1> games;
    std::array<puzzle_type, max_puzzles + 1> puzzles;
    std::array<scene_type, 100> scenes;  // by scene number
    std::array<arrow_type, 5> arrows;    // 1 up, 2 down, 3 left, 4 right
    std::array<hotspot_type, 40> hotspots;
};

extern world_records world;

// Fill the records from the compiled-in tables and the mini-games' rows, in the order games,
// puzzles, scenes, arrows, hotspots. Pictures are loaded from data_dir without a test.
void load_content_tables();
// The single steps, each from its own rows (tests give their own).
// The game rows in order; an empty name ends them.
void load_games(std::span<const minigame_type> rows);
void load_puzzles(std::span<const minigame_type> rows);
void load_scenes(std::span<const scene_row> rows);
void load_arrows(std::span<const arrow_row, 4> rows);
// The world's hotspots, then the games' ways in.
void load_hotspots(std::span<const hotspot_row> rows, std::span<const minigame_type> games);
