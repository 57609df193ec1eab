/*
 * Holds the parts; their spans only refer to the caller's tables, which must outlive them.
 */
#include "core/game_parts.h"

namespace {

game_parts_type parts;

}  // namespace

void set_game_parts(const game_parts_type& p) { parts = p; }

const game_parts_type& game_parts() { return parts; }
