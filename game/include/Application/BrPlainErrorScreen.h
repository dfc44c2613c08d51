#pragma once

#include <string>

// Where a start stopped by a damaged archive has nothing left to draw its error screen with (the archive's
// fonts, texts or pictures, or the renderer's shader among the damage): the same words in a plain window,
// drawn with a font built into the program, until a key, a click, a close request or Ctrl-C.
namespace BrPlainErrorScreen
{
// False when no window could be opened.
bool Show(std::string const& title, std::string const& message, std::string const& hint);
} // namespace BrPlainErrorScreen
