#pragma once
#include <string>

#include "platform/handles.h"

// The scene graph: moving between scenes and the puzzles waiting in them.

// The current scene's picture; empty before the first scene.
struct scene_model_state {
    platform::Image scene_image;
};
extern scene_model_state scene_model;

// "scene/" + n + ".jpg"; a missing picture (or a number that names no scene) is fatal.
platform::Image load_scene_picture(int n);
// Enters scene n: its picture, previous_scene and scene_no, and an unsolved puzzle waiting there.
void go_to_scene(int n);
// The same with scene n's picture already loaded (a sliding turn has it), so it is not decoded
// a second time.
void go_to_scene(int n, const platform::Image& picture);
std::string puzzle_at_scene();
int puzzle_solved(const std::string& name);
void clear_finale(const std::string& name);
