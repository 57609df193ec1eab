// "refresh.txt": read before the display opens; the full-screen mode search looks for its rate.
#include "harness.h"

#include "core/display_modes.h"
#include "core/options_file.h"
#include "core/state.h"
#include "platform/display/display.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::reset_game();
    fuzz::write_file(fuzz::save_dir() + "refresh.txt", data, size);
    read_refresh_setting();
    fuzz::require(app.refresh_rate >= 0 && app.refresh_rate <= 1000, "a refresh rate the mode search can use");
    fuzz::run_game([] {
        // As start-up does: the mode search, else a window.
        if (!open_display(1024, 768))
            platform::open_display(1024, 768, 0, 60);
        show_display_info();
    });
    return 0;
}
