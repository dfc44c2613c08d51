#pragma once

#include <string>

// Draws the decoration pictures of the seven survival arenas into the folder, four each, named
// "<Arena>_Back" (the still backdrop), "<Arena>_Far" and "<Arena>_Near" (two parallax rows standing on
// their bottom edge) and "<Arena>_Ground" (the walkable band), for Arena1 ... Arena6 and ArenaUR.
void PaintArenas(std::string const& folder);
