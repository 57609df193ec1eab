/*
 * Small inline helpers for building, blending and scaling colours, where scaled leaves alpha alone
 * but mix blends it too.
 */
#pragma once
#include <algorithm>
#include <cstdint>

// Straight (not premultiplied) colour, every channel 0..1.
struct color {
    float r = 0, g = 0, b = 0, a = 0;
};

inline color rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline float mixf(float a, float b, float t) { return a + (b - a) * t; }

inline color mix(color a, color b, float t)
{
    return {mixf(a.r, b.r, t), mixf(a.g, b.g, t), mixf(a.b, b.b, t), mixf(a.a, b.a, t)};
}

inline color with_alpha(color c, float a) { return {c.r, c.g, c.b, a}; }

inline color scaled(color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The limits must differ. Given in falling order they produce a ramp that goes down instead of up.
inline float smoothstep(float e0, float e1, float x)
{
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
