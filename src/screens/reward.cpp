/*
 * Grows a kaleidoscope of balls on a square canvas and shows it centred on the screen.
 * reward_screen drives it: the first pass loads the pictures and starts a pattern, and later
 * passes call turtle_step whenever the interval has run out, then redraw. The back buffer's corner
 * is scratch space: a step paints the stored canvas there, adds its balls and reads the result
 * back, after which draw_reward clears the buffer and paints the real frame. A step that ends the
 * pattern lengthens the interval, and that longer interval later tells reward_screen to start a
 * new one.
 */
#include "screens/reward.h"

#include <cmath>
#include <numbers>

#include "core/screen_table.h"
#include "core/state.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/pictures/image.h"
#include "platform/pictures/pixmap.h"
#include "platform/system/clock.h"
#include "presentation/sound.h"

reward_state reward;

namespace {

constexpr int canvas_centre = reward_canvas_size / 2;
// Twelve pairs use slots 1 to 24, the last ones in an array of reward_turtle_slots, so a higher
// maximum needs a larger array.
constexpr int min_pairs = 4, max_pairs = 12;
constexpr int min_step_length = 23, max_step_length = 31;
constexpr int max_turn = 90;
constexpr int title_x = 10, title_y = 20;

// Seven and eleven pairs are left out.
int choose_pairs()
{
    int n = platform::rand_int(min_pairs, max_pairs);
    while (n == 7 || n == 11)
        n = platform::rand_int(min_pairs, max_pairs);
    return n;
}

// Odd patterns always start pointing down; the even ones right or down.
float choose_heading(int pairs)
{
    // An odd count has 90 already, so the random draw changes nothing for it; an even count keeps
    // 0 or takes 90 by that draw.
    float heading = 0;
    if (pairs % 2 == 1)
        heading = 90;
    if (platform::rand_int(1, 2) == 1)
        heading = 90;
    return heading;
}

bool inside_margin(float v) { return v > reward_margin && v < reward_canvas_size - reward_margin; }

// The back buffer's top left corner is the canvas while a step is drawn.
void read_canvas()
{
    if (reward.reward_canvas)
        platform::refill_pixmap(reward.reward_canvas, 0, 0);
    else
        reward.reward_canvas = platform::copy_to_pixmap(0, 0, reward_canvas_size, reward_canvas_size);
}

void leave_reward()
{
    app.show_pointer = 1;
    app.right_click = 0;
    stop_music();
    app.screen = screen_or_scene(app.reward_return);
}

}  // namespace

void load_reward()
{
    reward.ball_image = platform::load_image(app.data_dir + "images/mancala/ball.png");
    platform::centre_image_handle(reward.ball_image);
    reward.reward_title_image = platform::load_image(app.data_dir + "images/rewards/mancala_magic/title.png");
    for (int t = 1; t < reward_turtle_slots; ++t)
        reward.turtles[t] = turtle_type{};
    reward.reward_time = platform::millisecs() - reward.reward_interval;
    reward.rainbow_palette = build_rainbow_palette();
}

// Pair j takes slots 2j - 1 and 2j, both starting with the same heading. With 4 pairs and heading
// 90 the spacing is 90, so slots 1 and 2 face 90, slots 3 and 4 face 180, and so on round to 360.
void place_turtles(int pairs, float heading)
{
    const float spacing = 360.0f / static_cast<float>(pairs);
    for (int j = 1; j <= pairs; ++j) {
        for (int t : {2 * j - 1, 2 * j})
            reward.turtles[t] = {static_cast<float>(canvas_centre), static_cast<float>(canvas_centre), heading};
        heading += spacing;
    }
    reward.turtle_pairs = pairs;
    reward.reward_steps = 0;
}

void new_pattern()
{
    platform::set_clear_color(0, 0, 0);
    platform::clear();
    read_canvas();
    const int pairs = choose_pairs();
    place_turtles(pairs, choose_heading(pairs));
}

void turtle_step()
{
    const palette_color colour = reward.rainbow_palette[platform::rand_int(1, 22)];
    platform::set_color(colour.r, colour.g, colour.b);
    const int length = platform::rand_int(min_step_length, max_step_length);
    int turn = platform::rand_int(-max_turn, max_turn);

    platform::draw_pixmap(reward.reward_canvas, 0, 0);
    const int saved_blend = platform::get_blend();
    platform::set_blend(platform::blend_alpha);
    bool blocked = false;
    for (int t = 1; t <= 2 * reward.turtle_pairs; ++t) {
        turtle_type& turtle = reward.turtles[t];
        // The two turtles of a pair turn opposite ways, so they stay mirror images.
        turtle.h += static_cast<float>(turn);
        // The number of turtles is even, so odd slots get the drawn turn and even slots its
        // opposite. A turn of 30 from heading 90 gives 120 and 60.
        turn = -turn;
        const double radians = static_cast<double>(turtle.h) * std::numbers::pi / 180.0;
        const float nx = static_cast<float>(turtle.x + length * std::cos(radians));
        const float ny = static_cast<float>(turtle.y + length * std::sin(radians));
        // A ball that would land at 25 or less, or at 743 or more, is not drawn and its turtle
        // stays put, yet the other turtles still finish the step.
        if (inside_margin(nx) && inside_margin(ny)) {
            platform::draw_image(reward.ball_image, nx, ny);
            turtle.x = nx;
            turtle.y = ny;
        } else {
            blocked = true;
        }
    }
    platform::set_blend(saved_blend);

    ++reward.reward_steps;
    if (reward.reward_steps > reward_max_steps)
        blocked = true;
    // A finished pattern is held and its last balls are dropped; otherwise the canvas keeps them.
    if (blocked)
        reward.reward_interval = reward_hold_ms;
    else
        read_canvas();
    platform::set_color(255, 255, 255);
}

void draw_reward()
{
    platform::set_clear_color(0, 0, 0);
    platform::clear();
    platform::draw_pixmap(reward.reward_canvas, (platform::graphics_width() - reward_canvas_size) / 2,
                          (platform::graphics_height() - reward_canvas_size) / 2);
    const int saved_blend = platform::get_blend();
    platform::set_blend(platform::blend_alpha);
    platform::draw_image(reward.reward_title_image, title_x, title_y);
    platform::set_blend(saved_blend);
}

void reward_screen()
{
    if (!reward.ball_image) {
        load_reward();
        new_pattern();
    }
    app.show_pointer = 0;
    app.status_message.clear();
    if (app.right_click) {
        leave_reward();
        return;
    }
    if (app.left_click) {
        new_pattern();
        app.left_click = 0;
    }
    const int now = platform::millisecs();
    const int elapsed = now - reward.reward_time;
    if (elapsed < 0 || elapsed > reward.reward_interval) {
        // A finished pattern has been held long enough.
        if (reward.reward_interval > reward_step_ms)
            new_pattern();
        // The interval is reset before the step because turtle_step may raise it to
        // reward_hold_ms; the other way round a finished pattern would get no hold.
        reward.reward_time = now;
        reward.reward_interval = reward_step_ms;
        turtle_step();
    }
    draw_reward();
}
