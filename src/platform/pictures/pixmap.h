#pragma once
#include <string>

#include "platform/handles.h"

// Raw pixel buffers: read a pixel, fill from the back buffer, draw unscaled (draw.h).
namespace platform {

Pixmap load_pixmap(const std::string& path);  // null when missing
// A new pixmap holding the back buffer's rectangle.
Pixmap copy_to_pixmap(int x, int y, int w, int h);
// Refills an existing pixmap from the back buffer's rectangle at (x, y) of the pixmap's size.
void refill_pixmap(const Pixmap& pix, int x, int y);
int pixmap_width(const Pixmap& pix);
int pixmap_height(const Pixmap& pix);
// ARGB: alpha bits 24..31, red 16..23, green 8..15, blue 0..7. 0 outside the pixmap.
unsigned pixmap_pixel(const Pixmap& pix, int x, int y);

}  // namespace platform
