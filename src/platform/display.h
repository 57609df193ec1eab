#pragma once
#include <string>
#include <vector>

// The display: full-screen modes, the window, the persistent back buffer and presenting it.
namespace platform {

// Depth is 32 for 24- and 32-bit formats and 16 for 15- and 16-bit ones; refresh in Hz (0 unknown).
struct display_mode {
    int width = 0, height = 0, depth = 0, refresh = 0;
    bool operator==(const display_mode&) const = default;
};

// The full-screen modes the hardware offers, in the system's order. In simulation the list is the
// one set by set_simulated_modes (default: one 1024 × 768 × 32 mode at 60 Hz).
std::vector<display_mode> list_display_modes();
void set_simulated_modes(const std::vector<display_mode>& modes);
// Simulation only: what desktop_refresh_rate reports (default 60).
void set_simulated_desktop_refresh(int hz);

// Opens a full-screen mode (depth 16 or 32) or, with depth 0, a window of width × height,
// replacing the current display. Loaded pictures and fonts stay usable. The back buffer stays
// 1024 × 768; what is presented is scaled (letterboxed) to the window or mode. False when the mode
// is not offered (the display is then left as it was).
bool open_display(int width, int height, int depth, int refresh);

// The display as last opened: for a window, its size, the desktop's depth and the refresh rate
// passed when it was opened.
display_mode current_display();
int graphics_width();
int graphics_height();

// The desktop's refresh rate in Hz, 0 when the system cannot tell.
int desktop_refresh_rate();

// Copies the back buffer to the window (synchronised to the vertical blank in the player mode).
// The back buffer keeps its contents. Counts frames (see presented_frames).
void present();
long presented_frames();
// Simulation only: with drawing off, passes run as ever but draw and present nothing (frames
// still count), so a long scripted play that nobody watches costs little. The back buffer keeps
// the last frame drawn, and so does anything read back from it meanwhile (the reward's canvas).
void sim_set_drawing(bool on);

// The system mouse pointer.
void hide_system_pointer();
void show_system_pointer();
void move_pointer(int x, int y);  // in 1024 × 768 coordinates

// True once the window manager has asked to close the window.
bool window_close_requested();

// Writes the back buffer (the last presented frame, between passes) as a PNG. False on failure.
bool save_screenshot(const std::string& path);
// The back buffer's pixels of the rectangle as ARGB (alpha always 255), row by row.
std::vector<unsigned> read_back_buffer(int x, int y, int w, int h);

} // namespace platform
