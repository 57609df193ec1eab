#pragma once
// The loudness of every kind of sound, in dBFS RMS over the whole file, so they sit together in the
// game: effects on top, music beneath them, the waves further back. Calls are set lower than their
// RMS alone suggests because they sing where the ear is most sensitive (2-5 kHz).
namespace synth::levels {

constexpr double effect = -16.0;
constexpr double music = -20.0;
constexpr double waves = -24.0;
constexpr double gull = -20.0;
constexpr double bird = -23.0;
constexpr double dingo = -24.0;

// Peak ceilings before encoding: Vorbis overshoots sharp transients by a decibel or more.
constexpr double ceiling = -1.0;
constexpr double music_ceiling = -1.5;

}  // namespace synth::levels
