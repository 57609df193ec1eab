#pragma once

// The quit confirmation: "quit" saves the options and the progress and ends the program,
// "stay" returns to the caller. It runs its own little loop of frames and events.
void confirm_quit();
