#include "presentation/page_screens.h"

#include "core/book_pages.h"
#include "core/helpers.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"
#include "presentation/text_pages.h"

page_screen_state page_screens;

namespace {

// Text in dark blue ink.
constexpr platform::rgb_color book_ink{0, 0, 72};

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

}  // namespace

void draw_book_page(const std::string& path, const platform::Image& picture)
{
    if (!page_screens.book_background)
        page_screens.book_background = platform::load_image(app.data_dir + "images/book/bgd.jpg", 0);
    platform::draw_image(page_screens.book_background, 0, 0);
    platform::set_font(app.font_arial20);
    draw_page(path, book_left_x, book_top, book_width, book_bottom, book_right_x, picture, book_ink.r, book_ink.g,
              book_ink.b, 0);
}

void puzzle_notes_screen(const std::string& name) { book_screen(screen::puzzle_notes, name, screen::puzzle); }

void how_to_play_screen(const std::string& name) { book_screen(screen::how_to_play, name, screen::game); }

void how_to_win_screen(const std::string& name) { book_screen(screen::how_to_win, name, screen::game); }
