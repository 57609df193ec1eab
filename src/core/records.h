#pragma once
#include <string>

#include "platform/handles.h"

// The world records filled from the content tables at start-up, and the player's icon.
// A new record has empty strings, 0 ints and no pictures; an empty name marks an empty slot.

using platform::Image;

struct games_type {
    std::string name;
    int state = 0;  // 0 not found, 1 found, 2 won at least once, 3 mastered
    int wins = 0;   // wins counted towards mastery
    Image img;
    Image clue;
    std::string puzzle;  // the puzzle whose solution reveals this game
};

struct puzzle_type {
    std::string name;
    int scene = 0;  // where the puzzle waits
    Image img;
    int found = 0;
    int solved = 0;
    int finale = 0;
};

struct scene_type {
    int f = 0, b = 0, l = 0, r = 0;  // forward, back, left, right; 0 none
    int hotspot1 = 0, hotspot2 = 0;  // indexes into hotspots; 0 none
    int overlay = 0;
};

struct arrow_type {
    std::string n;  // "up", "down", "left", "right"
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Image img;
};

struct hotspot_type {
    int scene = 0;
    std::string img_file;  // empty for an invisible region
    Image img;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int new_scene = 0;  // 0: the hotspot starts `game` instead
    std::string game;
    int visible = 0;
};

// The chosen player's icon: its small picture is the corner icon, its name names the save.
struct icon_type {
    Image img;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string name;
    Image img100;
};
