#include "sim_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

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
    if (!mkdtemp(pattern.data()))
        return "/tmp/";
    return pattern + "/";
}

sim_result run_sim(const std::string& script, const std::string& save_dir, const std::string& extra_args)
{
    const std::string script_path = save_dir + "run.sim";
    std::ofstream(script_path, std::ios::binary) << script;
    const std::string out_path = save_dir + "run.out", err_path = save_dir + "run.err";
    const std::string cmd = std::string("'") + LHDEMO_SIM + "' --data '" LHDEMO_GAME_DIR "' --save '" + save_dir +
                            "' " + extra_args + " '" + script_path + "' > '" + out_path + "' 2> '" + err_path + "'";
    const int raw = std::system(cmd.c_str());
    sim_result r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(out_path);
    r.err = slurp(err_path);
    return r;
}
