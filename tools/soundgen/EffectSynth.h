#pragma once

#include <string>
#include <vector>

// Effects that sound like what their names say: blows, knocks on wood and metal, breaking glass, falls,
// whooshes, shots, explosions and engines, made from noise, sweeps and decaying partials. Names are
// matched by the words of the game's sound list ("Coup", "Verre", "KO", "Moteur", ...).
namespace effect
{
// The 16-bit mono samples of the named effect, or nothing when no word of the name is known (the caller
// then gives it a tone). A looping effect is a whole number of every cycle in it, so it loops without a
// click; the others fade in and out.
std::vector<short> Render(std::string const& name, bool loop, unsigned int sampleRate);
} // namespace effect
