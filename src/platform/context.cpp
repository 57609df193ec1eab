#include "platform/context.h"

// The state every file of the platform reads lives apart from the files that start and stop it,
// so that none of them leads back to another through it.
namespace platform {

context_type context;

bool simulation() { return context.mode == run_mode::simulation; }

}  // namespace platform
