/*
 * Tests the reward animation, in which pairs of turtles walk out from the centre and leave
 * coloured balls in a symmetric pattern. A step draws on the top left square of the back buffer,
 * and the result is copied to reward.reward_canvas if the step is kept. Some tests call
 * new_pattern() and turtle_step() directly; others run whole passes against the simulated clock,
 * with input events pushed in. A reward_interval equal to reward_hold_ms marks a finished pattern
 * throughout. Seeding the random numbers before a pattern is made keeps its choices repeatable,
 * which several tests depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/state.h"
#include "games/mancala/mancala_screen.h"
#include "platform/display/display.h"
#include "platform/input/events.h"
#include "platform/pictures/pixmap.h"
#include "platform/sound/audio.h"
#include "platform/system/clock.h"
#include "presentation/rewards.h"
#include "presentation/sound.h"
#include "screens/reward.h"
#include "support/game/game_fixture.h"

namespace {

constexpr int size = reward_canvas_size;
constexpr int centre = size / 2;
// The canvas is centred across the 1024 pixels of the display: a canvas 768 wide leaves (1024 -
// 768) / 2 = 128 on either side.
constexpr int frame_left = (1024 - size) / 2;  // where the canvas lands on the display
constexpr int ball_radius = 15;

using pixels = std::vector<unsigned>;

// Every pixel, or with a stride of 3 a grid finer than any ball, for the checks made at every step.
pixels canvas_pixels(int stride = 1)
{
    pixels out;
    // Adding 1 after the division covers a last partial stride, so the reserved room is never too
    // small.
    out.reserve(static_cast<size_t>(size / stride + 1) * (size / stride + 1));
    for (int y = 0; y < size; y += stride)
        for (int x = 0; x < size; x += stride)
            out.push_back(platform::pixmap_pixel(reward.reward_canvas, x, y) & 0xffffff);
    return out;
}

// The scratch area a step draws on: the back buffer's top left square.
pixels scratch_pixels(int stride = 1)
{
    // The square is read in one call and then thinned in the same row and column order as
    // canvas_pixels(), so equal indexes in the two results mean the same point. The top byte is
    // masked off in both for the same reason.
    const pixels all = platform::read_back_buffer(0, 0, size, size);
    pixels out;
    out.reserve(static_cast<size_t>(size / stride + 1) * (size / stride + 1));
    for (int y = 0; y < size; y += stride)
        for (int x = 0; x < size; x += stride)
            out.push_back(all[static_cast<size_t>(y) * size + x] & 0xffffff);
    return out;
}

constexpr int grid = 3;

// Sums the three channels, so nearly black still counts as black: 0x0a0a0a gives 30 and is dark,
// 0x0b0a0a gives 31 and is lit.
bool lit(unsigned p) { return ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff) > 30; }

// The farthest lit pixel from the centre of a size × size picture (-1 when it is all black).
double lit_reach(const pixels& p)
{
    // Distances are taken to the middle of a pixel, so even a pixel next to the centre gives about
    // 0.7. A result of -1 can therefore only mean that nothing is lit.
    double reach = -1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (lit(p[static_cast<size_t>(y) * size + x]))
                reach = std::max(reach, std::hypot(x + 0.5 - centre, y + 0.5 - centre));
    return reach;
}

// The canvas as the player sees it in the last frame, the title's box left out (painted black).
pixels shown_canvas()
{
    pixels p = platform::read_back_buffer(frame_left, 0, size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            unsigned& v = p[static_cast<size_t>(y) * size + x];
            // The title's box spans columns 10 to 400 and rows 20 to 115 of the display. Adding
            // frame_left turns a canvas column into a display column, so with a margin of 128 the
            // canvas columns 0 to 272 are blanked in those rows. The left edge of the box needs no
            // test, as the canvas starts to the right of it.
            const bool in_title = x + frame_left < 10 + 391 && y >= 20 && y < 20 + 96;
            v = in_title ? 0 : v & 0xffffff;
        }
    return p;
}

// The counts that a pattern may have; 7 and 11 are the gaps between 4 and 12.
bool is_allowed_pairs(int n) { return n == 4 || n == 5 || n == 6 || n == 8 || n == 9 || n == 10 || n == 12; }

// Moves the turtles back without touching their headings. Called before a step, it keeps them far
// from the margin, so the pattern cannot end by crossing it.
void recentre_turtles()
{
    for (int t = 1; t <= 2 * reward.turtle_pairs; ++t) {
        reward.turtles[t].x = centre;
        reward.turtles[t].y = centre;
    }
}

// Brings a difference of headings into -180 to 180, so a turn across 0 is measured the short way:
// from 350 to 10 the raw difference is -340, which becomes 20.
double wrapped(double degrees)
{
    double d = std::fmod(degrees, 360.0);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

class reward_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content();
    }
    // The reward started as the game and the book start it.
    void start(const std::string& back_to)
    {
        // The game's name is set before start_reward(), which is then expected to choose the
        // mancala_magic screen.
        app.game_name = "mancala";
        app.reward_return = back_to;
        start_reward();
        ASSERT_EQ(app.screen, "mancala_magic");
    }
    void run_passes_for(int ms)
    {
        // The deadline is in simulated time, so the loop relies on run_pass() moving the clock on.
        // The last pass may end a little after it.
        const int until = platform::millisecs() + ms;
        while (platform::millisecs() < until)
            run_pass();
    }
    // Passes until the pattern on screen is finished; false if it never finishes.
    bool run_until_finished()
    {
        // The limit turns a pattern that never ends into a failure instead of a hang. A pattern
        // takes at most 1001 steps, and with a step each six passes that is about 6000 passes,
        // well under 20000.
        for (int pass = 0; pass < 20000; ++pass) {
            // Tested before running a pass, so the method returns with the state just as the
            // finishing pass left it, including the time at which the hold began.
            if (reward.reward_interval == reward_hold_ms)
                return true;
            run_pass();
        }
        return false;
    }
    // The press arrives during this pass's wait; the screen acts on it in the next pass.
    void press(int button)
    {
        platform::sim_push_event({platform::event_kind::mouse_down, 0, button});
        run_pass();
    }
};

TEST_F(reward_test, patterns_never_have_7_or_11_pairs_and_odd_ones_start_pointing_down)
{
    load_reward();
    std::set<int> pairs_seen;
    std::set<int> even_starts;
    // Trying 400 seeds serves two ends: no seed may give a forbidden count, and between them they
    // have to produce each allowed count and both even starting angles.
    for (unsigned seed = 1; seed <= 400; ++seed) {
        platform::sim_set_seed(seed);
        new_pattern();
        const int n = reward.turtle_pairs;
        ASSERT_TRUE(is_allowed_pairs(n)) << "seed " << seed << " gave " << n << " pairs";
        pairs_seen.insert(n);
        const float start = reward.turtles[1].h;
        if (n % 2 == 1)
            EXPECT_EQ(start, 90.0f) << "seed " << seed << ", " << n << " pairs";
        else
            even_starts.insert(static_cast<int>(start));
        for (int j = 1; j <= n; ++j) {
            // Pair j owns turtles 2j - 1 and 2j, numbered from 1, so pair 3 is turtles 5 and 6.
            const turtle_type& a = reward.turtles[2 * j - 1];
            const turtle_type& b = reward.turtles[2 * j];
            EXPECT_EQ(a.x, 384.0f);
            EXPECT_EQ(a.y, 384.0f);
            EXPECT_EQ(b.x, 384.0f);
            EXPECT_EQ(b.y, 384.0f);
            EXPECT_EQ(a.h, b.h) << "the two turtles of pair " << j << " start together";
            // The pairs share out the full circle evenly. With five pairs starting at 90 degrees
            // the spacing is 72, so pair 3 heads for 90 + 2 * 72 = 234.
            EXPECT_NEAR(a.h, start + (j - 1) * 360.0 / n, 1e-3) << "pair " << j << " of " << n;
        }
        EXPECT_EQ(reward.reward_steps, 0);
    }
    EXPECT_EQ(pairs_seen, (std::set<int>{4, 5, 6, 8, 9, 10, 12}));
    EXPECT_EQ(even_starts, (std::set<int>{0, 90}));
}

TEST_F(reward_test, a_new_pattern_starts_on_a_black_canvas)
{
    load_reward();
    new_pattern();
    for (int step = 0; step < 20; ++step)
        turtle_step();
    // Makes sure there is something to clear; otherwise the black canvas expected below would
    // prove nothing.
    ASSERT_GT(lit_reach(canvas_pixels()), 0) << "the steps drew nothing";
    new_pattern();
    EXPECT_EQ(lit_reach(canvas_pixels()), -1) << "the old pattern is still on the canvas";
}

// Every step turns the odd turtles by one angle a and the even ones by -a, and moves every turtle
// that stays inside the margins by one length; the step that would cross a margin is the last,
// and the canvas keeps none of its balls.
TEST_F(reward_test, a_turtle_crossing_the_margin_ends_the_pattern_without_its_last_balls)
{
    load_reward();
    // Five pairs: no turn of the square canvas maps them onto each other, so when some turtles
    // reach the margin others do not.
    for (unsigned seed = 1; reward.turtle_pairs != 5 && seed < 100; ++seed) {
        platform::sim_set_seed(seed);
        new_pattern();
    }
    ASSERT_EQ(reward.turtle_pairs, 5);
    const int turtles = 2 * reward.turtle_pairs;
    bool finished = false;
    for (int step = 1; step <= reward_max_steps && !finished; ++step) {
        // The whole array is copied, slot 0 included, so that before[t] and reward.turtles[t] are
        // the same turtle.
        const std::vector<turtle_type> before(reward.turtles.begin(), reward.turtles.end());
        const pixels canvas_before = canvas_pixels(grid);
        turtle_step();
        finished = reward.reward_interval == reward_hold_ms;

        // Turtle 1 supplies the angle for this step, and the others are checked against it: the
        // same for odd numbers, the opposite for even ones.
        const double turn = wrapped(reward.turtles[1].h - before[1].h);
        ASSERT_LE(std::abs(turn), 90.0);
        // Below zero means that no turtle has moved yet; the first one found moving sets the
        // length for the rest.
        double length = -1;
        std::vector<int> stayed;
        for (int t = 1; t <= turtles; ++t) {
            const turtle_type& now = reward.turtles[t];
            EXPECT_NEAR(wrapped(now.h - before[t].h), t % 2 == 1 ? turn : -turn, 1e-3)
                << "turtle " << t << " at step " << step;
            // An exact comparison is enough, because a turtle held back keeps its old coordinates
            // unchanged while a real move is at least 23 long.
            if (now.x == before[t].x && now.y == before[t].y) {
                stayed.push_back(t);
                continue;
            }
            const double moved = std::hypot(now.x - before[t].x, now.y - before[t].y);
            if (length < 0)
                length = moved;
            EXPECT_NEAR(moved, length, 1e-3) << "turtle " << t << " took its own length at step " << step;
            EXPECT_TRUE(now.x > 25 && now.x < 743 && now.y > 25 && now.y < 743) << "turtle " << t;
        }
        // Also fails if no turtle moved at all, since length would still be -1.
        ASSERT_GE(length, 23 - 1e-3);
        ASSERT_LE(length, 31 + 1e-3);

        if (!finished) {
            ASSERT_TRUE(stayed.empty()) << "a turtle stood still at step " << step << " without ending the pattern";
            // A kept step copies the drawing square to the canvas, so the two must agree.
            EXPECT_EQ(canvas_pixels(grid), scratch_pixels(grid)) << "step " << step << " was not kept";
            // One colour for the whole step: the centres of the new balls that no later ball covers match.
            std::vector<unsigned> centres;
            for (int t = 1; t <= turtles; ++t) {
                const turtle_type& a = reward.turtles[t];
                // Balls with higher numbers are taken to lie over lower ones. A centre counts as
                // covered when a later one is nearer than 2 * 15 + 2 = 32, the distance at which
                // two balls touch plus a little slack. The last turtle has none after it, so at
                // least one centre is always left to compare.
                bool covered = false;
                for (int u = t + 1; u <= turtles; ++u)
                    covered = covered ||
                              std::hypot(reward.turtles[u].x - a.x, reward.turtles[u].y - a.y) < 2 * ball_radius + 2;
                if (!covered)
                    centres.push_back(
                        platform::pixmap_pixel(reward.reward_canvas, static_cast<int>(a.x), static_cast<int>(a.y)));
            }
            ASSERT_FALSE(centres.empty());
            EXPECT_TRUE(lit(centres[0] & 0xffffff)) << "step " << step;
            // Cutting positions down to whole pixels samples slightly different points of the
            // shaded balls, hence the slack of 8 for a channel.
            for (unsigned p : centres)
                for (int shift : {0, 8, 16})
                    EXPECT_NEAR(static_cast<int>((p >> shift) & 0xff), static_cast<int>((centres[0] >> shift) & 0xff),
                                8)
                        << "step " << step;
            continue;
        }

        ASSERT_FALSE(stayed.empty()) << "the pattern ended at step " << step << " with every turtle inside";
        // Repeats the refused move: the turtle has already turned, so its present heading and this
        // step's length give the point it would have reached. From (730, 384) with heading 0 and
        // length 25 that is x = 755, beyond the limit of 743.
        for (int t : stayed) {
            const turtle_type& now = reward.turtles[t];
            const double r = now.h * std::numbers::pi / 180;
            const double nx = now.x + length * std::cos(r), ny = now.y + length * std::sin(r);
            EXPECT_FALSE(nx > 25 && nx < 743 && ny > 25 && ny < 743)
                << "turtle " << t << " stood still though (" << nx << ", " << ny << ") is inside";
        }
        EXPECT_EQ(canvas_pixels(grid), canvas_before) << "the last step's balls stayed on the canvas";
        // Together with the line before, this shows that the balls were drawn on the scratch
        // square and then not copied, rather than never drawn.
        EXPECT_NE(scratch_pixels(grid), canvas_before) << "the last step drew no balls at all";
        EXPECT_LT(stayed.size(), static_cast<size_t>(turtles)) << "the others still move";
    }
    EXPECT_TRUE(finished) << "no turtle ever reached the margin";
}

TEST_F(reward_test, a_pattern_that_stays_inside_ends_after_a_thousand_kept_steps)
{
    platform::sim_set_seed(3);
    load_reward();
    new_pattern();
    place_turtles(6, 0);
    for (int step = 1; step <= reward_max_steps; ++step) {
        // Starting from the centre, a step of at most 31 cannot come near the margin, so the step
        // limit is the only thing left that can end the pattern.
        recentre_turtles();
        turtle_step();
        ASSERT_NE(reward.reward_interval, reward_hold_ms) << "ended early, at step " << step;
    }
    EXPECT_EQ(reward.reward_steps, reward_max_steps);
    // The limit is inclusive: step 1000 still reaches the canvas, and the one after it ends the
    // pattern without being kept.
    EXPECT_EQ(canvas_pixels(), scratch_pixels()) << "step 1000 was not kept";

    const pixels kept = canvas_pixels();
    recentre_turtles();
    turtle_step();
    EXPECT_EQ(reward.reward_interval, reward_hold_ms) << "step 1001 did not end the pattern";
    EXPECT_EQ(canvas_pixels(), kept) << "step 1001's balls were kept";
}

TEST_F(reward_test, the_first_showing_hides_the_pointer_and_the_message_over_a_black_canvas)
{
    start("game");
    // The pointer and a message are switched on beforehand, so the checks see them being cleared.
    app.show_pointer = 1;
    app.status_message = "please wait";
    run_pass();
    EXPECT_EQ(app.show_pointer, 0);
    EXPECT_EQ(app.status_message, "");
    EXPECT_TRUE(reward.ball_image);
    EXPECT_TRUE(is_allowed_pairs(reward.turtle_pairs));
    // The first pass shows the canvas before a step has put a ball on it, so anything lit would
    // have come from something else.
    EXPECT_EQ(lit_reach(shown_canvas()), -1) << "the status box or the pointer is on the canvas";
    // The title is on the black margin left of the canvas.
    const pixels margin = platform::read_back_buffer(0, 0, frame_left, 768);
    int title_pixels = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < frame_left; ++x)
            if (lit(margin[static_cast<size_t>(y) * frame_left + x] & 0xffffff)) {
                // Whatever is lit in the margin has to lie inside the title's box; the count
                // afterwards makes sure that the title was drawn at all.
                EXPECT_TRUE(x >= 10 && y >= 20 && y < 20 + 96) << "lit at (" << x << ", " << y << ")";
                ++title_pixels;
            }
    EXPECT_GT(title_pixels, 500);
}

TEST_F(reward_test, the_canvas_is_shown_in_the_middle_of_the_display)
{
    start("game");
    // Three seconds at one step in about 120 ms give some 25 steps, enough for a picture worth
    // comparing.
    run_passes_for(3000);
    ASSERT_GT(reward.reward_steps, 10);
    const pixels canvas = canvas_pixels();
    const pixels shown = shown_canvas();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const size_t i = static_cast<size_t>(y) * size + x;
            // shown_canvas() has painted this box black, so it cannot match the canvas there.
            if (x + frame_left < 401 && y >= 20 && y < 116)
                continue;  // under the title
            ASSERT_EQ(shown[i], canvas[i]) << "at canvas (" << x << ", " << y << ")";
        }
    // The strip from the canvas's right edge to the edge of the display carries no title and must
    // stay dark.
    const pixels right = platform::read_back_buffer(frame_left + size, 0, 1024 - frame_left - size, 768);
    EXPECT_TRUE(std::none_of(right.begin(), right.end(), [](unsigned p) { return lit(p & 0xffffff); }));
}

// A step whenever more than 100 ms have passed: with a pass every 20 ms, one step each six passes.
TEST_F(reward_test, a_growing_pattern_takes_a_step_every_100_milliseconds)
{
    platform::sim_set_seed(5);
    start("game");
    // One pass first lets the reward set itself up, so that the count begins with its timing
    // already running.
    run_pass();
    const int first = reward.reward_steps;
    run_passes_for(1200);
    ASSERT_NE(reward.reward_interval, reward_hold_ms);
    // 1200 ms hold 60 passes of 20 ms, and a step each six passes makes 10.
    EXPECT_EQ(reward.reward_steps - first, 10);
}

TEST_F(reward_test, a_finished_pattern_stays_four_seconds_then_clears_and_grows_anew)
{
    platform::sim_set_seed(11);
    start("game");
    ASSERT_TRUE(run_until_finished());
    // The hold is counted from the time of the finishing step, so this is saved before further
    // passes run.
    const int finished_at = reward.reward_time;
    const int steps = reward.reward_steps;
    const pixels held = shown_canvas();
    ASSERT_GT(lit_reach(held), 300) << "the finished pattern should reach out to the margin";

    const pixels frame = platform::read_back_buffer(0, 0, 1024, 768);
    int held_passes = 0;
    // The comparison includes the limit itself, since a change is due only once more than
    // reward_hold_ms have gone by.
    while (platform::millisecs() - finished_at <= reward_hold_ms) {
        run_pass();
        ++held_passes;
        ASSERT_EQ(reward.reward_steps, steps);
        ASSERT_TRUE(platform::read_back_buffer(0, 0, 1024, 768) == frame)
            << "the held pattern changed after " << platform::millisecs() - finished_at << " ms";
    }
    // Checks that the loop really ran for the length of the hold, at 20 ms for each pass.
    EXPECT_GE(held_passes, reward_hold_ms / 20);

    run_pass();
    EXPECT_EQ(reward.reward_steps, 1) << "the new pattern's first step comes with the clearing";
    EXPECT_EQ(reward.reward_interval, reward_step_ms);
    const double reach = lit_reach(shown_canvas());
    EXPECT_GT(reach, 0);
    // After one step a turtle is at most 31 from the centre, its ball adds 15, and 2 more allow
    // for rounding: 48 in all. Remains of the old pattern would reach much further.
    EXPECT_LE(reach, 31 + ball_radius + 2) << "the new pattern does not start from a clear canvas";
    run_passes_for(2000);
    EXPECT_GT(lit_reach(shown_canvas()), reach) << "the new pattern does not grow";
}

TEST_F(reward_test, a_left_click_replaces_the_growing_pattern_at_once)
{
    platform::sim_set_seed(5);
    start("game");
    run_passes_for(3000);
    ASSERT_NE(reward.reward_interval, reward_hold_ms);
    // The pattern has to have outgrown those 48 pixels first, or its replacement by a new one
    // could not be recognised by its reach.
    ASSERT_GT(lit_reach(shown_canvas()), 31 + ball_radius + 2);
    press(platform::mouse_left);
    // The press only arrives in the pass before, so this one carries out the click. The new
    // pattern may already take its first step in it, which is why the count may be 0 or 1.
    run_pass();
    EXPECT_LE(reward.reward_steps, 1);
    EXPECT_EQ(app.left_click, 0);
    EXPECT_LE(lit_reach(shown_canvas()), 31 + ball_radius + 2);
}

TEST_F(reward_test, a_left_click_during_the_hold_shows_an_empty_canvas_until_the_hold_ends)
{
    platform::sim_set_seed(11);
    start("game");
    ASSERT_TRUE(run_until_finished());
    const int finished_at = reward.reward_time;
    run_passes_for(1000);
    press(platform::mouse_left);
    run_pass();
    // The click makes a new pattern straight away, but the hold keeps running from the old
    // finishing time, so the new one takes no step while it lasts.
    const int pairs_after_click = reward.turtle_pairs;
    ASSERT_EQ(lit_reach(shown_canvas()), -1);
    const pixels empty = platform::read_back_buffer(0, 0, 1024, 768);
    while (platform::millisecs() - finished_at <= reward_hold_ms) {
        ASSERT_EQ(reward.reward_steps, 0);
        ASSERT_TRUE(platform::read_back_buffer(0, 0, 1024, 768) == empty);
        run_pass();
    }
    // The first pass after the hold starts yet another pattern and takes its first step at once,
    // as it does without a click.
    run_pass();
    EXPECT_EQ(reward.reward_interval, reward_step_ms);
    EXPECT_EQ(reward.reward_steps, 1) << "the hold did not end with another new pattern";
    EXPECT_TRUE(is_allowed_pairs(pairs_after_click));
}

// What one visit leaves behind, copied out so that two visits can be compared after the game state
// has been reset.
struct session_result {
    int steps = 0;
    std::vector<turtle_type> turtles;
    pixels canvas;
    std::string screen;
    int show_pointer = 0;
    int music_plays = 0, music_stops = 0;
    bool steps_during_leaving = false;
};

// The balls are shaded spheres lit from one side, so a rotated ball is not the same picture; its
// shade of colour (each channel's share of the pixel's brightness) is.
bool same_shade(unsigned a, unsigned b)
{
    const double sa = ((a >> 16) & 0xff) + ((a >> 8) & 0xff) + (a & 0xff);
    const double sb = ((b >> 16) & 0xff) + ((b >> 8) & 0xff) + (b & 0xff);
    // Shares of a very dark pixel are dominated by rounding, and a black one would divide by zero,
    // so such pixels never match.
    if (sa < 60 || sb < 60)
        return false;
    for (int shift : {0, 8, 16})
        if (std::abs(((a >> shift) & 0xff) / sa - ((b >> shift) & 0xff) / sb) > 0.06)
            return false;
    return true;
}

// The share of the canvas's bright pixels that, turned by the angle about the centre, land next
// to a pixel of the same shade (a pixel of slack for the rounding of ball positions).
double rotation_match(const pixels& p, double degrees)
{
    const double r = degrees * std::numbers::pi / 180;
    const double c = std::cos(r), s = std::sin(r);
    int tried = 0, matched = 0;
    for (int y = 0; y < size; y += 2)
        for (int x = 0; x < size; x += 2) {
            const unsigned v = p[static_cast<size_t>(y) * size + x];
            // Uses the same limit of 60 as same_shade(), so a pixel that is tried can never fail
            // for its own darkness.
            if (((v >> 16) & 0xff) + ((v >> 8) & 0xff) + (v & 0xff) < 60)
                continue;
            const double dx = x + 0.5 - centre, dy = y + 0.5 - centre;
            // Rotates the middle of the pixel about the centre and rounds down to a pixel index.
            // With a centre of 384 and a turn of 90 degrees, pixel (400, 384) lands on (383, 400).
            const int rx = static_cast<int>(std::floor(centre + dx * c - dy * s));
            const int ry = static_cast<int>(std::floor(centre + dx * s + dy * c));
            ++tried;
            bool found = false;
            for (int oy = -1; oy <= 1 && !found; ++oy)
                for (int ox = -1; ox <= 1 && !found; ++ox) {
                    const int qx = rx + ox, qy = ry + oy;
                    // A neighbour outside the canvas is not looked up and does not count as a
                    // match.
                    if (qx >= 0 && qy >= 0 && qx < size && qy < size)
                        found = same_shade(v, p[static_cast<size_t>(qy) * size + qx]);
                }
            matched += found ? 1 : 0;
        }
    // A picture without bright pixels gives 0, which avoids dividing by zero and reads as no
    // symmetry.
    return tried == 0 ? 0 : static_cast<double>(matched) / tried;
}

TEST_F(reward_test, every_pattern_has_the_rotational_symmetry_of_its_pairs)
{
    load_reward();
    std::set<int> checked;
    for (unsigned seed = 1; seed <= 200 && checked.size() < 7; ++seed) {
        platform::sim_set_seed(seed);
        new_pattern();
        const int n = reward.turtle_pairs;
        // One pattern for each count is enough; the loop ends as soon as the seven counts have
        // been seen.
        if (checked.count(n))
            continue;
        checked.insert(n);
        // 150 steps give a picture large enough to judge, unless the margin ends the pattern
        // sooner.
        for (int step = 0; step < 150 && reward.reward_interval != reward_hold_ms; ++step)
            turtle_step();
        const pixels p = canvas_pixels();
        ASSERT_GT(lit_reach(p), 100) << n << " pairs drew too little to tell";
        // With six pairs a turn of 60 degrees either way must map the picture onto itself, while
        // 30 degrees must not.
        const double turned = rotation_match(p, 360.0 / n), back = rotation_match(p, -360.0 / n);
        const double half = rotation_match(p, 180.0 / n);
        EXPECT_GT(turned, 0.97) << n << " pairs, seed " << seed;
        EXPECT_GT(back, 0.97) << n << " pairs, seed " << seed;
        // Half that turn is not a symmetry: the check can tell them apart.
        EXPECT_LT(half, 0.6) << n << " pairs, seed " << seed;
        // Clears the hold that a finished pattern may leave, because the step loop above does
        // nothing while the interval equals reward_hold_ms.
        reward.reward_interval = 0;
    }
    EXPECT_EQ(checked.size(), 7u);
}

class reward_leaving : public reward_test {
protected:
    // Starts the reward with the music on or off, watches it for three seconds and right-clicks.
    session_result session(int music_on, const std::string& back_to)
    {
        // A test runs more than one session, so the state is reset here instead of relying on
        // SetUp. The folders are then set again before the content is loaded from them.
        reset_game_state();
        app.data_dir = content_dir();
        app.save_dir = save_dir;
        load_content();
        // The same seed for each session makes the patterns comparable, whatever the music option
        // is.
        platform::sim_set_seed(42);
        platform::clear_audio_log();
        app.music_option = music_on;
        start(back_to);
        run_passes_for(3000);
        press(platform::mouse_right);
        // Read after the press has arrived but before the pass that acts on it, so a step taken by
        // the leaving pass shows up as a difference.
        const int steps = reward.reward_steps;
        run_pass();
        session_result r;
        r.steps_during_leaving = reward.reward_steps != steps;
        r.steps = reward.reward_steps;
        r.turtles.assign(reward.turtles.begin(), reward.turtles.end());
        r.canvas = canvas_pixels();
        r.screen = app.screen;
        r.show_pointer = app.show_pointer;
        for (const platform::audio_event& e : platform::audio_log()) {
            // Keeps the count to the reward's own music; other sounds in the log are passed over.
            if (e.path.find("music/mo-ps-01.ogg") == std::string::npos)
                continue;
            r.music_plays += e.op == "play" ? 1 : 0;
            r.music_stops += e.op == "stop" ? 1 : 0;
        }
        return r;
    }
};

TEST_F(reward_leaving, a_right_click_stops_the_music_and_goes_back_with_the_pointer_shown)
{
    for (const char* back_to : {"game", "game_book"}) {
        const session_result r = session(1, back_to);
        EXPECT_EQ(r.screen, back_to);
        EXPECT_EQ(r.show_pointer, 1);
        EXPECT_EQ(r.music_plays, 1);
        EXPECT_EQ(r.music_stops, 1) << "the reward's music plays on after leaving";
        EXPECT_FALSE(r.steps_during_leaving) << "the leaving pass still took a step";
        EXPECT_FALSE(platform::channel_playing(sound.music_channel));
    }
}

TEST_F(reward_leaving, with_music_off_the_same_animation_runs_silently)
{
    const session_result loud = session(1, "game_book");
    const session_result quiet = session(0, "game_book");
    EXPECT_EQ(quiet.music_plays, 0);
    EXPECT_EQ(quiet.music_stops, 0);
    EXPECT_EQ(quiet.screen, "game_book");
    EXPECT_EQ(quiet.show_pointer, 1);
    EXPECT_EQ(quiet.steps, loud.steps);
    // Stops the test if the sizes differ, since the loop below indexes both lists by the length of
    // one.
    ASSERT_EQ(quiet.turtles.size(), loud.turtles.size());
    for (size_t t = 0; t < quiet.turtles.size(); ++t) {
        // Exact equality is right for these floats: the same seed and the same timing must lead
        // through the same calculations.
        EXPECT_EQ(quiet.turtles[t].x, loud.turtles[t].x) << "turtle " << t;
        EXPECT_EQ(quiet.turtles[t].y, loud.turtles[t].y) << "turtle " << t;
        EXPECT_EQ(quiet.turtles[t].h, loud.turtles[t].h) << "turtle " << t;
    }
    EXPECT_TRUE(quiet.canvas == loud.canvas) << "the silent reward drew another pattern";
}

TEST_F(reward_test, coming_back_continues_the_pattern_that_was_left)
{
    platform::sim_set_seed(9);
    start("game_book");
    run_passes_for(2000);
    press(platform::mouse_right);
    run_pass();
    ASSERT_EQ(app.screen, "game_book");
    const int steps = reward.reward_steps;
    const pixels canvas = canvas_pixels();
    ASSERT_GT(steps, 5);

    // The screen is set directly, without start(), so that the pass meets the pattern just as it
    // was left.
    app.screen = "mancala_magic";
    run_pass();
    EXPECT_GE(reward.reward_steps, steps);
    // More than 100 ms may have gone by since the last step, so the returning pass may take one,
    // but no more.
    EXPECT_LE(reward.reward_steps, steps + 1);
    EXPECT_EQ(app.show_pointer, 0);
    if (reward.reward_steps == steps) {
        EXPECT_EQ(canvas_pixels(), canvas);
    } else {
        // A single step can land within the reach the pattern already had, so equal is allowed and
        // only shrinking fails.
        EXPECT_GE(lit_reach(canvas_pixels()), lit_reach(canvas));
    }
}

}  // namespace
