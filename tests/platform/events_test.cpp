/*
 * Drives the platform in simulation mode and checks the exact times, events, pointer places,
 * display modes and random numbers it gives back. Each test runs between the base fixture's
 * platform start and stop, and many count on a clock at 0 and an empty event queue. wait_event
 * ties the parts together: it hands out queued events first, then ticks of a granted run, then
 * asks the input source, and lets a single tick through if that gives nothing. The clock moves
 * only by those ticks, by sleeping or by being advanced, so the times can be compared exactly.
 */
#include "platform/input/events.h"

#include <climits>
#include <vector>

#include "platform/display/display.h"
#include "platform/fixtures.h"
#include "platform/system/clock.h"

namespace {

using platform::event;
using platform::event_kind;

class simulated_input : public fixtures::simulated_platform {
protected:
    // Sources set by the tests may hold references to locals of the test body, which are gone by
    // the time this runs. The source is therefore taken away before anything else can call it, and
    // the platform is stopped last.
    void TearDown() override
    {
        platform::sim_set_input_source(nullptr);
        simulated_platform::TearDown();
    }
};

TEST_F(simulated_input, clock_starts_at_zero_and_moves_only_when_told)
{
    EXPECT_EQ(platform::millisecs(), 0);
    platform::sleep_ms(1000);
    EXPECT_EQ(platform::millisecs(), 1000);
    platform::sim_advance_clock(250);
    EXPECT_EQ(platform::millisecs(), 1250);
    // A negative sleep neither turns the clock back nor moves it on: 1000 + 250 stays 1250.
    platform::sleep_ms(-5);
    EXPECT_EQ(platform::millisecs(), 1250);
}

TEST_F(simulated_input, without_input_each_wait_is_one_tick_later)
{
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(platform::wait_event().kind, event_kind::timer);
        EXPECT_EQ(platform::millisecs(), 20 * i);
    }
    // The argument is a rate, not a period: 25 ticks a second are 1000 / 25 = 40 ms apart, so the
    // next tick after 60 comes at 100.
    platform::start_frame_timer(25);
    EXPECT_EQ(platform::wait_event().kind, event_kind::timer);
    EXPECT_EQ(platform::millisecs(), 100);
}

