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
// Simulation only: the desktop's own mode (default 1024 × 768 × 32 at 60 Hz), and its rate alone,
// which desktop_refresh_rate reports.
void set_simulated_desktop(const display_mode& mode);
void set_simulated_desktop_refresh(int hz);

// Opens a full-screen mode (depth 16 or 32) or, with depth 0, a window of width × height,
// replacing the current display. Loaded pictures and fonts stay usable. The back buffer stays
// 1024 × 768; what is presented is scaled (letterboxed) to the window or mode. False when the mode
// is not offered (the display is then left as it was). A window is placed with its frame on the
// screen, and shrunk (shape kept) when it would not fit there.
bool open_display(int width, int height, int depth, int refresh);
// Full screen in the desktop's own mode, whatever its size and rate: the picture of width × height
// is scaled to the screen and letterboxed. False when the system refuses (the display is left as
// it was).
bool open_desktop_full_screen(int width, int height);

// What is on screen: the window's inside or the full-screen size, with the depth and refresh
// rate the screen runs at (0 when the system cannot tell).
display_mode current_display();
// False while the display is a window.
bool full_screen();
// The size the game draws in, as asked of open_display (whatever the screen's own size).
int graphics_width();
int graphics_height();

// The desktop's refresh rate in Hz, 0 when the system cannot tell.
int desktop_refresh_rate();

// Ends the frame: what was drawn since the last present goes to the window (synchronised to the
// vertical blank in the player mode). The back buffer keeps its contents. A frame identical to
// the one the window shows is neither drawn nor shown again, so presenting a still screen costs
// next to nothing; the window is shown the frame again when it was exposed, resized, restored
// or reopened.
void present();
// Frames the game has presented, the ones identical to the frame before included: the game's
// own count of its frames.
long presented_frames();
// Simulation only: with drawing off, passes run as ever but draw and present nothing (frames
// still count), so a long scripted play that nobody watches costs little. The back buffer keeps
// the last frame drawn, and so does anything read back from it meanwhile (the reward's canvas).
void sim_set_drawing(bool on);
// Of those, the frames that were put on the display.
long shown_frames();
// The next present draws its whole frame and shows it, as after the window was exposed.
void force_full_redraw();

// How frames are shown: "copied" (one to one), "cpu-scaled", or the name of the renderer whose
// texture shows them ("opengl", ...); before the first frame, how it would be.
std::string show_way();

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

}  // namespace platform
