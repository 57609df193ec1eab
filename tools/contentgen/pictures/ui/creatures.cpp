/*
 * Gathers the creatures in one list; its order must match icon_spots, because write_icon_pictures
 * pairs them by index.
 */
#include "creatures.h"

#include "creature_bert.h"
#include "creature_klops.h"
#include "creature_kwiggle.h"
#include "creature_pentar.h"
#include "creature_quarm.h"
#include "creature_ringo.h"

std::vector<creature_type> all_creatures()
{
    return {quarm_creature(), bert_creature(),  pentar_creature(),
            klops_creature(), ringo_creature(), kwiggle_creature()};
}
