// "options.txt": read at start-up, shown and changed on the options screen, saved on leaving it.
#include "harness.h"

#include "core/options_file.h"
#include "core/state.h"

namespace {

// The six boxes of the options screen: on and off for each of the three rows.
constexpr int box_x[] = {660, 820};
constexpr int box_y[] = {190, 410, 630};

bool is_flag(int v) { return v == 0 || v == 1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool warmed = [] {
        fuzz::start_game();
        app.screen = "options";
        fuzz::run_game([] { fuzz::pass_at(0, 0); });
        fuzz::keep_warm();
        return true;
    }();
    (void)warmed;
    fuzz::reset_game();
    fuzz::write_file(fuzz::save_dir() + "options.txt", data, size);
    load_options();
    fuzz::require(is_flag(app.slide_option) && is_flag(app.sound_option) && is_flag(app.music_option),
                  "options read as 0 or 1");
    app.screen = "options";
    const int box = static_cast<int>(size % 6);
    fuzz::run_game([box] {
        fuzz::pass_at(0, 0);
        fuzz::pass_at(box_x[box % 2], box_y[box / 2], true);
        fuzz::pass_at(0, 0, false, true);  // leaving saves
    });
    const int slide = app.slide_option, sound = app.sound_option, music = app.music_option;
    load_options();
    fuzz::require(app.slide_option == slide && app.sound_option == sound && app.music_option == music,
                  "saved options read back the same");
    return 0;
}
