#pragma once
#include <filesystem>

#include "canvas.h"

// How a picture is written. The game loads "masked" pictures with pure black as the
// see-through colour, so masked writing keeps black only where the picture is transparent.
struct write_options {
    bool masked = false;  // transparent pixels become (0,0,0,0); visible near-blacks are lifted to (6,6,6)
    bool alpha = true;    // PNG only: keep the alpha channel
    bool dither = true;   // a fixed ordered dither against banding in gradients
    int jpeg_quality = 90;
};

void save_png(const canvas& c, const std::filesystem::path& path, write_options opt = {});
void save_jpeg(const canvas& c, const std::filesystem::path& path, write_options opt = {});
// 24-bit BMP (no alpha): with masked, transparent pixels are written pure black.
void save_bmp(const canvas& c, const std::filesystem::path& path, write_options opt = {});
