#pragma once
#include <functional>

// Input: one event at a time, the pointer position, the 50 Hz timer, and scripted input.
namespace platform {

// suspend: the program may be ended from now on without a word, as a browser may end a hidden page.
enum class event_kind { none, terminate, key_down, key_up, mouse_down, mouse_up, timer, suspend, other };

// Key codes are the Windows virtual-key codes; letters are 'A'..'Z'.
constexpr int key_escape = 0x1B;
constexpr int key_f2 = 0x71;
constexpr int key_lctrl = 0xA2;
constexpr int key_rctrl = 0xA3;
constexpr int key_w = 'W';
constexpr int key_x = 'X';

constexpr int mouse_left = 1;
constexpr int mouse_right = 2;
constexpr int mouse_middle = 3;

struct event {
    event_kind kind = event_kind::none;
    int key = 0;     // key_down, key_up
    int button = 0;  // mouse_down, mouse_up
};

// Starts the frame timer (player: an SDL timer posting an event per tick; simulation: a tick
// each 1000 / hz virtual milliseconds whenever no other input is waiting).
void start_frame_timer(int hz);
// Blocks until the next event. Mouse motion arrives as event_kind::other after updating the
// pointer position.
event wait_event();
// The next waiting event without blocking; false when there is none. In simulation the input
// source is asked for more once the time it last asked to run has passed on the clock.
bool poll_event(event& e);
// Drops waiting mouse button presses.
void flush_mouse_clicks();
// Drops the button and key presses that arrived while the game played frames of its own without
// taking input, such as a sliding turn, so that none is replayed afterwards. A request to end the
// program, the window's close and exposes still count, and so do pointer moves and releases (a
// button or Ctrl let go is still let go).
void drop_input_of_blocking_frames();

// The pointer position, always in 1024 × 768 coordinates (also when the window is scaled).
int pointer_x();
int pointer_y();

// Simulation only.
// Queues an event for wait_event / poll_event.
void sim_push_event(const event& e);
// Moves the pointer (as a real move would) and queues a mouse-motion event.
void sim_move_pointer(int x, int y);
// Queues a mouse motion in window coordinates, as the window system would send it: the pointer
// follows through the letterbox mapping when the event is taken.
void sim_window_motion(int wx, int wy);
// Queues the window system's word that the window was exposed (uncovered), as the X server sends
// it when a window that lay over the game's moves away.
void sim_expose_window();
// Lets wait_event deliver timer ticks until the virtual clock has moved on by ms.
void sim_run_for(int ms);
// Called by wait_event whenever no event is queued and no ticks are due: it may queue events,
// call sim_run_for, or end the run. If it does none of these, one timer tick is delivered.
void sim_set_input_source(std::function<void()> source);

}  // namespace platform
