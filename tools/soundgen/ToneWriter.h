#pragma once

#include <string>
#include <vector>

// Placeholder sounds: short tones that differ from one sound to the next, as 16-bit mono PCM WAV files.
namespace tone
{
enum class Kind
{
    Effect,     // a short blip, 0.2 to 0.35 s
    LoopEffect, // one second of a steady tone that loops without a click
    Jingle,     // a rising arpeggio of about 1.2 s
    Music       // a 1.6 s arpeggio that loops without a click
};

struct Voice
{
    Kind kind = Kind::Effect;
    double frequency = 440.0; // Hz; rounded to whole Hz for loops
    int waveform = 0;         // 0 sine, 1 square, 2 triangle, 3 saw
    int pattern = 0;          // 0 plain, 1 two notes, 2 falling sweep (effects)
};

// The voice of the sound at this position of the list: positions give distinct voices (up to 480 sounds),
// and a sound keeps its voice when sounds are added after it.
Voice VoiceFor(unsigned int index, bool music, bool loop);

std::vector<short> Render(Voice const& voice, unsigned int sampleRate);

// Writes the WAV file through a temporary file beside it; false on failure.
bool WriteWav(std::string const& path, std::vector<short> const& samples, unsigned int sampleRate);
} // namespace tone
