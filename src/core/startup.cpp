#include "core/startup.h"

#include <cstdio>
#include <filesystem>

#include "core/command_line.h"
#include "core/display_modes.h"
#include "core/folders.h"
#include "core/helpers.h"
#include "core/main_loop.h"
#include "core/options_file.h"
#include "core/progress_file.h"
#include "core/quit.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/display/display.h"
#include "platform/display/display_loss.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "platform/sound/audio.h"
#include "platform/system/clock.h"
#include "platform/system/save_lock.h"
#include "platform/system/system.h"

namespace {

// The game cannot run without these, so a missing file is reported instead of drawn as nothing.
platform::Image required_image(const std::string& name, int flags)
{
    const std::string path = app.data_dir + name;
    std::string refusal;
    platform::Image img = platform::load_image(path, flags, &refusal);
    if (!img)
        fatal_error(picture_error(path, refusal));
    return img;
}

// The save folder as a player would find it: a full path without the closing slash.
std::string shown_folder(const std::string& folder)
{
    std::string shown = std::filesystem::absolute(folder.empty() ? "." : folder).lexically_normal().string();
    if (shown.size() > 1 && shown.back() == '/')
        shown.pop_back();
    return shown;
}

// One game at a time in a folder of saves: two would each save over what the other earned. The
// folder is made now, so that a second start finds the lock even before the first save.
void hold_save_folder()
{
    platform::make_folders(app.save_dir);
    const std::string lock = app.save_dir + save_lock_name;
    switch (platform::lock_save_folder(lock)) {
    case platform::lock_outcome::held: return;
    // A folder that cannot be written to: the first save says so, as it always has.
    case platform::lock_outcome::no_folder: return;
    case platform::lock_outcome::busy:
        fatal_error(std::string(window_title) + " is already running with the saves in " + shown_folder(app.save_dir));
    case platform::lock_outcome::refused: fatal_error("Unable to save to " + lock);
    }
}

platform::Font required_font(const std::string& name, int size)
{
    const std::string path = app.data_dir + name;
    platform::Font f = platform::load_font(path, size);
    if (!f)
        fatal_error("Can't find " + path);
    return f;
}

}  // namespace

void load_shared_pictures()
{
    app.default_pointer = required_image("images/pointer.bmp", platform::image_default);
    app.exit_image = required_image("images/exit.png", 0);
    // Must follow the loading of default_pointer, whose handle it takes.
    app.pointer_image = app.default_pointer;
    app.rose_image = required_image("images/rose.png", platform::image_default);
    platform::centre_image_handle(app.rose_image);
    platform::seed_random(static_cast<uint32_t>(platform::millisecs()));
    app.font_arial20 = required_font("fonts/Arial.ttf", 20);
    app.font_arial24 = required_font("fonts/Arial.ttf", 24);
    app.font_tahoma40 = required_font("fonts/Tahoma.ttf", 40);
    app.font_tahoma72 = required_font("fonts/Tahoma.ttf", 72);
    app.wizard_face = required_image("images/wizard0.png", platform::image_default);
    platform::centre_image_handle(app.wizard_face);
    app.hit_mask = required_image("images/white.bmp", 0);
    platform::set_font(app.font_arial24);
}

void run_program(const game_parts_type& parts)
{
    set_game_parts(parts);
    app.refresh_rate = platform::desktop_refresh_rate();
    platform::set_window_title(window_title);
    hold_save_folder();
    remove_stale_temporaries();
    read_refresh_setting();
    load_options();
    if (!open_display(1024, 768)) {
        app.windowed = 1;
        platform::open_display(1024, 768, 0, 60);
    }
    platform::hide_system_pointer();
    platform::move_pointer(500, 384);
    load_shared_pictures();
    // The content is there: now the sound, which a machine without a sound card does without.
    if (const std::string why = platform::open_audio(); !why.empty())
        std::fprintf(stderr, "%s: no sound (%s)\n", window_title, why.c_str());
    load_content_tables();
    platform::start_frame_timer(50);
    main_loop();
}

int run_player(const std::vector<std::string>& args, const game_parts_type& parts)
{
    const command_line_type c = parse_command_line(args);
    if (!c.error.empty()) {
        std::fprintf(stderr, "lhdemo: %s (%s)\n", c.error.c_str(), usage_line);
        return 2;
    }
    if (c.help) {
        std::fputs(help_text().c_str(), stdout);
        return 0;
    }
    if (c.version) {
        std::printf("%s %s\n", window_title, app.app_version.c_str());
        return 0;
    }
    const folders_type folders = choose_folders(c, this_run());
    app.data_dir = folders.data_dir;
    app.save_dir = folders.save_dir;
    try {
        platform::start_platform(platform::run_mode::player);
        platform::on_display_lost(save_as_the_display_goes);
        if (!folders.error.empty())
            fatal_error(folders.error);
        run_program(parts);
    } catch (const platform::program_exit& e) {
        platform::stop_platform();
        return e.status;
    }
}
