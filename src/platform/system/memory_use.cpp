/*
 * Picks this process's resident and peak memory out of the kernel's status text for it.
 */
#include "platform/system/memory_use.h"

#include <fstream>
#include <sstream>
#include <string>

namespace platform {

memory_use process_memory()
{
    // Lines such as "VmHWM:     52344 kB".
    memory_use use;
    std::ifstream status("/proc/self/status");
    std::string line;
    // If the file did not open, the loop never runs and both figures stay 0.
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string name;
        long kb = 0;
        fields >> name >> kb;
        if (name == "VmRSS:")
            use.resident_kb = kb;
        if (name == "VmHWM:")
            use.peak_kb = kb;
    }
    return use;
}

}  // namespace platform
