#pragma once
#include "creature.h"

// Ringo: a turquoise snail with a ringed coral shell and eyes on stalks.
creature_type ringo_creature();
