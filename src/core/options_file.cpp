#include "core/options_file.h"

#include <string>

#include "core/helpers.h"
#include "core/state.h"
#include "platform/textfile.h"

void load_options()
{
    platform::text_file f;
    if (!platform::open_for_reading(f, app.save_dir + "options.txt"))
        return;
    app.slide_option = platform::parse_number(platform::read_line(f));
    app.sound_option = platform::parse_number(platform::read_line(f));
    app.music_option = platform::parse_number(platform::read_line(f));
    platform::close_file(f);
}

void save_options()
{
    const std::string path = app.save_dir + "options.txt";
    platform::text_file f;
    if (!platform::open_for_writing(f, path))
        fatal_error("Unable to save to " + path);
    platform::write_line(f, std::to_string(app.slide_option));
    platform::write_line(f, std::to_string(app.sound_option));
    platform::write_line(f, std::to_string(app.music_option));
    if (!platform::close_file(f))
        fatal_error("Unable to save to " + path);
}

void read_refresh_setting()
{
    platform::text_file f;
    if (!platform::open_for_reading(f, app.save_dir + "refresh.txt"))
        return;
    app.refresh_rate = platform::parse_number(platform::read_line(f));
    platform::close_file(f);
}
