#pragma once
#include <array>
#include <vector>

#include "layout/jigsaw.h"
#include "raster/shapes.h"

// The hexagon jigsaw as geometry: eleven pointy-top hexagons in rows of 4, 3 and 4 and eleven
// border pieces between them and the picture's rounded outline. Coordinates are picture pixels;
// the picture's size and its place on the screen are the layout's.
constexpr int jigsaw_piece_count = jigsaw_pieces;
constexpr float jigsaw_corner_radius = 26.0f;

struct jigsaw_piece_type {
    std::vector<vec2> outline;  // polygon, picture coordinates
    bool border = false;        // clipped by the picture's rounded outline
};

struct jigsaw_layout_type {
    float hex_radius = 0;                                            // centre to corner
    std::array<vec2, 12> hex_centre{};                               // slots 1..11
    std::array<jigsaw_piece_type, jigsaw_piece_count + 1> pieces{};  // slots 1..22
};

const jigsaw_layout_type& jigsaw_layout();

// Signed distance to piece n (negative inside), including the rounded outline for border pieces.
float jigsaw_piece_sd(int n, float x, float y);
// Signed distance to the picture's rounded outline.
float jigsaw_outline_sd(float x, float y);
// The piece that owns a point of the picture, 0 outside the outline.
int jigsaw_piece_at(float x, float y);
