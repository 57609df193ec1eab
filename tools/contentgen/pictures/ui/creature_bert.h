#pragma once
#include "creature.h"

// Bert: a tall, soft, dusty-blue bear who waves.
creature_type bert_creature();
