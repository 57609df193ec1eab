#include "support/game/game_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/game_parts.h"
#include "core/startup.h"
#include "core/state.h"
#include "platform/display/display.h"
#include "platform/input/events.h"
#include "platform/system/system.h"
#include "screens/game_parts.h"
#include "support/game/third_row.h"

std::shared_ptr<size_t> feed_input(std::vector<std::function<void()>> steps)
{
    auto next = std::make_shared<size_t>(0);
    auto all = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
    platform::sim_set_input_source([next, all] {
        if (*next >= all->size())
            throw input_exhausted{};
        (*all)[(*next)++]();
    });
    return next;
}

std::function<void()> click_step(int x, int y, int button)
{
    return [x, y, button] {
        platform::sim_move_pointer(x, y);
        platform::sim_push_event({platform::event_kind::mouse_down, 0, button});
    };
}

std::string content_dir() { return std::string(LHDEMO_GAME_DIR) + "/"; }

std::string make_temp_dir(const std::string& stem)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        return "/tmp/";
    return pattern + "/";
}

int ended_pid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

namespace {

// Every test program of the game's code starts with the game's parts handed down, whether or not
// its tests use the fixture.
const bool game_parts_handed_down = [] {
    set_game_parts(test_parts());
    return true;
}();

}  // namespace

void game_test::SetUp()
{
    // A test may hand the core parts of its own; each starts from the game's.
    set_game_parts(test_parts());
    reset_game_state();
    platform::start_platform(platform::run_mode::simulation);
    // The simulated hardware outlives a test: every test starts on the same plain desktop.
    platform::set_simulated_modes({{1024, 768, 32, 60}});
    platform::set_simulated_desktop({1024, 768, 32, 60});
    save_dir = make_temp_dir("lhdemo-test");
    app.data_dir = content_dir();
    app.save_dir = save_dir;
}

void game_test::TearDown()
{
    // Input fed to this test is not the next one's.
    platform::sim_set_input_source(nullptr);
    reset_game_state();
    platform::stop_platform();
    std::error_code ec;
    std::filesystem::remove_all(save_dir, ec);
}

void game_test::load_content()
{
    load_shared_pictures();
    load_content_tables();
}

std::string game_test::save_path(const std::string& name) const { return save_dir + name; }
