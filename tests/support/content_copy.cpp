#include "support/content_copy.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Links every entry of `from` into `to`, except the first part of `rest`: that becomes a real
// folder linked through in turn, or, as the last part, is left out.
void mirror(const fs::path& from, const fs::path& to, const fs::path& rest)
{
    fs::create_directories(to);
    const std::string own = rest.begin()->string();
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
        if (entry.path().filename() != own)
            fs::create_symlink(entry.path(), to / entry.path().filename());
    fs::path below;
    for (auto it = std::next(rest.begin()); it != rest.end(); ++it)
        below /= *it;
    if (!below.empty())
        mirror(from / own, to / own, below);
}

}  // namespace

std::string content_with_own_file(const std::string& content, const std::string& folder, const std::string& relative)
{
    fs::remove_all(folder);
    mirror(content, folder, relative);
    return (fs::path(folder) / relative).string();
}
