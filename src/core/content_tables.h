#pragma once
#include <array>

// The shape of the world, compiled in: the scenes and how they join, the arrows and the hotspots.
// The games and puzzles, with the hotspots that start games, are the mini-games' rows
// (core/minigames.h); the icons and the mini-games' own tables are layout (src/layout/).

// Scenes the code means by their part in the world; the numbers also name the photographs.
enum scene_id : int {
    plaza_scene = 4,  // the stone plaza where the jigsaw waits
    wood_fork_scene = 5,
    number_box_scene = 6,   // the stump with the number box
    wood_edge_scene = 7,    // the wood path beyond: an edge of the demo
    shore_edge_scene = 32,  // the beach along the shore: an edge of the demo
    arrival_scene = 33,     // the beach where a new player arrives
    rocks_scene = 34,
    dunes_scene = 35,
    path_inland_scene = 36,  // the way to the plaza
    cliff_edge_scene = 37,   // the cliff path: an edge of the demo
    number_box_close_up = 93,
};

// The edges of this demo's world: each a dead end, shown dimmed with the notice that the full
// game goes on.
inline constexpr std::array<int, 3> edge_scenes = {wood_edge_scene, shore_edge_scene, cliff_edge_scene};

struct scene_row {
    int n = 0;                       // the scene's number
    int f = 0, b = 0, l = 0, r = 0;  // forward, back, left, right; 0 none
};

// An arrow's rectangle is stored 20 pixels higher than the one used.
constexpr int arrow_stored_above = 20;
struct arrow_row {
    const char* n = "";  // "up", "down", "left", "right"
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct hotspot_row {
    int scene = 0;
    const char* img_file = "";           // empty for an invisible region
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // x2 0: the picture's size sets the rectangle
    int new_scene = 0;                   // 0: the hotspot starts `game` instead
    const char* game = "";
    int visible = 0;
};

inline constexpr std::array<scene_row, 11> scene_table = {{
    {plaza_scene, wood_fork_scene, path_inland_scene, 0, 0},
    {wood_fork_scene, wood_edge_scene, plaza_scene, number_box_scene, 0},
    {number_box_scene, 0, 0, 0, wood_fork_scene},
    {shore_edge_scene, 0, 0, 0, arrival_scene},
    {arrival_scene, 0, 0, shore_edge_scene, rocks_scene},
    {rocks_scene, 0, 0, arrival_scene, dunes_scene},
    {dunes_scene, 0, 0, rocks_scene, path_inland_scene},
    {path_inland_scene, plaza_scene, 0, dunes_scene, cliff_edge_scene},
    {cliff_edge_scene, 0, 0, path_inland_scene, 0},
    {wood_edge_scene, 0, wood_fork_scene, 0, 0},
    {number_box_close_up, 0, 0, 0, 0},
}};

// Whether the scene table has a row for scene n.
constexpr bool scene_in_table(int n)
{
    for (const scene_row& row : scene_table)
        if (row.n == n)
            return true;
    return false;
}

// Slots 1 (up), 2 (down), 3 (left) and 4 (right).
inline constexpr std::array<arrow_row, 4> arrow_table = {{
    {"up", 850, 505, 911, 587},
    {"down", 873, 631, 934, 734},
    {"left", 777, 576, 883, 635},
    {"right", 912, 579, 1018, 638},
}};

// The number box in its scene leads to its close-up. The hotspots that start games follow these,
// one for each game with a way in, in the order of the mini-games' rows.
inline constexpr std::array<hotspot_row, 1> hotspot_table = {{
    {number_box_scene, "mancala", 213, 605, 331, 678, number_box_close_up, "", 1},
}};
