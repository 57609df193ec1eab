/*
 * Defines the one intro state shared by intro and menu.
 */
#include "screens/intro_state.h"

intro_state intro;
