/*
 * Runs the opening of the game and the corner icon seen afterwards. title_screen loads on its
 * first pass, then fades in its second word until the music ends, the fade ends or a click comes.
 * icon_screen steps through icon_state: -1 starts the music, 0 fades the sheet in, 1 waits for a
 * choice, 2 shows the glow, 3 launches the flight and 4 does nothing more. A click in state 2 or 3
 * goes straight to resume_play. The icon sheet is drawn over the background_image that
 * title_screen loaded, so the title must run first.
 */
#include "screens/title_icons.h"

#include <string>

#include "core/helpers.h"
#include "core/progress_file.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "layout/icons.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/pictures/image.h"
#include "platform/sound/audio.h"
#include "platform/system/clock.h"
#include "presentation/flight.h"
#include "presentation/sound.h"
#include "presentation/text_pages.h"
#include "world/scene_model.h"

title_icons_state title_icons;

namespace {

constexpr int title_word_1_x = 228, title_word_1_y = 200;
constexpr int title_word_2_x = 551, title_word_2_y = 340;
// At 0.002 a pass the second word takes about 500 passes to reach full strength; the icon sheet,
// at 0.01, takes about 100.
constexpr float title_fade_step = 0.002f;
constexpr int title_notice_page = 0;

constexpr float icon_fade_step = 0.01f;
constexpr int glow_ms = 300;

constexpr int corner_icon_margin = 10;
constexpr int flight_steps = 100;
constexpr float flight_final_scale = 0.4f;

// Row k of the icon table (1-based).
const icon_spot_type& icon_table_row(int k) { return icon_spots[static_cast<size_t>(k - 1)]; }

platform::Image load_picture(const std::string& path, int flags = platform::image_default)
{
    return platform::load_image(app.data_dir + path, flags);
}

void draw_icon_sheet()
{
    platform::draw_image(app.background_image, 0, 0);
    platform::draw_image(title_icons.icon_sheet_image, 0, 0);
}

// The player becomes this creature: its pictures, its corner place, and its saved progress.
void choose_icon(int k)
{
    title_icons_state& t = title_icons;
    const icon_spot_type& row = icon_table_row(k);
    const std::string name = row.name;
    icon_type& icon = app.player_icon;
    icon.name = name;
    icon.img = load_picture("images/icons/small/" + name + ".png");
    const int w = platform::image_width(icon.img), h = platform::image_height(icon.img);
    // The corner place is measured up from the bottom of the screen. On a screen 768 high, a
    // picture 60 high gets y1 = 768 - 60 - 10 = 698 and y2 = 758.
    icon.x1 = corner_icon_margin;
    icon.x2 = corner_icon_margin + w;
    icon.y1 = platform::graphics_height() - h - corner_icon_margin;
    icon.y2 = icon.y1 + h;
    icon.img100 = load_picture("images/icons/s100/" + name + ".png");
    platform::centre_image_handle(icon.img100);
    t.icon_big_image = load_picture("images/icons/" + name + ".png");
    t.icon_glow_x = row.glow_x;
    t.icon_glow_y = row.glow_y;
    t.icon_glow_image = load_picture("images/icons/glow/" + name + ".png");
    // The glow's clock starts ahead of load_progress, so loading time counts towards glow_ms.
    // glow_chosen_icon draws before it looks at the clock, so without a click the glow still gets
    // at least one frame.
    t.icon_time = platform::millisecs();
    load_progress();
    // Loading enters the saved scene, where an unsolved puzzle may claim the screen. The greeting
    // plays first all the same, and resume_play then decides; that puzzle is the menu's way back,
    // as it was when the player opened the menu over it.
    if (app.screen == screen::puzzle && app.puzzle_name == puzzle_at_scene())
        app.menu_return = screen::puzzle;
    app.screen = screen::icons;
    t.icon_state = 2;
}

// Rows are numbered from 1, which leaves 0 to mean that the pointer is on no icon. Where
// rectangles overlap, the lower row number wins.
int icon_under_pointer()
{
    for (int k = 1; k <= static_cast<int>(icon_spots.size()); ++k) {
        const icon_spot_type& row = icon_table_row(k);
        if (mouse_in_rect(row.x1, row.y1, row.x2, row.y2))
            return k;
    }
    return 0;
}

void fade_in_icons()
{
    title_icons_state& t = title_icons;
    // A click ends the fade at once: alpha goes to 1, the step below lifts it past 1, and the full
    // sheet is drawn in the same pass. The click is used up here, so it does not also pick an
    // icon.
    if (app.left_click) {
        app.left_click = 0;
        t.icon_alpha = 1;
    }
    if (!t.icon_sheet_image)
        t.icon_sheet_image = load_picture("images/icons/icons.png");
    t.icon_alpha += icon_fade_step;
    const int saved_blend = platform::get_blend();
    if (t.icon_alpha > 1) {
        platform::set_blend(platform::blend_mask);
        platform::set_alpha(1.0f);
        draw_icon_sheet();
        platform::set_blend(saved_blend);
        app.show_pointer = 1;
        t.icon_state = 1;
        return;
    }
    // The back buffer still holds the title; the icons rise out of black, not out of it.
    platform::set_clear_color(0, 0, 0);
    platform::clear();
    platform::set_alpha(t.icon_alpha);
    platform::set_blend(platform::blend_alpha);
    draw_icon_sheet();
    platform::set_blend(saved_blend);
    platform::set_alpha(1.0f);
}

void wait_for_choice()
{
    draw_icon_sheet();
    if (!app.left_click)
        return;
    // The click is used up even when it misses the icons, so it does not linger into a later pass.
    app.left_click = 0;
    if (const int k = icon_under_pointer())
        choose_icon(k);
}

void glow_chosen_icon()
{
    title_icons_state& t = title_icons;
    if (app.left_click) {
        app.left_click = 0;
        resume_play();
        return;
    }
    draw_icon_sheet();
    const int saved_blend = platform::get_blend();
    platform::set_blend(platform::blend_alpha);
    platform::draw_image(t.icon_glow_image, static_cast<float>(t.icon_glow_x), static_cast<float>(t.icon_glow_y));
    platform::set_blend(saved_blend);
    const int since = platform::millisecs() - t.icon_time;
    // A negative difference, from a millisecond counter that has wrapped, also ends the glow
    // instead of prolonging it.
    if (since > glow_ms || since < 0)
        t.icon_state = 3;
}

void start_icon_flight()
{
    title_icons_state& t = title_icons;
    if (app.left_click) {
        app.left_click = 0;
        resume_play();
        return;
    }
    // The big picture starts icon_glow_margin in from the glow's top left corner.
    const float sx = static_cast<float>(t.icon_glow_x + icon_glow_margin);
    const float sy = static_cast<float>(t.icon_glow_y + icon_glow_margin);
    platform::draw_image(app.background_image, 0, 0);
    start_anim("icon", t.icon_big_image, sx, sy, static_cast<float>(app.player_icon.x1),
               static_cast<float>(app.player_icon.y1), "", flight_steps, flight_final_scale, 0, nullptr);
    // State 4 has no case in icon_screen, so the flight is not started a second time.
    t.icon_state = 4;
    play_music("start1");
    // This frame matches the flight's first position.
    platform::draw_image(app.background_image, 0, 0);
    platform::draw_image(t.icon_big_image, sx, sy);
}

}  // namespace

