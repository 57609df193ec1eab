#include <SDL.h>

#include "platform/context.h"

namespace platform {

// The desktop's program may simply block: SDL wakes it when the window system or the timer has
// something for it.
bool wait_for_event(SDL_Event& e) { return SDL_WaitEvent(&e) == 1; }

}  // namespace platform
