// A text page with mark-up: laid out and drawn as the books (20 px, two columns, hidden pictures
// shown and not), the intro (40 px, the player's icon and name) and the notices (centred) draw it.
#include "harness.h"

#include "core/state.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"
#include "presentation/text_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const platform::Image icon = [] {
        fuzz::start_game();
        return platform::load_image(app.data_dir + "images/icons/small/Quarm.png");
    }();
    fuzz::reset_game();
    app.player_icon.name = "Quarm";
    app.player_icon.img = icon;
    const std::string page = fuzz::save_dir() + "page.txt";
    fuzz::write_file(page, data, size);
    fuzz::run_game([&page] {
        platform::set_font(app.font_arial20);
        for (int reveal : {0, 1}) {
            text_pages.reveal_pictures = reveal;
            draw_page(page, 55, 60, 414, 652, 550, nullptr, 0, 0, 0, 0);
        }
        platform::set_font(app.font_tahoma40);
        draw_page(page, 60, 60, 420, 700, 540, app.wizard_face, 255, 255, 192, 0);
        draw_page(page, 0, 190, 1024, 768, 0, nullptr, 255, 255, 192, 1);
        fuzz::require(text_pages.page_line_count >= 0 && text_pages.page_line_count <= page_store_lines,
                      "a page holds at most its store of lines");
    });
    return 0;
}
