#pragma once
#include <string>

// One game at a time in a folder of saves: an advisory lock on a file there, held until the
// platform stops (or the process ends, however it ends, so a killed game never blocks the next).
namespace platform {

enum class lock_outcome {
    held,       // this run holds the folder
    busy,       // another process holds it
    refused,    // something other than a plain file stands at the lock's name (a link, say)
    no_folder,  // the lock file cannot be made (the folder is missing or not writable)
};

// Takes the lock on the file at `path`, creating it (never through a link) when it is missing.
// Never blocks.
lock_outcome lock_save_folder(const std::string& path);
// Lets go of the lock; stop_platform does it too.
void unlock_save_folder();

}  // namespace platform
