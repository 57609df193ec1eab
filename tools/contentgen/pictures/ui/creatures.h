#pragma once
#include <vector>

#include "creature.h"

// The six creatures in the order of the icon table.
std::vector<creature_type> all_creatures();
