#pragma once

#include <string>
#include <vector>

// The music of the menus, the story screens and level 1, written out as songs: sections of a few bars,
// each with its chords, its melody, its bass line, its drum groove and its way of playing the chords, and a
// form that says the order of the sections. Every song loops: it lasts 32 s or more, ends on a bar line and
// leads back into its first section.
namespace composed
{
// The samples of the song written under that sound name ("Music_Menu.wav", "Niveau1_Boss.wav" ...), or
// none when the name is not one of these songs. A song written wrongly (a melody that does not fill its
// bars, a form naming a missing section, shorter than 32 s) throws std::runtime_error.
std::vector<short> Render(std::string const& soundName, unsigned int sampleRate);
} // namespace composed
