#pragma once

#include <string>
#include <vector>

// The sounds of the level set pieces: the lift's arrival chime and sliding doors, the hum of a joined door
// taking the heroes through, and the sniper alarm's two-tone siren (a whole second that loops cleanly).
namespace setpiecesounds
{
// The 16-bit mono samples of the named sound, or nothing for a name that is not a set piece's.
std::vector<short> Render(std::string const& name, unsigned int sampleRate);
} // namespace setpiecesounds
