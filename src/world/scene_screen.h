#pragma once

// The screen where the player walks: the scene, its hotspots and arrows, moves and hotspot jumps.

constexpr int slide_step = 8;

void scene_screen();
void draw_scene();
void draw_hotspot_pictures();
void draw_arrows();
void hover_hotspots();
bool click_arrows();
bool click_hotspots();
void step_forward();
void step_back();
void turn_left();
void turn_right();
