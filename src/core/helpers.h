#pragma once
#include <string>

#include "layout/area.h"
#include "platform/handles.h"

// Pointer tests, the status box and fatal errors shared by every screen.

// True when x1 <= mouse_x <= x2 and y1 <= mouse_y <= y2 (the pointer sampled this pass).
bool mouse_in_rect(int x1, int y1, int x2, int y2);
bool mouse_in_area(const screen_area& a);
// Pixel-exact: the frame of the picture drawn at (x, y) against the hit probe at the live pointer.
bool over_picture(const platform::Image& picture, int x, int y, int frame);
// The same test with the pointer at (px, py): where a click there would land.
bool over_picture_at(const platform::Image& picture, int x, int y, int frame, int px, int py);
// The pointer is on the player's corner icon (never while a piece of the mini-game on show is carried).
bool over_corner_icon();
// Text in the current font and colour, its half width and/or half height taken off when asked.
void draw_centred_text(const std::string& text, int x, int y, bool centre_x, bool centre_y);
// The status message box in the middle of the display; an empty text means status_message.
void draw_status_box(const std::string& text);
// The box drawn, presented, and drawn again so both buffers hold it (before a slow load).
void show_message_now(const std::string& text);
// Reports an unrecoverable error in a message box and ends the program.
[[noreturn]] void fatal_error(const std::string& message);
// What ends the game when a picture it cannot do without fails to load: `missing` and its name
// when there is no file, else "Can't read " and its name with why the file cannot be used.
std::string picture_error(const std::string& name, const std::string& refusal,
                          const std::string& missing = "Can't find ");

// Exit status of a program ended by fatal_error.
constexpr int exit_fatal = 3;
