#pragma once

// The player's progress file, save_dir + the icon's name + ".txt", written whole at each
// milestone and at quitting; and where play resumes.

// Writes the file (nothing while no player is chosen), then the mini-games' own files.
void save_progress();
// Reads the chosen player's file and enters its scene through the world's way in (the game's
// parts); a player without one is new and starts in the arrival scene.
void load_progress();
// The screen where play continues: the saved one when it can run on the state saved with it
// (else "scene"); "intro" for a new player.
void resume_play();
// Removes what saves killed half-way left in save_dir: the temporary files beside "options.txt"
// and every player's files (the files themselves are whole, old or new).
void remove_stale_temporaries();