void title_screen()
{
    title_icons_state& t = title_icons;
    if (t.title_state == 0) {
        play_music("pizz");
        app.background_image = load_picture("images/title/bgd.png", 0);
        t.title_word_1 = load_picture("images/title/lumivex.png");
        t.title_word_2 = load_picture("images/title/harrowen.png");
        t.title_state = 1;
    } else if (t.title_state == 1) {
        const int saved_blend = platform::get_blend();
        platform::set_blend(platform::blend_mask);
        platform::set_alpha(1.0f);
        platform::draw_image(app.background_image, 0, 0);
        platform::draw_image(t.title_word_1, title_word_1_x, title_word_1_y);
        t.title_alpha += title_fade_step;
        // title_alpha can grow past 1; from then on the alpha of 1 set above stays in force for
        // the second word.
        if (t.title_alpha < 1)
            platform::set_alpha(t.title_alpha);
        platform::set_blend(platform::blend_alpha);
        platform::draw_image(t.title_word_2, title_word_2_x, title_word_2_y);
        platform::set_alpha(1.0f);
        platform::set_blend(saved_blend);
        // The title lasts as long as its music; without music, as long as the fade.
        if (app.music_option) {
            if (!platform::channel_playing(sound.music_channel))
                app.screen = screen::icons;
        } else if (t.title_alpha >= 1) {
            app.screen = screen::icons;
        }
    }
    draw_demo_page(title_notice_page);
    // The first pass has loaded background_image before it looks at the click, so even an
    // immediate click leaves icon_screen its backdrop.
    if (app.left_click) {
        app.left_click = 0;
        stop_music();
        app.screen = screen::icons;
    }
}

void icon_screen()
{
    switch (title_icons.icon_state) {
    case -1:
        play_music("icons");
        title_icons.icon_state = 0;
        break;
    case 0: fade_in_icons(); break;
    case 1: wait_for_choice(); break;
    case 2: glow_chosen_icon(); break;
    case 3: start_icon_flight(); break;
    default: break;
    }
}

// Works on a left click that the screen's own pass left set, so it has to run after that pass. The
// picture is drawn only while the pointer is over the icon.
void draw_corner_icon()
{
    const bool over = over_corner_icon();
    const icon_type& icon = app.player_icon;
    if (over) {
        const int saved_blend = platform::get_blend();
        platform::set_blend(platform::blend_alpha);
        platform::draw_image(icon.img, static_cast<float>(icon.x1), static_cast<float>(icon.y1));
        platform::set_blend(saved_blend);
    }
    if (app.left_click && over) {
        app.left_click = 0;
        // Screens opened from the menu itself are no way back from it.
        if (!screen_has(app.screen, &screen_type::from_menu))
            app.menu_return = app.screen;
        app.screen = screen::menu;
    }
}
