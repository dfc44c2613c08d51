#pragma once

#include <string>

// Draws the decoration pictures of levels 4 to 7 into the folder, one TGA per type text the scenes name:
// offices and the boss's office (L4_*), rooftops and the freight lift (L5_*), the incinerators, the console
// room and the last arena (L6_*), and the final square at dawn (L7_*). Throws std::runtime_error when a
// picture cannot be written.
void PaintLevels47(std::string const& folder);
