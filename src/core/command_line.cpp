/*
 * Turns the argument list into one `command_line_type` and supplies the help text. Parsing goes
 * left to right and stops at the first bad argument, leaving its complaint in `error` and the
 * fields set before it as they were.
 */
#include "core/command_line.h"

namespace {

// `dir` must not be empty, as `back()` needs a character; the parser refuses empty values first.
// "saves" becomes "saves/", while "saves/" stays as it is.
std::string as_folder(std::string dir)
{
    if (dir.back() != '/')
        dir += '/';
    return dir;
}

}  // namespace

command_line_type parse_command_line(const std::vector<std::string>& args)
{
    command_line_type c;
    for (size_t i = 0; i < args.size() && c.error.empty(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            c.help = true;
        } else if (arg == "--version") {
            c.version = true;
        } else if (arg == "--data" || arg == "--save") {
            // The end test comes first, so `args[i + 1]` is read only when it exists. A good value
            // is then stepped over by `++i`, and a repeated option keeps the last folder.
            if (i + 1 == args.size() || args[i + 1].empty()) {
                c.error = arg + " needs a folder";
                break;
            }
            (arg == "--data" ? c.data_dir : c.save_dir) = as_folder(args[++i]);
        } else {
            c.error = "unknown argument '" + arg + "'";
        }
    }
    return c;
}

std::string help_text()
{
    return std::string(usage_line) +
           "\n"
           "A point-and-click puzzle adventure on a small island.\n"
           "\n"
           "  --data DIR   read the pictures, sounds and texts from DIR\n"
           "  --save DIR   keep the options and the saved games in DIR\n"
           "  -h, --help   show this text and stop\n"
           "  --version    show the version and stop\n"
           "\n"
           "Without --data the game reads the working folder when it holds the game's content\n"
           "(and then saves there too), else the content installed with it. Without --save it\n"
           "saves in $XDG_DATA_HOME/lhdemo (else ~/.local/share/lhdemo).\n";
}
