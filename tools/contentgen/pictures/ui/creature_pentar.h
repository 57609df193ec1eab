#pragma once
#include "creature.h"

// Pentar: a golden five-pointed star who stands on two of its points.
creature_type pentar_creature();
