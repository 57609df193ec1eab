#pragma once
#include <filesystem>

#include "raster/canvas.h"

// Finishing steps shared by the interface pictures.

// The colours a picture most likely lands on, for edges that must be hard.
inline const color backdrop_dusk = rgb(96, 86, 104);    // the title background behind icons, menu, quit question
inline const color backdrop_scene = rgb(128, 118, 96);  // sand, grass and rock of the scenes' lower right

// A k-times supersampled canvas brought down to picture size.
canvas reduced(const canvas& big, int k);

// The game draws most pictures in mask blend: alpha below one half is skipped, the rest is
// drawn opaque. For those, alpha becomes 0 or 1 and partly covered edge pixels take their
// share of the likely backdrop, so the edge stays smooth instead of turning jagged.
void harden(canvas& c, color backdrop, float keep = 0.35f);

// Rounds to 8 bits with an ordered dither in the picture's own coordinates, so the same art
// written at two places (the icon sheet and the single icon) keeps the same bytes.
void quantise(canvas& c);

// Alpha forced to 0 or 1 (for pictures loaded without the mask colour), edges mixed with `backdrop`.
void binary_alpha(canvas& c, color backdrop);

// Writers: "masked" pictures keep pure black for transparent pixels only.
void save_masked(canvas c, const std::filesystem::path& path);       // quantised, hard or soft alpha
void save_soft(const canvas& c, const std::filesystem::path& path);  // soft alpha, dithered
