/*
 * Drives play one event at a time: each pass runs the function of the screen named in app.screen,
 * draws the status box and the pointer over it, presents, and then blocks until an event comes.
 * What the event did is left in app, as click flags, a message or a changed setting, for the next
 * pass to act on. A click is therefore seen by the screen function on the pass after the one that
 * waited for it.
 */
#include "core/main_loop.h"

#include "core/display_modes.h"
#include "core/game_parts.h"
#include "core/helpers.h"
#include "core/minigames.h"
#include "core/options_file.h"
#include "core/progress_file.h"
#include "core/quit.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/system/system.h"

screen_fn screen_run(const std::string& name)
{
    for (const screen_run_type& row : game_parts().screen_runs)
        if (name == row.name)
            return row.run;
    // Reached only when no row of the screen table has the name, so that table wins over a reward
    // of the same name.
    if (const minigame_type* m = reward_of_screen(name))
        return m->reward.run;
    return nullptr;
}

void dispatch_screen(const std::string& name)
{
    const screen_fn run = screen_run(name);
    // Names come from the table's constants and the mini-games' rows (and a progress file's are
    // checked before play resumes on them): any other is the game's own fault.
    if (!run)
        fatal_error("No screen is named \"" + name + "\"");
    run();
}

void handle_event(const platform::event& e)
{
    using platform::event_kind;
    switch (e.kind) {
    // quit_game does not return, so nothing falls through into the suspend case.
    case event_kind::terminate: quit_game();
    case event_kind::suspend:
        save_options();
        save_progress();
        break;
    case event_kind::key_down:
        app.status_message.clear();
        switch (e.key) {
        case platform::key_escape: confirm_quit(); break;
        case platform::key_w:
            app.windowed = app.windowed ? 0 : 1;
            // Nothing changed on screen, so the flag goes back to what is there.
            if (!open_display(1024, 768))
                app.windowed = app.windowed ? 0 : 1;
            break;
        case platform::key_x:
            app.status_message = std::string(window_title) + " " + app.app_version + " from " + maker_web_address;
            break;
        case platform::key_f2: show_display_info(); break;
        case platform::key_lctrl:
        case platform::key_rctrl: app.ctrl_down = 1; break;
        default: break;
        }
        break;
    case event_kind::key_up:
        if (e.key == platform::key_lctrl || e.key == platform::key_rctrl)
            app.ctrl_down = 0;
        break;
    case event_kind::mouse_down:
        app.status_message.clear();
        if (e.button == platform::mouse_left) {
            // Control with the left button counts as a right click, and left_click stays 0.
            if (app.ctrl_down) {
                app.right_click = 1;
                app.show_pointer = 1;
            } else if (!(app.show_pointer == 0 && app.screen == screen::game)) {
                // On the game screen a left press is dropped while the pointer is hidden; a right
                // press brings the pointer back.
                app.left_click = 1;
            }
        } else if (e.button == platform::mouse_right) {
            app.right_click = 1;
            app.show_pointer = 1;
        }
        break;
    case event_kind::mouse_up:
        if (e.button == platform::mouse_left)
            app.left_release = 1;
        break;
    default: break;
    }
}

void run_pass()
{
    dispatch_screen(app.screen);
    if (!app.status_message.empty())
        draw_status_box("");
    app.mouse_x = platform::pointer_x();
    app.mouse_y = platform::pointer_y();
    if (app.show_pointer)
        platform::draw_image(app.pointer_image, static_cast<float>(app.mouse_x), static_cast<float>(app.mouse_y));
    platform::present();
    // Cleared after the screen has used them and before the wait: clearing after handle_event
    // would wipe a new click before any screen saw it.
    app.left_click = 0;
    app.left_release = 0;
    app.right_click = 0;
    handle_event(platform::wait_event());
    if (platform::window_close_requested())
        quit_game();
}

void main_loop()
{
    while (true)
        run_pass();
}
