#include "screens/intro.h"

#include <string>

#include "core/content_tables.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "layout/pages.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"
#include "presentation/buttons.h"
#include "presentation/page_screens.h"
#include "presentation/text_pages.h"
#include "screens/menu.h"
#include "world/scene_model.h"

namespace {

// The book's two columns over the menu backdrop, in large pale text.
constexpr int intro_top = 50;
constexpr platform::rgb_color intro_ink{255, 255, 192};
constexpr int intro_pages = 4;
const char* const button_page = "intro";

}  // namespace

void intro_screen()
{
    if (!intro.intro_ready) {
        add_button(button_page, "continue", "", intro_continue_x, intro_continue_y, 1, 1);
        intro.intro_ready = 1;
    }
    platform::draw_image(app.background_image, 0, 0);
    draw_menu_backdrop();
    platform::set_font(app.font_tahoma40);
    draw_page(app.data_dir + "text/intro" + std::to_string(intro.intro_page) + ".txt", book_left_x, intro_top,
              book_width, book_bottom, book_right_x, nullptr, intro_ink.r, intro_ink.g, intro_ink.b, 1);
    draw_buttons(button_page);
    // Every left click belongs to the intro, wherever it falls.
    if (app.left_click) {
        app.left_click = 0;
        if (!pressed_button(button_page).empty()) {
            ++intro.intro_page;
            if (intro.intro_page == intro_pages + 1)
                app.right_click = 1;
        }
    }
    if (app.right_click) {
        // A player who has not entered the world yet starts on the beach.
        const std::string back = screen_or_scene(app.menu_return);
        if (back == screen::scene && app.scene_no == 0)
            go_to_scene(arrival_scene);
        app.right_click = 0;
        app.screen = back;
    }
}
