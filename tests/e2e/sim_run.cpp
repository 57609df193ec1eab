/*
 * Runs the simulator driver as a child process on a script and hands back its exit status and what
 * it printed. Both runners write the script to run.sim in the save folder, send the two output
 * streams to run.out and run.err beside it, and read those files back after the child has ended.
 * One goes through the shell; the other spawns the driver directly so that its time and memory can
 * be measured. The save folder must exist and end in a slash, because file names are appended to
 * it as they are.
 */
#include "sim_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string fresh_save_dir(const std::string& stem)
{
    std::string pattern = (std::filesystem::temp_directory_path() / ("lhdemo-" + stem + "-XXXXXX")).string();
    // mkdtemp fills in the six X in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data()))
        return "/tmp/";
    return pattern + "/";
}

sim_result run_sim(const std::string& script, const std::string& save_dir, const std::string& extra_args)
{
    const std::string script_path = save_dir + "run.sim";
    std::ofstream(script_path, std::ios::binary) << script;
    const std::string out_path = save_dir + "run.out", err_path = save_dir + "run.err";
    // The paths are quoted so that blanks in them survive, while extra_args stays bare so that the
    // shell splits it into separate arguments.
    const std::string cmd = std::string("'") + LHDEMO_SIM + "' --data '" LHDEMO_GAME_DIR "' --save '" + save_dir +
                            "' " + extra_args + " '" + script_path + "' > '" + out_path + "' 2> '" + err_path + "'";
    const int raw = std::system(cmd.c_str());
    sim_result r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(out_path);
    r.err = slurp(err_path);
    return r;
}

measured_run run_sim_measured(const std::string& script, const std::string& data_dir, const std::string& save_dir)
{
    const std::string script_path = save_dir + "run.sim";
    std::ofstream(script_path, std::ios::binary) << script;
    const std::string out_path = save_dir + "run.out", err_path = save_dir + "run.err";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> args = {LHDEMO_SIM, "--data", data_dir, "--save", save_dir, script_path};
    // argv points into the strings of args, so args must stay unchanged until the spawn is done.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // If the spawn or the wait fails, the defaults remain: status -1 and zero for the
    // measurements.
    measured_run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // Spawned directly and waited for by pid, so the rusage is the driver's alone.
    if (posix_spawn(&pid, LHDEMO_SIM, &files, nullptr, argv.data(), environ) == 0) {
        int raw = 0;
        struct rusage use {};
        if (wait4(pid, &raw, 0, &use) == pid) {
            run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Seconds and microseconds are summed apart: 1 s 600000 us of user time and 0 s 700000
            // us of system time give 1 + 1.3 = 2.3.
            run.cpu_seconds = static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
                              static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
            run.peak_kb = use.ru_maxrss;
            run.result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        }
    }
    posix_spawn_file_actions_destroy(&files);
    run.result.out = slurp(out_path);
    run.result.err = slurp(err_path);
    return run;
}
