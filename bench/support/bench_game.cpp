/*
 * Rebuilds the game's shared state in app for each benchmark, in an order that matters: state is
 * reset first, then the folders are set, then the pictures are loaded through them.
 */
#include "support/bench_game.h"

#include <cstdlib>
#include <filesystem>

#include "core/game_parts.h"
#include "core/startup.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "platform/system/system.h"
#include "screens/game_parts.h"
#include "support/game/reset_state.h"

namespace {

std::string save_folder()
{
    // Built on the first call and kept, so each later fresh_game in the process gets the same
    // folder.
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "lhdemo-bench-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX inside pattern itself, so pattern then holds the real
        // name; if it fails, saves go to /tmp/.
        return mkdtemp(pattern.data()) ? pattern + "/" : std::string("/tmp/");
    }();
    return folder;
}

}  // namespace

std::string content_dir() { return std::string(LHDEMO_GAME_DIR) + "/"; }

void fresh_game()
{
    if (!platform::platform_started())
        platform::start_platform(platform::run_mode::simulation);
    set_game_parts(lhdemo_parts());
    reset_game_state();
    app.data_dir = content_dir();
    app.save_dir = save_folder();
    app.sound_option = 0;
    app.music_option = 0;
    load_shared_pictures();
    load_content_tables();
    app.background_image = platform::load_image(app.data_dir + "images/title/bgd.png", 0);
    icon_type& icon = app.player_icon;
    icon.name = "Quarm";
    icon.img = platform::load_image(app.data_dir + "images/icons/small/Quarm.png");
    icon.img100 = platform::load_image(app.data_dir + "images/icons/s100/Quarm.png");
    platform::centre_image_handle(icon.img100);
    icon.x1 = 10;
    // Ten pixels above the bottom edge: a picture 60 high gives y1 = 698 and y2 = 758.
    icon.y1 = 768 - platform::image_height(icon.img) - 10;
    icon.x2 = icon.x1 + platform::image_width(icon.img);
    icon.y2 = icon.y1 + platform::image_height(icon.img);
}

void move_pointer(int x, int y) { platform::sim_move_pointer(x, y); }
