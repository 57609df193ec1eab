#include <SDL.h>

#include "platform/context.h"

namespace platform {

// The desktop's program may simply block until the window system has something for it or the next
// tick is due. SDL's timer would post the ticks from a thread of its own, which wakes the waiting
// through the window system's connection: when that is lost, that thread would meet the loss too.
bool wait_for_event(SDL_Event& e, int timeout_ms) { return SDL_WaitEventTimeout(&e, timeout_ms) == 1; }

bool ticks_come_as_events() { return false; }

}  // namespace platform
