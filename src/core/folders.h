#pragma once
#include <string>

#include "core/command_line.h"
#include "platform/system/textfile.h"

// Where the game reads its content and writes its files.

// What the choice depends on; folders are prefixes with a trailing slash, "" the working folder.
struct folder_facts {
    std::string working;        // the working folder
    std::string program;        // the executable's folder; "" when unknown
    std::string xdg_data_home;  // $XDG_DATA_HOME, "" when unset
    std::string home;           // $HOME, "" when unset
    std::string installed;      // the installed content's folder seen from the program's folder
    std::string passwd_home;    // the user's home in the password database, "" when it has none
};

struct folders_type {
    std::string data_dir;
    std::string save_dir;
    std::string error;  // why no folder for the saves could be chosen; "" when one was
};

inline const char* const no_save_folder_message = "Can't find a folder for the saves (set HOME or use --save DIR)";

// A working folder that holds the content (a build folder) is read and written as it is. Else the
// content is the one installed with the program (share/lhdemo/ or, as Debian lays out games,
// share/games/lhdemo/ beside its bin/ or games/) or, in a build folder, the program's own, and the
// files go to the user's data folder, under $HOME or else the home the password database names;
// without either, only --save names a folder for them. --data and --save override each choice.
folders_type choose_folders(const command_line_type& c, const folder_facts& facts);
// This run's facts: the working folder, the program's place and the environment.
folder_facts this_run();
// Whether the folder holds the game's content.
bool holds_content(const std::string& folder);
// Opens a file of save_dir for writing, making the folder when it is missing (its first use).
bool open_save_file(platform::text_file& f, const std::string& path);
// Opens a file of save_dir for reading. A link there reads as no file: the folder may be shared,
// and a save must never bring in what a link planted there leads to.
bool open_saved_file(platform::text_file& f, const std::string& path);
