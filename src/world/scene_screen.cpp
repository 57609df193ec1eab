#include "world/scene_screen.h"

#include <array>
#include <string>
#include <vector>

#include "core/content_tables.h"
#include "core/helpers.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "presentation/sound.h"
#include "presentation/text_pages.h"
#include "world/scene_model.h"

namespace {

constexpr float dimmed_alpha = 0.3f;
constexpr int demo_notice_page = 1;

// Hotspot pictures whose file name starts so are drawn see-through.
constexpr const char* mandel_prefix = "mandel";
constexpr float mandel_alpha = 0.4f;

// The ways an edge scene hints at, drawn dimmed whether or not the link exists.
struct extra_arrows_row {
    int scene;
    std::vector<const char*> arrows;
};
const std::vector<extra_arrows_row> extra_arrows = {
    {shore_edge_scene, {"left"}},
    {wood_edge_scene, {"up"}},
    {cliff_edge_scene, {"up", "right"}},
};

// Where a right click steps back to (a close-up has no arrows to leave by).
struct step_back_row {
    int scene, to;
};
constexpr std::array<step_back_row, 4> right_click_steps = {{
    {shore_edge_scene, arrival_scene},
    {cliff_edge_scene, path_inland_scene},
    {wood_edge_scene, wood_fork_scene},
    {number_box_close_up, number_box_scene},
}};

// Arrow slots by link: 1 forward, 2 back, 3 left, 4 right.
enum arrow_slot { arrow_up = 1, arrow_down = 2, arrow_left = 3, arrow_right = 4 };

bool is_edge_scene(int n)
{
    for (int e : edge_scenes)
        if (e == n)
            return true;
    return false;
}

const arrow_type* arrow_named(const std::string& name)
{
    for (int i = arrow_up; i <= arrow_right; ++i)
        if (world.arrows[i].n == name)
            return &world.arrows[i];
    return nullptr;
}

const scene_type& current_scene() { return world.scenes[app.scene_no]; }

int link_of(const scene_type& s, int slot)
{
    switch (slot) {
    case arrow_up: return s.f;
    case arrow_down: return s.b;
    case arrow_left: return s.l;
    case arrow_right: return s.r;
    }
    return 0;
}

// A hotspot slot of the current scene that is there and switched on, or null.
const hotspot_type* live_hotspot(int index)
{
    if (index <= 0)
        return nullptr;
    const hotspot_type& h = world.hotspots[index];
    return h.visible == 1 ? &h : nullptr;
}

enum class slide_from { left, right };

// The new view pushes the old one out sideways, one presented frame per step; both are drawn
// whole every frame, so the two always join.
void slide_in(const platform::Image& next, slide_from side)
{
    const int w = platform::graphics_width();
    const int frames = w / slide_step;
    const platform::Image& old = scene_model.scene_image;
    if (side == slide_from::left) {
        int new_x = slide_step - w, old_x = slide_step;
        for (int k = 0; k < frames; ++k) {
            platform::draw_image(next, static_cast<float>(new_x), 0);
            platform::draw_image(old, static_cast<float>(old_x), 0);
            platform::present();
            new_x += slide_step;
            old_x += slide_step;
        }
    } else {
        int old_x = -slide_step, new_x = w - slide_step;
        for (int k = 0; k < frames; ++k) {
            platform::draw_image(old, static_cast<float>(old_x), 0);
            platform::draw_image(next, static_cast<float>(new_x), 0);
            platform::present();
            old_x -= slide_step;
            new_x -= slide_step;
        }
    }
}

void turn_to(int n, slide_from side)
{
    if (n <= 0)
        return;
    const platform::Image next = load_scene_picture(n);
    if (app.slide_option)
        slide_in(next, side);
    go_to_scene(n, next);
    // Both buffers hold the new view, so nothing of the old one flickers back.
    platform::draw_image(scene_model.scene_image, 0, 0);
    platform::present();
    platform::draw_image(scene_model.scene_image, 0, 0);
    // Clicks made while the view slid are not replayed as more turns.
    platform::drop_input_of_blocking_frames();
}

}  // namespace

void scene_screen()
{
    draw_scene();
    draw_hotspot_pictures();
    draw_arrows();
    app.pointer_image = app.default_pointer;
    hover_hotspots();
    // A click that neither the arrows nor the hotspots use is left for the corner icon.
    if (app.left_click) {
        if (click_arrows())
            app.left_click = 0;
        else if (click_hotspots())
            app.left_click = 0;
    }
    if (app.right_click) {
        app.right_click = 0;
        for (const step_back_row& row : right_click_steps)
            if (row.scene == app.scene_no) {
                go_to_scene(row.to);
                break;
            }
    }
}

