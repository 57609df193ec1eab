// lhdemo-sim: runs the game headless in simulation mode, driven by a script.
//   lhdemo-sim [--data DIR] [--save DIR] [--seed N] SCRIPT     (SCRIPT "-" reads standard input)
// Exit: 0 the script ran to its end (or the game ended itself: "ended" is printed), 1 a failed
// expect, 2 a bad script line or command line, 3 the game's own fatal error.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "core/startup.h"
#include "core/state.h"
#include "platform/system/clock.h"
#include "platform/system/system.h"
#include "screens/game_parts.h"
#include "script.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: lhdemo-sim [--data DIR] [--save DIR] [--seed N] SCRIPT\n");
    return 2;
}

std::string as_folder(std::string dir)
{
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string data_dir, save_dir, script_path;
    unsigned long seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--data" || arg == "--save" || arg == "--seed") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--data")
                data_dir = as_folder(value);
            else if (arg == "--save")
                save_dir = as_folder(value);
            else {
                try {
                    seed = std::stoul(value);
                } catch (...) {
                    return usage();
                }
            }
        } else if (script_path.empty() && (arg == "-" || arg.rfind("--", 0) != 0)) {
            script_path = arg;
        } else {
            return usage();
        }
    }
    if (script_path.empty())
        return usage();

    // Standard input is read line by line as the game asks for input, never ahead of it.
    std::unique_ptr<std::istream> script;
    if (script_path == "-") {
        script = std::make_unique<std::istream>(std::cin.rdbuf());
    } else {
        auto file = std::make_unique<std::ifstream>(script_path, std::ios::binary);
        if (!*file) {
            std::fprintf(stderr, "lhdemo-sim: cannot read %s\n", script_path.c_str());
            return 2;
        }
        script = std::move(file);
    }

    app.data_dir = data_dir;
    app.save_dir = save_dir;
    int status = 0;
    try {
        platform::start_platform(platform::run_mode::simulation);
        platform::sim_set_seed(static_cast<uint32_t>(seed));
        run_script_as_input(std::move(script));
        run_program(lhdemo_parts());
    } catch (const script_exit& e) {
        status = e.status;
    } catch (const platform::program_exit& e) {
        if (e.status == 0)
            std::printf("ended\n");
        status = e.status;
    }
    platform::stop_platform();
    return status;
}
