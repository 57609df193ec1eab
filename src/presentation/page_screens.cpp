#include "presentation/page_screens.h"

#include "core/helpers.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "presentation/buttons.h"
#include "presentation/text_pages.h"
#include "screens/menu.h"
#include "world/scene_model.h"

page_screen_state page_screens;

namespace {

// The open book: a left page and a right page, text in dark blue ink.
constexpr int book_left_x = 55;
constexpr int book_right_x = 550;
constexpr int book_top = 60;
constexpr int book_width = 414;
constexpr int book_bottom = 652;
constexpr platform::rgb_color book_ink{0, 0, 72};

// The intro: the same two columns over the menu backdrop, in large pale text.
constexpr int intro_top = 50;
constexpr platform::rgb_color intro_ink{255, 255, 192};
constexpr int intro_pages = 4;
constexpr int continue_x = 757;  // the button's centre
constexpr int continue_y = 633;  // its top

// The scene a new player arrives in when the welcome ends.
constexpr int arrival_scene = 33;

// One pass of a book page: the page of `kind` for the puzzle or game `name`; a right click goes
// back to `back`.
void book_screen(const std::string& kind, const std::string& name, const char* back)
{
    const std::string text_path = book_page_path(kind, name);
    const std::string picture_path = app.data_dir + "images/book/" + kind + "/" + name + ".png";
    // Another page starts with its hidden pictures hidden.
    if (picture_path != page_screens.page_picture_path) {
        page_screens.page_picture = platform::load_image(picture_path, 0);
        page_screens.page_picture_path = picture_path;
        text_pages.reveal_pictures = 0;
    }
    draw_book_page(text_path, page_screens.page_picture);
    // A click on the corner icon is left for the corner icon.
    if (app.left_click && !over_corner_icon()) {
        app.left_click = 0;
        text_pages.reveal_pictures = 1;
    }
    if (app.right_click) {
        app.right_click = 0;
        app.screen = back;
    }
}

} // namespace

std::string book_page_path(const std::string& kind, const std::string& name)
{
    return app.data_dir + "text/" + kind + "/" + name + ".txt";
}

void draw_book_page(const std::string& path, const platform::Image& picture)
{
    if (!page_screens.book_background)
        page_screens.book_background = platform::load_image(app.data_dir + "images/book/bgd.jpg", 0);
    platform::draw_image(page_screens.book_background, 0, 0);
    platform::set_font(app.font_arial20);
    draw_page(path, book_left_x, book_top, book_width, book_bottom, book_right_x, picture, book_ink.r, book_ink.g,
              book_ink.b, 0);
}

void puzzle_notes_screen(const std::string& name) { book_screen("puzzle_notes", name, "puzzle"); }

void how_to_play_screen(const std::string& name) { book_screen("how_to_play", name, "game"); }

void how_to_win_screen(const std::string& name) { book_screen("how_to_win", name, "game"); }

void intro_screen()
{
    if (!page_screens.intro_ready) {
        add_button("intro", "continue", "", continue_x, continue_y, 1, 1);
        page_screens.intro_ready = 1;
    }
    platform::draw_image(app.background_image, 0, 0);
    draw_menu_backdrop();
    platform::set_font(app.font_tahoma40);
    draw_page(app.data_dir + "text/intro" + std::to_string(page_screens.intro_page) + ".txt", book_left_x,
              intro_top, book_width, book_bottom, book_right_x, nullptr, intro_ink.r, intro_ink.g, intro_ink.b, 1);
    draw_buttons("intro");
    // Every left click belongs to the intro, wherever it falls.
    if (app.left_click) {
        app.left_click = 0;
        if (!pressed_button("intro").empty()) {
            ++page_screens.intro_page;
            if (page_screens.intro_page == intro_pages + 1)
                app.right_click = 1;
        }
    }
    if (app.right_click) {
        // A player who has not entered the world yet starts on the beach.
        const std::string back = screen_or_scene(app.menu_return);
        if (back == "scene" && app.scene_no == 0)
            go_to_scene(arrival_scene);
        app.right_click = 0;
        app.screen = back;
    }
}
