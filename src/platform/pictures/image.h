#pragma once
#include <string>

#include "platform/handles.h"

// Pictures: loading, frames, handle points, copying from the back buffer, the overlap test.
namespace platform {

// Decodes the file and drops the pixels: what a load costs beyond decoding shows against this.
// False when the file cannot be read.
bool decode_picture(const std::string& path);

// Flags of a picture. The game's "default flags" are image_default (masked and filtered);
// "no flags" (0) loads the picture unchanged, unmasked and unfiltered.
enum image_flag : int {
    image_masked = 1,    // pixels of the mask colour, pure black (0, 0, 0), become transparent
    image_filtered = 2,  // smoothed when drawn scaled
    image_default = image_masked | image_filtered,
};

// A PNG, JPEG or BMP file; null when it is missing or cannot be read. `refusal`, when given, is set
// to why a file that is there cannot be used, in words that follow its name ("16384 × 16384 is
// larger than the game reads"), and left alone when the file is missing.
Image load_image(const std::string& path, int flags = image_default, std::string* refusal = nullptr);
// A strip of frames of frame_w × frame_h cut from the file left to right, then top to bottom,
// starting at frame `first`, `count` frames.
Image load_image_frames(const std::string& path, int frame_w, int frame_h, int first, int count,
                        int flags = image_default);
// A blank (transparent black) picture of `frames` frames.
Image create_image(int w, int h, int frames = 1, int flags = image_default);

int image_width(const Image& img);  // of one frame; 0 for null
int image_height(const Image& img);
int image_frames(const Image& img);

void set_image_handle(const Image& img, int x, int y);
void centre_image_handle(const Image& img);  // (w / 2, h / 2), truncated
int image_handle_x(const Image& img);
int image_handle_y(const Image& img);

// Copies the back buffer's rectangle (x, y, w, h) into the picture's frame (its top left);
// the picture's own flags apply (a masked picture turns pure black see-through).
void copy_to_image(int x, int y, int w, int h, const Image& img, int frame = 0);

// Pixel-exact overlap of frame fa of a drawn at (ax, ay) and frame fb of b drawn at (bx, by),
// handles applied, unscaled. Transparent pixels (alpha < 0.5) never overlap.
bool images_overlap(const Image& a, float ax, float ay, int fa, const Image& b, float bx, float by, int fb);

}  // namespace platform
