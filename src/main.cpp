// The game's entry: the core runs it, with the parts the layers above hand it.
#include <string>
#include <vector>

#include "core/startup.h"
#include "screens/game_parts.h"

int main(int argc, char** argv) { return run_player(std::vector<std::string>(argv + 1, argv + argc), lhdemo_parts()); }
