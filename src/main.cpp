// The game's entry: everything happens in the core.
#include "core/startup.h"

int main()
{
    return run_player();
}
