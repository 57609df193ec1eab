#pragma once
#include <any>
#include <span>
#include <string>
#include <type_traits>

// A mini-game: a game (played on the "game" screen) or a puzzle (on the "puzzle" screen), and
// everything the rest of the game needs of it, as one row of the table the layers above hand down
// at start-up (core/game_parts.h). The world records, the progress file, the books, the corner
// icon and the tests go through the rows; the core never names a mini-game.

enum class minigame_kind { game, puzzle };

// How a module's state struct goes back to its start-up values (each test starts afresh), or to
// a copy kept before (the fuzz targets start each input from a warmed-up game).
struct module_state_type {
    void (*reset)() = nullptr;
    std::any (*keep)() = nullptr;
    void (*restore)(const std::any& kept) = nullptr;
};

// The three functions for one module's global state.
template <auto& module>
constexpr module_state_type module_state()
{
    using state_type = std::remove_cvref_t<decltype(module)>;
    return {[] { module = state_type{}; }, [] { return std::any(module); },
            [](const std::any& kept) { module = std::any_cast<const state_type&>(kept); }};
}

// What mastering a game starts: a screen of its own with its music.
struct reward_type {
    const char* screen = nullptr;  // the reward's screen name; null for a game without a reward
    const char* music = "";        // the track started with it
    void (*run)() = nullptr;       // one pass of that screen
    module_state_type state;
};

// Where the world starts a game: a hotspot of a scene, an invisible region or a picture.
struct way_in_type {
    int scene = 0;  // 0: the world has no way in (the Game Book may still open it)
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const char* img_file = "";
};

struct minigame_type {
    minigame_kind kind = minigame_kind::game;
    const char* name = "";       // its record's name: game_name or puzzle_name, and its key in file names
    const char* puzzle = "";     // a game: the puzzle whose solution reveals it
    way_in_type way_in;          // a game: the hotspot that starts it
    int scene = 0;               // a puzzle: the scene where it waits
    void (*screen)() = nullptr;  // one pass of its screen, run between the marking and the corner icon
    module_state_type state;
    // Its own save beside the progress file, written after it; null for none.
    void (*save)() = nullptr;
    std::string (*save_file)(const std::string& player) = nullptr;  // that file's name for a player
    // True while the player holds a piece of it: the corner icon then does not open the menu.
    bool (*piece_carried)() = nullptr;
    // Run when the Puzzle Book opens it again (a solved jigsaw starts afresh); null for nothing.
    void (*replay)() = nullptr;
    reward_type reward;
};

// The rows handed down, in table order.
std::span<const minigame_type> minigames();
// The row of that kind and name; null when there is none.
const minigame_type* find_minigame(minigame_kind kind, const std::string& name);
// The mini-game on show: the game_name row on the "game" screen, the puzzle_name row on the
// "puzzle" screen; null elsewhere.
const minigame_type* current_minigame();
// The row whose reward has this screen name; null when none has.
const minigame_type* reward_of_screen(const std::string& name);
// The world has room for this many games and this many puzzles (core/world_records.h).
constexpr int max_games = 16;
constexpr int max_puzzles = 16;
// How many games and puzzles the content has: the rows of each kind, as many as there is room for.
int game_count();
int puzzle_count();
