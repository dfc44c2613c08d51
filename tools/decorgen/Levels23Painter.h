#pragma once

#include <string>

// Draws the decoration pictures of levels 2 (the van, its roof on the road, the prison and its yard) and
// 3 (the park, the manor, the hall of chandeliers) into the folder, one TGA per decoration type.
void DrawLevels23Decorations(std::string const& folder);
