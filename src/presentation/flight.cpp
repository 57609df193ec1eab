/*
 * Flies one picture along a straight line in equal steps, as a screen of its own. start_anim fills
 * the shared record and switches the screen, update_anim then draws and moves the picture pass by
 * pass, and finish_anim picks the screen that follows. With a single record, starting a flight
 * while another runs replaces it.
 */
#include "presentation/flight.h"

#include "core/progress_file.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "platform/drawing/draw.h"
#include "platform/system/clock.h"
#include "presentation/sound.h"

flight_state flight;

bool start_anim(const std::string& name, const platform::Image& img, float x0, float y0, float x1, float y1,
                const std::string& sound_name, int steps, float final_scale, int scene, const platform::Image& overlay)
{
    // The step sizes divide by the number of steps.
    if (steps <= 0)
        return false;
    anim_type& a = flight.anim;
    a.name = name;
    a.img = img;
    a.steps = steps;
    a.final_scale = final_scale;
    a.scene = scene;
    a.overlay = overlay;
    a.x = x0;
    a.y = y0;
    a.count = 1;
    // The distance is split evenly: from 100 to 500 in 40 steps moves 10 pixels a step.
    a.dx = (x1 - x0) / static_cast<float>(steps);
    a.dy = (y1 - y0) / static_cast<float>(steps);
    flight.anim_started = 0;
    flight.anim_done = 0;
    if (!sound_name.empty())
        play_effect(sound_name, "wav");
    // A final_scale of 0 stands for a flight without scaling; update_anim makes the same test
    // before it touches the scale.
    if (final_scale != 0) {
        a.scale = 1.0f;
        a.delta_scale = (1.0f - final_scale) / static_cast<float>(steps);
    }
    app.screen = screen::anim;
    return true;
}

void update_anim()
{
    anim_type& a = flight.anim;
    // A click skips the rest of the flight. It is used up here so that the next screen does not
    // take it as its own.
    if (app.left_click) {
        app.left_click = 0;
        flight.anim_done = 1;
        finish_anim();
        return;
    }
    if (flight.anim_done == 1)
        return;
    const int now = platform::millisecs();
    if (flight.anim_started == 0) {
        // Back-date the last step so that the first frame takes one.
        a.ms = now - anim_step_ms - 1;
        flight.anim_started = 1;
        flight.anim_done = 0;
    }
    if (a.name == "icon") {
        platform::draw_image(app.background_image, 0, 0);
    } else if (a.scene == 0) {
        platform::set_clear_color(0, 0, 0);
        platform::clear();
    }
    if (a.final_scale != 0) {
        a.scale -= a.delta_scale;
        platform::set_scale(a.scale, a.scale);
    }
    platform::draw_image(a.img, a.x, a.y);
    platform::set_scale(1, 1);
    if (a.overlay)
        platform::draw_image(a.overlay, 0, 0);
    const int since = now - a.ms;
    // A negative difference means the millisecond counter wrapped, and it counts as time passed so
    // that the flight cannot stall. A pass takes one step at most, so slow frames lengthen the
    // flight instead of making it jump.
    if (since < 0 || since > anim_step_ms) {
        a.x += a.dx;
        a.y += a.dy;
        a.ms = now;
        a.count += 1;
        // The count starts at 1, so a flight of 40 steps ends when the 40th step makes it 41.
        if (a.count > a.steps) {
            flight.anim_done = 1;
            finish_anim();
        }
    }
}

void finish_anim()
{
    if (flight.anim.name == "icon")
        resume_play();
    else
        app.screen = screen::scene;
}
