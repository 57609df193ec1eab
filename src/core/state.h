#pragma once
#include <string>

#include "core/records.h"
#include "core/screen_table.h"
#include "platform/handles.h"

using platform::Font;

// The globals every screen shares: created at start-up, alive until the program ends.
struct app_state {
    std::string screen = screen::title;
    std::string menu_return = screen::scene;
    std::string saved_screen;
    std::string reward_return;
    std::string game_name;
    int game_index = 0;
    std::string puzzle_name;
    int scene_no = 0;
    int previous_scene = 0;
    int new_player = 0;
    std::string status_message;
    int left_click = 0;
    int left_release = 0;  // the left button came up since the last pass (a jigsaw drag ends there)
    int right_click = 0;
    int ctrl_down = 0;
    int show_pointer = 0;
    int mouse_x = 0;
    int mouse_y = 0;
    Image pointer_image;
    int windowed = 0;
    int refresh_rate = 0;
    int slide_option = 1;
    int sound_option = 1;
    int music_option = 1;
    std::string data_dir;
    std::string save_dir;
    std::string app_version = "1.4";
    icon_type player_icon;

    // Shared pictures and fonts, loaded once at start-up (the title screen loads the background).
    Image default_pointer;
    Image exit_image;
    Image rose_image;
    Image wizard_face;
    Image hit_mask;
    Image background_image;
    Font font_arial20;
    Font font_arial24;
    Font font_tahoma40;
    Font font_tahoma72;
};

extern app_state app;

inline const char* const window_title = "LH Demo";
// The maker's web address shown by the X key.
inline const char* const maker_web_address = "www.example.org/lhdemo";
