#pragma once
#include <span>

#include "core/minigames.h"

// What the layers above the core hand down before the game starts, so that the core can run
// screens, keep mini-games' progress and put a player in the world without naming anything above
// it. Set once; tests and the driver set the same parts the game does.

// One pass of a screen.
using screen_fn = void (*)();

// The function that runs a screen of the screen table.
struct screen_run_type {
    const char* name = "";
    screen_fn run = nullptr;
};

struct game_parts_type {
    std::span<const screen_run_type> screen_runs;  // one for every row of the screen table
    std::span<const minigame_type> minigames;
    void (*enter_scene)(int n) = nullptr;  // the world's way into scene n (loading progress uses it)
};

void set_game_parts(const game_parts_type& parts);
const game_parts_type& game_parts();
