#include "games/hexagon/hexagon_screen.h"

#include <optional>
#include <string>

#include "core/content_tables.h"
#include "core/helpers.h"
#include "core/progress_rules.h"
#include "core/quit.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "games/hexagon/hexagon_draw.h"
#include "games/hexagon/hexagon_file.h"
#include "games/hexagon/hexagon_hits.h"
#include "games/hexagon/hexagon_rules.h"
#include "games/hexagon/hexagon_state.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "platform/system/clock.h"
#include "platform/system/system.h"
#include "platform/system/textfile.h"
#include "presentation/flight.h"
#include "presentation/sound.h"
#include "world/scene_model.h"

namespace {

constexpr int solved_scene = plaza_scene;        // the plaza the finished mosaic lies in
constexpr int way_in_scene = path_inland_scene;  // where the plaza is reached from
constexpr int wipe_width = 1024, wipe_rows = 768;
constexpr int wipe_row_ms = 16;

// True once `ms` have passed since `since`, or when the clock went backwards.
bool elapsed(int since, int ms)
{
    // Without the second test a clock set back would hold the wait until it had caught up.
    const int now = platform::millisecs();
    return now - since > ms || now < since;
}

void clear_table()
{
    platform::set_clear_color(table_red, table_green, table_blue);
    platform::clear();
}

void draw_at(const platform::Image& img, int x, int y)
{
    platform::draw_image(img, static_cast<float>(x), static_cast<float>(y));
}

void shatter_frame()
{
    const int saved_blend = platform::get_blend();
    platform::set_blend(platform::blend_alpha);
    clear_table();
    draw_shatter();
    // At most one step a pass, so slow frames lengthen the flight instead of making it jump.
    if (elapsed(hexagon.shatter_time, anim_step_ms)) {
        for (int n = 1; n <= hexagon_piece_count; ++n) {
            piece_type& p = hexagon.pieces[n];
            p.xa += p.dx;
            p.ya += p.dy;
        }
        // After the last step each piece has reached its x and y, where draw_hexagon shows it on
        // the next pass.
        if (++hexagon.shatter_step >= shatter_steps)
            hexagon.shatter_active = 0;
        hexagon.shatter_time = platform::millisecs();
    }
    platform::set_blend(saved_blend);
}

// The music, the picture of the plaza uncovered, and the plaza; the puzzle was marked solved when
// its last piece was locked.
void complete_puzzle()
{
    play_music("guitar");
    picture_wipe("scene/" + std::to_string(solved_scene) + ".jpg");
    app.screen = screen::scene;
    go_to_scene(solved_scene);
}

// The board with the carried piece and the glow; a glow that has run its time ends, and with it
// the puzzle when every piece is locked.
void draw_hexagon()
{
    const int saved_blend = platform::get_blend();
    clear_table();
    platform::set_blend(platform::blend_alpha);
    draw_pieces();
    if (hexagon.dragged_piece != 0)
        draw_dragged();
    bool complete = false;
    if (hexagon.flash_piece != 0) {
        draw_glow();
        if (elapsed(hexagon.flash_time, glow_ms)) {
            // Needs flash_piece, so it comes before the reset. The puzzle is tested only here,
            // which lets the last piece finish its glow.
            mark_flashed(hexagon.flash_piece);
            hexagon.flash_piece = 0;
            complete = hexagon_solved();
        }
    }
    platform::set_blend(saved_blend);
    if (complete)
        complete_puzzle();
}

void put_down()
{
    const int p = hexagon.dragged_piece;
    piece_type& piece = hexagon.pieces[p];
    const bool snapped = near_home(p);
    if (snapped) {
        piece.x = piece.x0;
        piece.y = piece.y0;
        hexagon.flash_piece = p;
        hexagon.flash_time = platform::millisecs();
        sink_group(p);
    }
    join_after_drop(p);
    if (snapped)
        lock_group(p);
    else
        raise_group(p);
    // Solved from the snap that locks the last piece, and saved so at once: a quit during the glow
    // or the wipe that follow keeps the puzzle solved.
    if (snapped && hexagon_solved())
        mark_puzzle_solved();
    hexagon.dragged_piece = 0;
    hexagon.held = false;
    hexagon.dragging = false;
}

// The topmost loose piece under the pointer; every locked one above it chimes.
void pick_up()
{
    const int px = platform::pointer_x(), py = platform::pointer_y();
    for (int k = piece_at(px, py, hexagon_piece_count); k != 0; k = piece_at(px, py, k - 1)) {
        const int p = hexagon.draw_order[k];
        piece_type& piece = hexagon.pieces[p];
        if (piece.locked) {
            play_chimes();
            continue;
        }
        hexagon.drag_dx = px - piece.x;
        hexagon.drag_dy = py - piece.y;
        hexagon.dragged_piece = p;
        hexagon.held = true;
        hexagon.dragging = false;
        hexagon.press_x = px;
        hexagon.press_y = py;
        raise_group(p);
        return;
    }
}

void hexagon_click()
{
    if (hexagon.dragged_piece != 0)
        put_down();
    else
        pick_up();
}

void carry()
{
    const int px = platform::pointer_x(), py = platform::pointer_y();
    piece_type& piece = hexagon.pieces[hexagon.dragged_piece];
    piece.x = px - hexagon.drag_dx;
    piece.y = py - hexagon.drag_dy;
    align_group(hexagon.dragged_piece);
    const int mx = px - hexagon.press_x, my = py - hexagon.press_y;
    if (hexagon.held && mx * mx + my * my > drag_slop * drag_slop)
        hexagon.dragging = true;
}

// Letting go of the button: a piece dragged there is put down as a click there would put it; after
// a press that did not move, the piece stays on the pointer for the next click.
void let_go()
{
    if (hexagon.dragged_piece == 0 || !hexagon.held)
        return;
    carry();
    if (hexagon.dragging)
        put_down();
    else
        hexagon.held = false;
}

// Takes the input waiting during the wipe: true at a left press. Everything else is dropped,
// except a request to end the program, which is honoured as the main loop would.
bool left_press_waiting()
{
    platform::event e;
    bool pressed = false;
    while (!pressed && platform::poll_event(e)) {
        if (e.kind == platform::event_kind::terminate)
            quit_game();
        pressed = e.kind == platform::event_kind::mouse_down && e.button == platform::mouse_left;
    }
    return pressed;
}

}  // namespace

