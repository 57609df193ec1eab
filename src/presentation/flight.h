#pragma once
#include <string>

#include "platform/handles.h"

// A picture placed on the screen.
struct img_type {
    platform::Image img;
    int x = 0;
    int y = 0;
    int visible = 0;
};

// One flight of a picture from a start point to an end point, optionally shrinking.
struct anim_type {
    std::string name;  // "icon": the icon flight; any other name: a scene flight
    platform::Image img;
    float dx = 0, dy = 0;
    int ms = 0;
    float x = 0, y = 0;
    int count = 0;
    int steps = 0;
    float scale = 0;
    float delta_scale = 0;
    float final_scale = 0;
    int scene = 0;
    platform::Image overlay;
};

// The one flight record, reused by every flight; lives for the whole run.
struct flight_state {
    anim_type anim;
    int anim_started = 0;
    int anim_done = 0;
};

extern flight_state flight;

// Milliseconds that must pass before the next step of a flight (or of the jigsaw's own steps).
constexpr int anim_step_ms = 10;

// Fills the flight record and switches to the "anim" screen; a flight of no steps is refused
// (false, nothing changes).
bool start_anim(const std::string& name, const platform::Image& img, float x0, float y0, float x1, float y1,
                const std::string& sound, int steps, float final_scale, int scene, const platform::Image& overlay);
// One frame of the "anim" screen.
void update_anim();
// Ends the flight: the icon flight resumes play, others go to "scene".
void finish_anim();
