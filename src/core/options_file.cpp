#include "core/options_file.h"

#include <string>

#include "core/folders.h"
#include "core/helpers.h"
#include "core/state.h"
#include "platform/system/textfile.h"

namespace {

// The highest refresh rate worth looking for; a larger number in the file is damage.
constexpr int highest_refresh_rate = 1000;

// An option is on (1) or off (0); any other number reads as a line without digits would.
int read_flag(platform::text_file& f)
{
    return platform::parse_number_within(platform::read_line(f), 0, 1).value_or(0);
}

}  // namespace

void load_options()
{
    platform::text_file f;
    if (!open_saved_file(f, app.save_dir + "options.txt"))
        return;
    app.slide_option = read_flag(f);
    app.sound_option = read_flag(f);
    app.music_option = read_flag(f);
    platform::close_file(f);
}

void save_options()
{
    const std::string path = app.save_dir + "options.txt";
    platform::text_file f;
    if (!open_save_file(f, path))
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
    if (!open_saved_file(f, app.save_dir + "refresh.txt"))
        return;
    app.refresh_rate = platform::parse_number_within(platform::read_line(f), 0, highest_refresh_rate).value_or(0);
    platform::close_file(f);
}
