/*
 * Builds the one list of jobs that the rest of the generator reads, and decides which jobs a
 * pattern selects. The list has two sources: the table written out here, and the jobs that
 * content_jobs_entry objects at namespace scope append while the program starts. The first call of
 * content_manifest joins the two and keeps the result for good, so an entry made after that call
 * has no effect. Job functions are only stored here; nothing in this code runs them.
 */
#include "manifest.h"

#include <fnmatch.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "audio/effects.h"
#include "audio/music.h"
#include "audio/sea.h"
#include "audio/woods.h"
#include "fonts/copy_fonts.h"
#include "pictures/games/generate_games.h"
#include "pictures/ui/app_icon.h"
#include "pictures/ui/arrows.h"
#include "pictures/ui/button_pieces.h"
#include "pictures/ui/headings.h"
#include "pictures/ui/icons.h"
#include "pictures/ui/menu.h"
#include "pictures/ui/options.h"
#include "pictures/ui/pointers.h"
#include "pictures/ui/quit_question.h"
#include "pictures/ui/score_marks.h"
#include "pictures/ui/title.h"
#include "pictures/ui/wizard_pictures.h"
#include "pictures/world/generate_world.h"
#include "text/generate_text.h"
#include "text/illustrations.h"
#include "text/notice_panel.h"

