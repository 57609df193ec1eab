#pragma once
#include "creature.h"

// Klops: a cheerful green jelly blob with one very big eye.
creature_type klops_creature();
