#pragma once

#include <string>
#include <vector>

// The music of levels 4 to 7, written out from our own note sequences: a bass line, chords broken into
// arpeggios, a lead melody and a drum kit, long enough (32 s or more) that a scene does not loop every
// few seconds, and a whole number of bars so that the loop point falls on a bar line.
namespace tunes47
{
// The samples of the piece written under that sound name ("Niveau4_SousScene1.wav" ...), or none when the
// name is not one of these levels' pieces.
std::vector<short> Render(std::string const& soundName, unsigned int sampleRate);
} // namespace tunes47
