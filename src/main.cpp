// The game's entry: everything happens in the core.
#include <string>
#include <vector>

#include "core/startup.h"

int main(int argc, char** argv)
{
    return run_player(std::vector<std::string>(argv + 1, argv + argc));
}
