#pragma once
#include <array>

#include "games/mancala/palette.h"
#include "games/mancala/sowing.h"
#include "layout/mancala.h"
#include "platform/handles.h"

// Board geometry on the 1024 × 768 screen, round the dishes' places of the layout.
constexpr int track_offset = 140;  // of the travel lanes outside the rows
constexpr int track_height = 2 * (row_offset + track_offset);
constexpr int hop_steps = 40;    // animation steps per dish column or lane change
constexpr int ball_step_ms = 2;  // an animation step needs more than this since the last
constexpr float hop_dx = static_cast<float>(dish_spacing) / hop_steps;
constexpr float hop_dy = static_cast<float>(track_height) / hop_steps;

// Ball states.
constexpr int at_rest = 0;
constexpr int along_lane = 1;
constexpr int between_lanes = 2;
constexpr int capture_slide = 3;
// The dish of a ball between its arrival and its placing: no count matches it.
constexpr int dish_in_hand = 14;

// One ball.
struct mancala_type {
    int dish = 0;        // where it rests; while travelling, the dish it is passing
    float x = 0, y = 0;  // centre on screen
    int z = 0;           // layer in its dish, 0..2
    int r = 255, g = 255, b = 255;
    float dx = 0, dy = 0;
    int steps = 0;  // steps taken in the current leg
    int moving = at_rest;
    int dest = 0;  // where it travels; 0 at rest
};

// The board, the screen's pictures and its flags: made on the screen's first pass, kept all run
// (leaving the screen and coming back continues the round, travelling balls included).
struct mancala_state {
    std::array<mancala_type, ball_count + 1> balls;  // slots 1..48
    int turn = round_over_turn;
    int last_dish = 1;      // where the previous move's last ball landed; 1 is neither store
    int capture_dish = 0;   // the Wizard's-row dish of the capture in progress
    int capture_steps = 0;  // length of the capture slide in progress
    int wizard_dish = 0;    // the dish of the Wizard's latest move
    sowing_type move;       // the move in progress as the rules decided it when it started
    std::array<int, dish_count> dish_x{};
    std::array<int, dish_count> dish_y{};
    std::array<palette_color, 23> rainbow_palette{};

    bool loaded = false;  // the board has been set up in this run
    platform::Image background;
    platform::Image top, ball, shadow, dish, dish2, dishw;
    int reward_shown = 0;
    int last_step_time = 0;
};

extern mancala_state mancala;
