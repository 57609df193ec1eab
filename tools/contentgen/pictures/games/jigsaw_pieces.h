#pragma once
#include <array>
#include <filesystem>

#include "jigsaw_layout.h"
#include "raster/canvas.h"

// The jigsaw cut from the plaza's mosaic: every piece's picture and where it lies in the finished picture.
struct jigsaw_cut_type {
    std::array<canvas, jigsaw_piece_count + 1> piece{};  // slots 1..22
    std::array<int, jigsaw_piece_count + 1> x{}, y{};    // top left in picture pixels
};

// Cuts the picture along the piece outlines. Inside the picture every pixel belongs fully to one
// piece; the pieces it borders get only a faint (under half) anti-aliased fringe there, so the
// assembled picture has no seams and no pixel is claimed twice.
jigsaw_cut_type cut_jigsaw(const canvas& picture);
// The soft light shown round a piece as it snaps home: its outline grown by 35 pixels.
canvas jigsaw_glow(const canvas& piece);
// All pieces at their home positions, on a transparent picture-sized canvas.
canvas assemble_jigsaw(const jigsaw_cut_type& cut);
// Writes images/hexagon2/ (pieces, glows, pieces.txt) and returns the assembled picture.
canvas write_jigsaw(const std::filesystem::path& out);
