#pragma once
#include <array>
#include <string>

// Every screen the main loop dispatches to. A screen's name is the value of app.screen and what a
// progress file saves; its row holds what the rest of the game asks of it. The functions that run
// the screens live in the layers above and are handed down at start-up (core/game_parts.h); the
// rewards of the mini-games are screens too, named by their rows (core/minigames.h).

namespace screen {
inline constexpr char title[] = "title";
inline constexpr char icons[] = "icons";
inline constexpr char scene[] = "scene";
inline constexpr char game[] = "game";
inline constexpr char puzzle[] = "puzzle";
inline constexpr char anim[] = "anim";
inline constexpr char game_book[] = "game_book";
inline constexpr char puzzle_book[] = "puzzle_book";
inline constexpr char how_to_play[] = "how_to_play";
inline constexpr char how_to_win[] = "how_to_win";
inline constexpr char puzzle_notes[] = "puzzle_notes";
inline constexpr char menu[] = "menu";
inline constexpr char options[] = "options";
inline constexpr char intro[] = "intro";
}  // namespace screen

// Whether play may continue on a screen that a progress file names, given what was saved with it.
enum class resume_rule {
    never,  // a way into the game, never where it continues
    always,
    game,         // game_name must name a game of the content
    game_page,    // ... and that game must have this screen's page
    puzzle,       // puzzle_name must name a puzzle of the content
    puzzle_page,  // ... and that puzzle must have this screen's page
    way_out,      // a reward: reward_return must be a screen to resume on that is no reward
};

struct screen_type {
    const char* name = "";
    resume_rule resume = resume_rule::always;
    bool from_menu = false;     // a book or help page the menu opens: never the menu's way back
    bool about_game = false;    // the game or its help: the menu offers the game's help pages
    bool about_puzzle = false;  // the puzzle or its notes: the menu offers the puzzle notes
};

inline constexpr std::array<screen_type, 14> screen_rows = {{
    {.name = screen::title, .resume = resume_rule::never},
    {.name = screen::icons, .resume = resume_rule::never},
    {.name = screen::scene},
    {.name = screen::game, .resume = resume_rule::game, .about_game = true},
    {.name = screen::puzzle, .resume = resume_rule::puzzle, .about_puzzle = true},
    {.name = screen::anim},
    {.name = screen::game_book, .from_menu = true},
    {.name = screen::puzzle_book, .from_menu = true},
    {.name = screen::how_to_play, .resume = resume_rule::game_page, .from_menu = true, .about_game = true},
    {.name = screen::how_to_win, .resume = resume_rule::game_page, .from_menu = true, .about_game = true},
    {.name = screen::puzzle_notes, .resume = resume_rule::puzzle_page, .from_menu = true, .about_puzzle = true},
    {.name = screen::menu},
    {.name = screen::options},
    {.name = screen::intro},
}};

// The row of a screen name, the one row all rewards share included; null for a name of no screen.
const screen_type* find_screen(const std::string& name);
// Whether the name is a screen's.
bool is_screen_name(const std::string& name);
// Where a way back may lead: the name when it is a screen's, else the scene, so that a stale or
// damaged name never leaves the player on a screen that is not there.
std::string screen_or_scene(const std::string& name);
// Whether the named screen is a screen whose row has the column set.
bool screen_has(const std::string& name, bool screen_type::*column);
