#pragma once
#include <array>

// The finished jigsaw picture, centred on the 1024 × 768 puzzle screen: the generator writes the
// pieces' homes there (the game reads them from "images/hexagon2/pieces.txt").
inline constexpr int jigsaw_width = 757;
inline constexpr int jigsaw_height = 572;
inline constexpr int jigsaw_screen_x = (1024 - jigsaw_width) / 2;
inline constexpr int jigsaw_screen_y = (768 - jigsaw_height) / 2;

// The hexagon jigsaw's 22 pieces. Pieces 1..11 are the hexagons, each listed with the pieces it
// touches in the finished picture; a border piece (12..22) is found in its neighbours' lists. The
// game joins only listed neighbours; the generator's pieces must touch exactly these.
inline constexpr int jigsaw_pieces = 22;
inline constexpr int jigsaw_listed_pieces = 11;
inline constexpr int jigsaw_neighbour_slots = 13;

struct neighbour_list_type {
    std::array<int, jigsaw_neighbour_slots> pieces{};  // ended by the first 0
};

inline constexpr std::array<neighbour_list_type, jigsaw_listed_pieces> jigsaw_neighbours = {{
    {{2, 5, 12, 13, 16}},
    {{1, 3, 5, 6, 12, 13, 14, 16, 17}},
    {{2, 4, 6, 7, 13, 14, 15, 17, 18}},
    {{3, 7, 14, 15, 18}},
    {{1, 2, 6, 8, 9, 12, 13, 16, 17, 19, 20}},
    {{2, 3, 5, 7, 9, 10, 13, 14, 16, 17, 18, 20, 21}},
    {{3, 4, 6, 10, 11, 14, 15, 17, 18, 21, 22}},
    {{5, 9, 16, 19, 20}},
    {{5, 6, 8, 10, 15, 17, 19, 20, 21}},
    {{6, 7, 9, 11, 17, 18, 20, 21, 22}},
    {{7, 10, 18, 21, 22}},
}};
