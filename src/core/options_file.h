#pragma once

// "options.txt" (three option lines) and the optional, hand-made "refresh.txt", in save_dir.

void load_options();
// Fatal "Unable to save to " + path when the file cannot be written.
void save_options();
void read_refresh_setting();
