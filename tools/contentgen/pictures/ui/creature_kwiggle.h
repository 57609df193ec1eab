#pragma once
#include "creature.h"

// Kwiggle: a violet caterpillar that wiggles up to a big round head with feelers.
creature_type kwiggle_creature();
