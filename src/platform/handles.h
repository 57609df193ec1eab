#pragma once
#include <memory>

// The handle types the game holds. A null handle means "none" (a picture, font or sound that
// could not be loaded). Handles stay valid for as long as they are held, also when the display
// is reopened in another mode.
namespace platform {

struct image_data;
struct pixmap_data;
struct font_data;
struct sound_data;

using Image = std::shared_ptr<image_data>;    // one or more frames, with a handle point
using Pixmap = std::shared_ptr<pixmap_data>;  // a raw 32-bit pixel buffer
using Font = std::shared_ptr<font_data>;      // a TrueType face at one pixel size
using Sound = std::shared_ptr<sound_data>;    // a decoded effect or a streamed track
using Channel = int;                          // a playing sound; 0 = none

}  // namespace platform
