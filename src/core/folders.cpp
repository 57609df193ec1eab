#include "core/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "core/state.h"
#include "platform/system/system.h"

namespace {

// A file every content pack has and the game cannot start without.
const char* const content_marker = "images/pointer.bmp";

// The user's data folder of the desktop's rules; a relative $XDG_DATA_HOME is to be ignored.
// Empty when the user has no home at all.
std::string user_save_folder(const folder_facts& facts)
{
    if (!facts.xdg_data_home.empty() && facts.xdg_data_home.front() == '/')
        return facts.xdg_data_home + "/lhdemo/";
    const std::string& home = facts.home.empty() ? facts.passwd_home : facts.home;
    if (!home.empty())
        return home + "/.local/share/lhdemo/";
    return "";
}

std::string home_in_password_database()
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return "";
    return found->pw_dir;
}

std::string installed_content(const folder_facts& facts)
{
    const std::filesystem::path p = std::filesystem::path(facts.program) / facts.installed / "";
    return p.lexically_normal().string();
}

const char* env_or_empty(const char* name)
{
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

folders_type choose_folders(const command_line_type& c, const folder_facts& facts)
{
    folders_type f;
    const bool working = holds_content(facts.working);
    if (!c.data_dir.empty())
        f.data_dir = c.data_dir;
    else if (working)
        f.data_dir = facts.working;
    else if (!facts.program.empty() && !holds_content(installed_content(facts)) && holds_content(facts.program))
        f.data_dir = facts.program;
    else
        f.data_dir = installed_content(facts);  // where a missing pack is reported
    if (!c.save_dir.empty())
        f.save_dir = c.save_dir;
    else if (working)
        f.save_dir = facts.working;
    else if ((f.save_dir = user_save_folder(facts)).empty())
        f.error = no_save_folder_message;  // the working folder is no place to scatter saves in
    return f;
}

folder_facts this_run()
{
    return {"",
            platform::program_folder(),
            env_or_empty("XDG_DATA_HOME"),
            env_or_empty("HOME"),
            LHDEMO_INSTALLED_DATA,
            home_in_password_database()};
}

bool holds_content(const std::string& folder) { return platform::file_exists(folder + content_marker); }

bool open_save_file(platform::text_file& f, const std::string& path)
{
    // The folder must exist before the file can be created in it. Failure is reported only by the
    // result of the open.
    platform::make_folders(app.save_dir);
    return platform::open_for_writing(f, path);
}

bool open_saved_file(platform::text_file& f, const std::string& path)
{
    return platform::open_for_reading(f, path, false);
}
