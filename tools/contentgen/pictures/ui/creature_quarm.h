#pragma once
#include "creature.h"

// Quarm: a round amber owl with ear tufts and a heart-shaped face.
creature_type quarm_creature();