namespace {

using names = std::vector<std::string>;

// prefix + n + suffix for n = first..last.
names numbered(const std::string& prefix, int first, int last, const std::string& suffix)
{
    // Both ends are included and numbers get no leading zeros: numbered("scene/", 32, 37, ".jpg")
    // gives the six names scene/32.jpg to scene/37.jpg. If first is greater than last the result
    // is empty.
    names out;
    for (int n = first; n <= last; ++n)
        out.push_back(prefix + std::to_string(n) + suffix);
    return out;
}

// Lets one job's outputs mix numbered runs with names written out in braces. The order of the
// parts is kept and repeated names are not removed.
names joined(std::initializer_list<names> parts)
{
    names out;
    for (const names& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One file per creature in each of the icon folders, and the sheet.
names creature_pictures()
{
    // Gives 25 names: the sheet, then four folders times six creatures. The folder strings must
    // end in a slash, since the parts are simply strung together.
    names out = {"images/icons/icons.png"};
    for (const char* folder : {"images/icons/", "images/icons/glow/", "images/icons/small/", "images/icons/s100/"})
        for (const char* name : {"Quarm", "Bert", "Pentar", "Klops", "Ringo", "Kwiggle"})
            out.push_back(std::string(folder) + name + ".png");
    return out;
}

// Each row is group, name, function and outputs. The outputs must be spelled relative to the
// output folder with forward slashes, because run_job compares them as exact strings with the
// paths the job reported. A job that gains or loses a file therefore needs its row changed as
// well.
std::vector<content_job> make_manifest()
{
    return {
        {"fonts", "copy_fonts", copy_fonts, {"fonts/Arial.ttf", "fonts/Tahoma.ttf"}},

        {"audio",
         "generate_effects",
         generate_effects,
         {"sound/click.ogg", "sound/beep.wav", "sound/magic.ogg", "sound/cello.ogg", "sound/chimes.ogg",
          "sound/number_box.wav"}},
        {"audio",
         "generate_sea",
         generate_sea,
         {"sound/sea/waves.ogg", "sound/sea/seagull1.wav", "sound/sea/seagull2.ogg", "sound/sea/seagull3.wav",
          "sound/sea/seagull4.wav", "sound/sea/seagull5.ogg"}},
        {"audio", "generate_woods", generate_woods,
         joined({numbered("sound/birds/", 1, 9, ".wav"), {"sound/birds/dingo.ogg"}})},
        {"audio",
         "generate_music",
         generate_music,
         {"music/pizz.ogg", "music/icons.ogg", "music/start1.ogg", "music/shatter.ogg", "music/guitar.ogg",
          "music/mo-ps-01.ogg"}},

        {"world", "write_panorama_scenes", write_panorama_scenes, numbered("scene/", 32, 37, ".jpg")},
        {"world", "write_plaza_scene", write_plaza_scene, {"scene/4.jpg"}},
        {"world", "write_woods_scenes", write_woods_scenes, {"scene/5.jpg", "scene/6.jpg", "scene/7.jpg"}},
        {"world", "write_number_box", write_number_box, {"scene/93.jpg", "hotspot/mancala.png"}},
        {"world", "write_backdrops", write_backdrops, {"images/title/bgd.png", "images/book/bgd.jpg"}},

        {"ui", "write_title_pictures", write_title_pictures, {"images/title/lumivex.png", "images/title/harrowen.png"}},
        {"ui", "write_icon_pictures", write_icon_pictures, creature_pictures()},
        {"ui",
         "write_pointer_pictures",
         write_pointer_pictures,
         {"images/pointer.bmp", "images/rose.png", "images/white.bmp"}},
        {"ui",
         "write_arrow_pictures",
         write_arrow_pictures,
         {"images/up.png", "images/down.png", "images/left.png", "images/right.png"}},
        {"ui",
         "write_menu_pictures",
         write_menu_pictures,
         {"images/menu/buttons_off.png", "images/menu/buttons.png", "images/menu/glow.png"}},
        {"ui", "write_wizard_pictures", write_wizard_pictures, {"images/menu/wizard.png", "images/wizard0.png"}},
        {"ui",
         "write_option_pictures",
         write_option_pictures,
         {"images/options/options.png", "images/options/on.png", "images/options/off.png"}},
        {"ui", "write_quit_question", write_quit_question, {"images/exit.png"}},
        {"ui",
         "write_button_pieces",
         write_button_pieces,
         {"images/buttons/left.png", "images/buttons/1.png", "images/buttons/right.png"}},
        {"ui", "write_score_marks", write_score_marks, numbered("images/score/", 0, 4, ".png")},
        {"ui",
         "write_book_headings",
         write_book_headings,
         {"images/book/how_to_play/mancala.png", "images/book/how_to_win/mancala.png",
          "images/book/puzzle_notes/hexagon2.png"}},
        {"ui", "write_app_icons", write_app_icons, app_icon_files()},

        {"games",
         "write_mancala_board",
         write_mancala_board,
         {"images/mancala/bgd.png", "images/mancala/top.png", "images/game_book/mancala.png"}},
        {"games",
         "write_mancala_pieces",
         write_mancala_pieces,
         {"images/mancala/ball.png", "images/mancala/shadow.png", "images/mancala/dish.png", "images/mancala/dish2.png",
          "images/mancala/dishw.png", "images/rainbow.bmp"}},
        {"games", "write_reward_title", write_reward_title, {"images/rewards/mancala_magic/title.png"}},
        {"games",
         "write_game_book_frames",
         write_game_book_frames,
         {"images/game_book/clues/mancala.png", "images/game_book/frame.png"}},
        {"games", "write_jigsaw_pictures", write_jigsaw_pictures,
         joined({numbered("images/hexagon2/", 1, 22, ".png"),
                 numbered("images/hexagon2/glow/", 1, 22, ".png"),
                 {"images/hexagon2/pieces.txt", "images/puzzle_book/hexagon2.png"}})},

        {"text", "write_text_pages", write_text_pages,
         joined({numbered("text/demo", 0, 3, ".txt"),
                 numbered("text/intro", 1, 4, ".txt"),
                 {"text/how_to_play/mancala.txt", "text/how_to_win/mancala.txt", "text/puzzle_notes/hexagon2.txt"}})},
        {"text",
         "write_book_illustrations",
         write_book_illustrations,
         {"images/book/pages/mancala_board.png", "images/book/pages/mancala_capture.png",
          "images/book/pages/mancala_extra_turn.png", "images/book/pages/wizard_choice.png",
          "images/book/pages/hexagon_snap.png", "images/book/pages/hexagon_join.png"}},
        {"text", "write_notice_panel", write_notice_panel, {notice_panel_file}},
    };
}

// The jobs the generator's files list themselves, gathered while the program starts.
std::vector<content_job>& listed_by_files()
{
    // The vector lives inside the function so that it is constructed on first use. A
    // content_jobs_entry in another file may be initialised before this file's own globals, and a
    // vector at namespace scope might not exist yet at that moment.
    static std::vector<content_job> jobs;
    return jobs;
}

}  // namespace

// Appending is all an entry does: it keeps nothing itself, and its destruction takes no job off
// the list.
content_jobs_entry::content_jobs_entry(std::vector<content_job> jobs)
{
    std::vector<content_job>& all = listed_by_files();
    all.insert(all.end(), jobs.begin(), jobs.end());
}

const std::vector<content_job>& content_manifest()
{
    // Initialised once, even if several threads call at the same time, and unchanged afterwards.
    // Callers may keep pointers to the elements, as run_jobs does.
    static const std::vector<content_job> jobs = [] {
        std::vector<content_job> own = make_manifest();
        // A copy, so the sorting below leaves the gathered list as it was.
        std::vector<content_job> files = listed_by_files();
        // Files start in an order the linker chooses; the manifest's order is the same every run.
        auto key = [](const content_job& j) { return std::pair<std::string_view, std::string_view>(j.group, j.name); };
        // The key holds string views because comparing the raw const char pointers would order the
        // jobs by address instead of by text. Group decides first, then name, so a job of "games"
        // comes before a job of "text" whatever the two are called.
        std::ranges::sort(files, [&key](const content_job& a, const content_job& b) { return key(a) < key(b); });
        // The table's jobs stay in front in the order they are written; only the jobs gathered
        // from other files are sorted.
        own.insert(own.end(), files.begin(), files.end());
        return own;
    }();
    return jobs;
}

bool job_matches(const content_job& job, const std::string& pattern)
{
    auto match = [&pattern](const std::string& s) { return fnmatch(pattern.c_str(), s.c_str(), 0) == 0; };
    if (match(job.group) || match(job.name))
        return true;
    // One matching file selects the whole job, and the job still writes all its outputs:
    // "images/rainbow.bmp" runs write_mancala_pieces, which lists six files.
    for (const std::string& file : job.outputs)
        if (match(file))
            return true;
    return false;
}