TEST_F(simulated_input, run_for_delivers_ticks_then_asks_the_source_again)
{
    int calls = 0;
    std::vector<int> tick_times;
    // The source is asked only when a wait finds nothing to deliver. Its first call grants 100 ms,
    // which is five ticks of 20 ms without another call; its second, at 100, queues Escape. That
    // is why calls is 2 after the loop.
    platform::sim_set_input_source([&] {
        if (++calls == 1)
            platform::sim_run_for(100);
        if (calls == 2)
            platform::sim_push_event(event{event_kind::key_down, platform::key_escape, 0});
    });
    event e;
    while ((e = platform::wait_event()).kind == event_kind::timer)
        tick_times.push_back(platform::millisecs());
    EXPECT_EQ(tick_times, (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_EQ(e.kind, event_kind::key_down);
    EXPECT_EQ(e.key, platform::key_escape);
    EXPECT_EQ(calls, 2);
    // A source that gives nothing lets one tick through per wait.
    EXPECT_EQ(platform::wait_event().kind, event_kind::timer);
    EXPECT_EQ(platform::millisecs(), 120);
    EXPECT_EQ(calls, 3);
}

TEST_F(simulated_input, time_slept_during_a_run_counts_toward_it)
{
    // The run ends at 100 on the clock, and the sleep uses up 70 of it. At 90 there is still run
    // left, so a tick at 110 follows; the third wait finds the run over and asks the source.
    // Without the sleep there would be five ticks.
    platform::sim_run_for(100);
    platform::sleep_ms(70);
    int ticks = 0;
    // The throw passes out through wait_event and is the only way out of the endless loop below.
    platform::sim_set_input_source([] { throw platform::program_exit{7}; });
    try {
        for (;;) {
            EXPECT_EQ(platform::wait_event().kind, event_kind::timer);
            ++ticks;
        }
    } catch (const platform::program_exit& end) {
        EXPECT_EQ(end.status, 7);
    }
    EXPECT_EQ(ticks, 2);  // 70 → 90 → 110
}

TEST_F(simulated_input, queued_events_come_first_in_order)
{
    platform::sim_run_for(1000);
    platform::sim_push_event(event{event_kind::mouse_down, 0, platform::mouse_left});
    platform::sim_push_event(event{event_kind::key_up, 'W', 0});
    EXPECT_EQ(platform::wait_event().button, platform::mouse_left);
    EXPECT_EQ(platform::wait_event().kind, event_kind::key_up);
    // Taking queued events costs no time, even with a run of 1000 ms granted before they were
    // pushed.
    EXPECT_EQ(platform::millisecs(), 0);
    EXPECT_EQ(platform::wait_event().kind, event_kind::timer);
}

TEST_F(simulated_input, poll_and_flush)
{
    event e;
    EXPECT_FALSE(platform::poll_event(e));
    EXPECT_EQ(platform::millisecs(), 0) << "polling delivers no ticks";
    platform::sim_push_event(event{event_kind::mouse_down, 0, platform::mouse_left});
    platform::sim_push_event(event{event_kind::key_down, 'X', 0});
    platform::sim_push_event(event{event_kind::mouse_down, 0, platform::mouse_right});
    // Both presses go, left and right, and the key press between them stays, so one poll succeeds
    // and the next finds the queue empty.
    platform::flush_mouse_clicks();
    ASSERT_TRUE(platform::poll_event(e));
    EXPECT_EQ(e.kind, event_kind::key_down);
    EXPECT_FALSE(platform::poll_event(e));
}

TEST_F(simulated_input, input_of_blocking_frames_drops_presses_and_keeps_what_still_counts)
{
    platform::sim_push_event(event{event_kind::mouse_down, 0, platform::mouse_left});
    platform::sim_push_event(event{event_kind::key_down, platform::key_escape, 0});
    platform::sim_push_event(event{event_kind::key_up, platform::key_lctrl, 0});
    platform::sim_push_event(event{event_kind::mouse_up, 0, platform::mouse_left});
    platform::sim_push_event(event{event_kind::terminate, 0, 0});
    platform::sim_push_event(event{event_kind::mouse_down, 0, platform::mouse_right});
    platform::sim_window_motion(10, 10);
    // Presses of keys and buttons are dropped wherever they stand in the queue. Releases, the
    // request to end and the motion stay in their order: seven events go in and four come out.
    platform::drop_input_of_blocking_frames();
    std::vector<event_kind> kept;
    for (event e; platform::poll_event(e);)
        kept.push_back(e.kind);
    EXPECT_EQ(kept, (std::vector<event_kind>{event_kind::key_up, event_kind::mouse_up, event_kind::terminate,
                                             event_kind::other}));
}

TEST_F(simulated_input, scripted_pointer_moves_and_reports_a_motion)
{
    platform::sim_move_pointer(300, 200);
    EXPECT_EQ(platform::pointer_x(), 300);
    EXPECT_EQ(platform::pointer_y(), 200);
    EXPECT_EQ(platform::wait_event().kind, event_kind::other);
    // A place outside the picture is held to its edge: 5000 becomes 1023, the last column, and -3
    // becomes 0.
    platform::sim_move_pointer(5000, -3);
    EXPECT_EQ(platform::pointer_x(), 1023);
    EXPECT_EQ(platform::pointer_y(), 0);
}

// A place in the window (wx, wy) and the place in the back buffer (x, y) it must map to.
struct window_point {
    int wx, wy, x, y;
};

TEST_F(simulated_input, window_motion_maps_through_the_letterbox)
{
    // 1000 × 600 holds the picture at 800 × 600 with 100-pixel bars left and right.
    ASSERT_TRUE(platform::open_display(1000, 600, 0, 60));
    // The bar is taken off x, then both are scaled by 1024 / 800 = 1.28 and the fraction is cut
    // off: (899 - 100) * 1.28 = 1022.72 gives 1022. Places in a bar go to the nearest edge: 50
    // would be -64 and becomes 0, 990 would be 1139 and becomes 1023.
    const window_point points[] = {
        {100, 0, 0, 0}, {500, 300, 512, 384}, {899, 599, 1022, 766}, {50, 300, 0, 384}, {990, 10, 1023, 12},
    };
    for (const window_point& p : points) {
        platform::sim_window_motion(p.wx, p.wy);
        EXPECT_EQ(platform::wait_event().kind, event_kind::other);
        EXPECT_EQ(platform::pointer_x(), p.x) << p.wx << "," << p.wy;
        EXPECT_EQ(platform::pointer_y(), p.y) << p.wx << "," << p.wy;
    }
    // A window of the back buffer's own size maps one to one.
    ASSERT_TRUE(platform::open_display(1024, 768, 0, 60));
    platform::sim_window_motion(17, 700);
    platform::wait_event();
    EXPECT_EQ(platform::pointer_x(), 17);
    EXPECT_EQ(platform::pointer_y(), 700);
}

TEST_F(simulated_input, simulated_modes_are_searched_by_size_depth_and_refresh)
{
    EXPECT_EQ(platform::list_display_modes(), (std::vector<platform::display_mode>{{1024, 768, 32, 60}}));
    platform::set_simulated_modes({{800, 600, 32, 60}, {1024, 768, 16, 60}, {1024, 768, 32, 60}, {1024, 768, 32, 85}});
    platform::set_simulated_desktop_refresh(75);
    EXPECT_EQ(platform::desktop_refresh_rate(), 75);
    EXPECT_TRUE(platform::open_display(1024, 768, 32, 85));
    EXPECT_EQ(platform::current_display(), (platform::display_mode{1024, 768, 32, 85}));
    EXPECT_TRUE(platform::open_display(1024, 768, 32, 70));  // the closest offered: 60
    EXPECT_EQ(platform::current_display().refresh, 60);
    EXPECT_TRUE(platform::open_display(1024, 768, 16, 75));
    EXPECT_EQ(platform::current_display().depth, 16);
    // Size and depth must match an offered mode, and only the refresh rate may differ. 800 × 600
    // is offered at 32 bits alone and 640 × 480 not at all, so both calls fail and the mode opened
    // before stays.
    EXPECT_FALSE(platform::open_display(800, 600, 16, 60));
    EXPECT_FALSE(platform::open_display(640, 480, 32, 60));
    EXPECT_EQ(platform::current_display(), (platform::display_mode{1024, 768, 16, 60})) << "left as it was";
    // Depth 0 is not held to the list: the display reports 75, though the list has 800 × 600 only
    // at 60.
    EXPECT_TRUE(platform::open_display(800, 600, 0, 75));
    EXPECT_EQ(platform::current_display(), (platform::display_mode{800, 600, 32, 75}));
    EXPECT_EQ(platform::graphics_width(), 800);
    EXPECT_EQ(platform::graphics_height(), 600);
    // Puts back the single mode that the first check expects, and the refresh rate of 60, for
    // tests that run later in the same process.
    platform::set_simulated_modes({{1024, 768, 32, 60}});
    platform::set_simulated_desktop_refresh(60);
}

TEST_F(simulated_input, exit_program_throws_its_status)
{
    try {
        platform::exit_program(3);
        FAIL() << "exit_program returned";
    } catch (const platform::program_exit& end) {
        EXPECT_EQ(end.status, 3);
    }
}

TEST_F(simulated_input, random_numbers_repeat_with_the_simulation_seed)
{
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i)
            v.push_back(platform::rand_int(1, 6));
        return v;
    };
    platform::seed_random(12345);
    std::vector<int> first = draw();
    // The value is ignored, but the call still starts the sequence over, which is why the second
    // draw equals the first.
    platform::seed_random(999);  // ignored in simulation
    EXPECT_EQ(draw(), first);
    platform::sim_set_seed(2);
    std::vector<int> other = draw();
    EXPECT_NE(other, first);
    // Setting the seed restarts the sequence at once. Seed 1 brings back the first draw, so it was
    // the one in force at the start.
    platform::sim_set_seed(1);
    EXPECT_EQ(draw(), first);
    // mt19937 seeded with 1 gives 1791095845 first, whatever the standard library; the full
    // int range takes the raw number as it is.
    platform::seed_random(0);
    // The lowest int plus the raw number is -356387803, so the sum cannot overflow.
    EXPECT_EQ(platform::rand_int(INT_MIN, INT_MAX), INT_MIN + 1791095845);
}

TEST_F(simulated_input, random_ranges_hold)
{
    bool seen_lo = false, seen_hi = false;
    for (int i = 0; i < 2000; ++i) {
        int n = platform::rand_int(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 3);
        seen_lo |= n == -2;
        seen_hi |= n == 3;
        // Bounds given in the wrong order are taken as the range from 1 to 5.
        int swapped = platform::rand_int(5, 1);
        ASSERT_GE(swapped, 1);
        ASSERT_LE(swapped, 5);
        float f = platform::rand_float(0.5f, 0.75f);
        ASSERT_GE(f, 0.5f);
        // The upper bound is left out for floats, while for ints both ends can come up, as the two
        // flags prove.
        ASSERT_LT(f, 0.75f);
    }
    EXPECT_TRUE(seen_lo && seen_hi);
    EXPECT_EQ(platform::rand_int(4, 4), 4);
}

}  // namespace
