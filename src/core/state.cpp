/*
 * Defines the one app object, starting with its members' default values.
 */
#include "core/state.h"

app_state app;