void draw_scene()
{
    const int saved_blend = platform::get_blend();
    const bool edge = is_edge_scene(app.scene_no);
    if (edge) {
        platform::set_clear_color(0, 0, 0);
        platform::clear();
        platform::set_blend(platform::blend_alpha);
        platform::set_alpha(dimmed_alpha);
    }
    platform::draw_image(scene_model.scene_image, 0, 0);
    for (const extra_arrows_row& row : extra_arrows)
        if (row.scene == app.scene_no)
            for (const char* name : row.arrows)
                if (const arrow_type* a = arrow_named(name))
                    platform::draw_image(a->img, static_cast<float>(a->x1), static_cast<float>(a->y1));
    platform::set_alpha(1.0f);
    if (edge)
        draw_demo_page(demo_notice_page);
    platform::set_blend(saved_blend);
}

void draw_hotspot_pictures()
{
    const scene_type& s = current_scene();
    for (int index : {s.hotspot1, s.hotspot2}) {
        const hotspot_type* h = live_hotspot(index);
        if (!h || !h->img)
            continue;
        const int saved_blend = platform::get_blend();
        if (h->img_file.starts_with(mandel_prefix)) {
            platform::set_blend(platform::blend_alpha);
            platform::set_alpha(mandel_alpha);
        }
        platform::draw_image(h->img, static_cast<float>(h->x1), static_cast<float>(h->y1));
        platform::set_blend(saved_blend);
        platform::set_alpha(1.0f);
    }
}

void draw_arrows()
{
    const scene_type& s = current_scene();
    for (int slot = arrow_up; slot <= arrow_right; ++slot)
        if (link_of(s, slot) > 0) {
            const arrow_type& a = world.arrows[slot];
            platform::draw_image(a.img, static_cast<float>(a.x1), static_cast<float>(a.y1));
        }
}

void hover_hotspots()
{
    if (over_corner_icon()) {
        app.pointer_image = app.default_pointer;
        return;
    }
    const scene_type& s = current_scene();
    for (int index : {s.hotspot1, s.hotspot2}) {
        const hotspot_type* h = live_hotspot(index);
        if (h && mouse_in_rect(h->x1, h->y1, h->x2, h->y2))
            app.pointer_image = app.rose_image;
    }
}

bool click_arrows()
{
    // The arrow rectangles overlap in thin strips; one click makes at most one move, so a click
    // there never carries the player two scenes on.
    for (int slot = arrow_up; slot <= arrow_right; ++slot) {
        const arrow_type& a = world.arrows[slot];
        if (!mouse_in_rect(a.x1, a.y1, a.x2, a.y2) || link_of(current_scene(), slot) <= 0)
            continue;
        switch (slot) {
        case arrow_up: step_forward(); break;
        case arrow_down: step_back(); break;
        case arrow_left: turn_left(); break;
        case arrow_right: turn_right(); break;
        }
        return true;
    }
    return false;
}

bool click_hotspots()
{
    // The corner icon sits over the scene; a click on it opens the menu, never a hotspot.
    if (over_corner_icon())
        return false;
    const scene_type& s = current_scene();
    const hotspot_type* hit = nullptr;
    for (int index : {s.hotspot1, s.hotspot2}) {
        const hotspot_type* h = live_hotspot(index);
        if (h && mouse_in_rect(h->x1, h->y1, h->x2, h->y2)) {
            hit = h;
            break;
        }
    }
    if (!hit)
        return false;
    const int old_scene = app.scene_no;
    app.menu_return = screen::scene;
    if (hit->new_scene != 0) {
        // A jump leaves previous_scene alone and opens no puzzle waiting at the close-up.
        scene_model.scene_image = load_scene_picture(hit->new_scene);
        app.scene_no = hit->new_scene;
        // Leaving the number box's scene for its close-up plays the box's sound.
        if (old_scene == number_box_scene)
            play_effect("number_box", "wav");
    } else {
        app.screen = screen::game;
        app.game_name = hit->game;
        app.pointer_image = app.default_pointer;
    }
    return true;
}

void step_forward()
{
    const int n = current_scene().f;
    if (n > 0)
        go_to_scene(n);
}

void step_back()
{
    const int n = current_scene().b;
    if (n > 0)
        go_to_scene(n);
}

void turn_left() { turn_to(current_scene().l, slide_from::left); }

void turn_right() { turn_to(current_scene().r, slide_from::right); }
