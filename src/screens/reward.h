#pragma once

// The Wizard's reward: a kaleidoscope of rainbow balls grown by turtles walking out from the centre.

void reward_screen();