void read_piece_homes()
{
    const std::string list = app.data_dir + "images/hexagon2/pieces.txt";
    platform::text_file f;
    if (!platform::open_for_reading(f, list))
        fatal_error("Can't find " + list);
    // Two lines a piece, x then y, from piece 1 on.
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        piece_type& p = hexagon.pieces[n];
        // Wipes the whole record, pictures too, so the homes must be read before the pictures are
        // loaded.
        p = piece_type{};
        // The finished picture lies on the screen: a home anywhere else is a damaged list.
        const std::optional<int> x0 = platform::parse_number_within(platform::read_line(f), 0, table_width - 1);
        const std::optional<int> y0 = platform::parse_number_within(platform::read_line(f), 0, table_height - 1);
        if (!x0 || !y0)
            fatal_error("Can't read " + list);
        p.x0 = *x0;
        p.y0 = *y0;
    }
    platform::close_file(f);
}

void load_hexagon()
{
    const int saved_blend = platform::get_blend();
    platform::set_blend(platform::blend_mask);
    platform::set_color(255, 255, 255);
    platform::set_alpha(1);
    clear_table();
    platform::present();
    platform::clear();
    read_piece_homes();
    const std::string folder = app.data_dir + "images/hexagon2/";
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        piece_type& p = hexagon.pieces[n];
        const std::string picture = folder + std::to_string(n) + ".png";
        std::string refusal;
        p.img = platform::load_image(picture, platform::image_default, &refusal);
        if (!p.img)
            fatal_error(picture_error(picture, refusal));
        // The finished picture builds up on screen while the pieces load.
        draw_at(p.img, p.x0, p.y0);
        platform::present();
        draw_at(p.img, p.x0, p.y0);
        hexagon.draw_order[n] = n;
        p.x = p.x0;
        p.y = p.y0;
        p.glow = platform::load_image(folder + "glow/" + std::to_string(n) + ".png");
    }
    read_neighbours(jigsaw_neighbours);
    // Clicks made while the picture built up are not taken for moves on the table.
    platform::drop_input_of_blocking_frames();
    hexagon.loaded = true;
    platform::set_blend(saved_blend);
}

