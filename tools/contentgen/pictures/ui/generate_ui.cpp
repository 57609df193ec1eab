/*
 * Runs the picture writers one after another, giving each the same output root. No result passes
 * between the calls, but an exception leaving one of them skips those after it.
 */
#include "generate_ui.h"

#include "arrows.h"
#include "button_pieces.h"
#include "headings.h"
#include "icons.h"
#include "menu.h"
#include "options.h"
#include "pointers.h"
#include "quit_question.h"
#include "score_marks.h"
#include "title.h"
#include "wizard_pictures.h"

void generate_ui_pictures(const std::filesystem::path& out)
{
    write_title_pictures(out);
    write_icon_pictures(out);
    write_pointer_pictures(out);
    write_arrow_pictures(out);
    write_menu_pictures(out);
    write_wizard_pictures(out);
    write_option_pictures(out);
    write_quit_question(out);
    write_button_pieces(out);
    write_score_marks(out);
    write_book_headings(out);
}
