#pragma once
#include <array>

// The six creatures of the icon screen, one a saved game. The game finds a click in the rectangle
// and draws the creature's glow at (glow_x, glow_y), its large picture icon_glow_margin further
// in; the generator draws the icon sheet to match.
struct icon_spot_type {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // where a click chooses it, bounds included
    const char* name = "";               // its pictures' and its progress file's name
    int glow_x = 0, glow_y = 0;
};

inline constexpr std::array<icon_spot_type, 6> icon_spots = {{
    {162, 38, 423, 314, "Quarm", 141, 1},
    {512, 157, 683, 416, "Bert", 480, 134},
    {703, 46, 974, 368, "Pentar", 712, 18},
    {52, 334, 250, 646, "Klops", 12, 307},
    {320, 423, 576, 717, "Ringo", 286, 392},
    {654, 479, 986, 733, "Kwiggle", 650, 445},
}};

inline constexpr int icon_glow_margin = 35;