void hexagon_screen()
{
    if (!hexagon.loaded) {
        load_hexagon();
        if (!load_hexagon_progress()) {
            shuffle_hexagon();
            start_shatter();
        } else if (hexagon_solved()) {
            // A saved jigsaw with every piece in place is a finished one: solved, its file gone.
            mark_puzzle_solved();
            complete_puzzle();
            return;
        } else {
            bring_back_stranded_pieces();
        }
    }
    if (hexagon.shatter_active) {
        if (app.left_click) {
            hexagon.shatter_active = 0;
            app.left_click = 0;
        } else {
            shatter_frame();
        }
    } else {
        draw_hexagon();
        // The finished puzzle has left for the plaza: nothing more of it acts this pass.
        if (app.screen != screen::puzzle)
            return;
        if (app.left_click && !over_corner_icon()) {
            hexagon_click();
            app.left_click = 0;
        }
        if (hexagon.dragged_piece != 0)
            carry();
        if (app.left_release)
            let_go();
    }
    if (app.right_click) {
        app.right_click = 0;
        // The button may come up elsewhere: back here the piece is carried as after a click.
        hexagon.held = false;
        go_to_scene(app.menu_return == screen::scene ? app.previous_scene : way_in_scene);
        app.screen = screen::scene;
    }
}

bool hexagon_piece_carried() { return hexagon.dragged_piece != 0; }

void replay_hexagon()
{
    if (hexagon.loaded && hexagon_solved()) {
        shuffle_hexagon();
        start_shatter();
    }
}

void shuffle_hexagon()
{
    play_music("shatter");
    scatter_pieces(platform::graphics_width(), platform::graphics_height());
    hexagon.dragged_piece = 0;
    hexagon.flash_piece = 0;
    hexagon.group_counter = 0;
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        hexagon.pieces[n].group = 0;
        hexagon.pieces[n].flashed = 0;
    }
}

void start_shatter()
{
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        piece_type& p = hexagon.pieces[n];
        p.xa = static_cast<float>(p.x0);
        p.ya = static_cast<float>(p.y0);
        // Divided as float to keep fractions: in 40 steps, 100 to 340 would be 6 a step and 100 to
        // 130 would be 0.75.
        p.dx = static_cast<float>(p.x - p.x0) / shatter_steps;
        p.dy = static_cast<float>(p.y - p.y0) / shatter_steps;
    }
    hexagon.shatter_time = platform::millisecs();
    hexagon.shatter_step = 0;
    hexagon.shatter_active = 1;
}

void picture_wipe(const std::string& path)
{
    const std::string file = app.data_dir + path;
    const platform::Image whole = platform::load_image(file);
    // The same file cut into 768 frames, each a single row 1024 wide.
    const platform::Image rows = platform::load_image_frames(file, wipe_width, 1, 0, wipe_rows);
    const int saved_blend = platform::get_blend();
    platform::set_blend(platform::blend_mask);
    platform::set_color(255, 255, 255);
    platform::set_alpha(1);
    // An earlier click must not stop the wipe at once.
    platform::flush_mouse_clicks();
    int noted = platform::millisecs();
    bool stopped = false;
    // Row r is repeated over every row above it, so the picture is uncovered from the bottom up.
    for (int r = wipe_rows - 1; r >= 0 && !stopped; --r) {
        draw_at(whole, 0, 0);
        // At r = 500, rows 0 to 500 all show row 500, while 501 to 767 show the picture itself.
        for (int j = 0; j <= r; ++j)
            platform::draw_image(rows, 0, static_cast<float>(j), r);
        platform::present();
        // The input is looked at before the time, so a press is noticed on each row even when
        // drawing took longer than the wait. The full wipe lasts at least 13 seconds.
        while (!(stopped = left_press_waiting()) && !elapsed(noted, wipe_row_ms))
            platform::sleep_ms(1);
        noted = platform::millisecs();
    }
    draw_at(whole, 0, 0);
    platform::flush_mouse_clicks();
    // A press cuts off the music along with the wipe.
    if (stopped)
        stop_music();
    platform::set_blend(saved_blend);
}
