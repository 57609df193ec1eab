#pragma once
// The voices of voices.h as sequencer instruments: each reads pitch, length and touch off a Note.
#include "sequencer.h"

namespace synth {

Voice pizzicato_voice();
Voice guitar_voice(double longest_ring = 1.6);
Voice bass_voice();
Voice celesta_voice();
Voice music_box_voice();
Voice glockenspiel_voice();
Voice marimba_voice();
Voice flute_voice();
Voice pad_voice();

}  // namespace synth
