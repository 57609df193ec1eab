/*
 * Ends the program with the options and the progress written first, either at once or after the
 * player confirms. The confirmation draws and waits in its own loop, so no screen function runs
 * until it returns.
 */
#include "core/quit.h"

#include <cstdio>

#include "core/helpers.h"
#include "core/options_file.h"
#include "core/progress_file.h"
#include "core/state.h"
#include "layout/quit.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/input/events.h"
#include "platform/system/system.h"

void quit_game()
{
    save_options();
    save_progress();
    platform::exit_program(0);
}

void save_as_the_display_goes(const std::string& display)
{
    // Calling quit_game here would end the program with status 0 before the line below is printed.
    save_options();
    save_progress();
    std::fprintf(stderr, "%s: lost the display %s (options and progress saved)\n", window_title, display.c_str());
}

void confirm_quit()
{
    app.pointer_image = app.default_pointer;
    while (true) {
        app.mouse_x = platform::pointer_x();
        app.mouse_y = platform::pointer_y();
        platform::draw_image(app.background_image, 0, 0);
        platform::draw_image(app.exit_image, quit_picture_x, quit_picture_y);
        platform::draw_image(app.pointer_image, static_cast<float>(app.mouse_x), static_cast<float>(app.mouse_y));
        platform::present();
        const platform::event e = platform::wait_event();
        switch (e.kind) {
        case platform::event_kind::terminate: quit_game();
        case platform::event_kind::key_down:
            // Escape is also what opens this picture from handle_event, so pressing it twice
            // quits.
            if (e.key == platform::key_escape)
                quit_game();
            break;
        case platform::event_kind::mouse_down:
            if (e.button != platform::mouse_left)
                break;
            if (mouse_in_area(quit_leave_area))
                quit_game();
            if (mouse_in_area(quit_stay_area))
                return;
            // A click outside both areas changes nothing: the loop draws the picture again and
            // waits.
            break;
        default: break;
        }
    }
}
