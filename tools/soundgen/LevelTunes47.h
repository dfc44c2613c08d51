#pragma once

#include <string>
#include <vector>

// The music of levels 4 to 7, written out from our own note sequences: a bass line, chords broken into
// arpeggios, a lead melody and a drum kit. Scene music lasts 32 s or more before it repeats and is a whole
// number of bars, so that the loop point falls on a bar line; the jingles (the last fight's start, the
// closing piece of level 7) are a few bars heard once.
namespace tunes47
{
// The samples of the piece written under that sound name ("Niveau4_SousScene1.wav" ...), or none when the
// name is not one of these levels' pieces.
std::vector<short> Render(std::string const& soundName, unsigned int sampleRate);
} // namespace tunes47
