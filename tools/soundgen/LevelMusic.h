#pragma once

#include <string>
#include <vector>

// The music of levels 2 and 3, played from our own note sequences: a lead over chords, a bass line and
// drums, long enough (over 30 s) that a scene does not hear it loop every few seconds. Each level has its
// style (level 2 a driving minor chase, level 3 a waltz of the manor), each track of a level its key,
// its tempo and its own order of phrases.
namespace levelmusic
{
// The samples of the track of that sound name, or false when the name is not one of these tracks.
bool Render(std::string const& name, unsigned int sampleRate, std::vector<short>& out);
} // namespace levelmusic
