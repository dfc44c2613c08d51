#pragma once

// How NoxFont places each line: 1 centres it on the origin, any other value starts it at the origin.
enum NoxFontAlign : unsigned int
{
    NOX_FONT_ALIGN_LEFT = 0,
    NOX_FONT_ALIGN_CENTER = 1
};
