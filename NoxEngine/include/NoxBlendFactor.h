#pragma once

// Blend factors of a pass; the OpenGL factors of the same names.
enum NoxBlendFactor : unsigned int
{
    NOX_BLEND_ZERO = 0,
    NOX_BLEND_ONE = 1,
    NOX_BLEND_SRC_COLOR = 2,
    NOX_BLEND_ONE_MINUS_SRC_COLOR = 3,
    NOX_BLEND_DST_COLOR = 4,
    NOX_BLEND_ONE_MINUS_DST_COLOR = 5,
    NOX_BLEND_SRC_ALPHA = 6,
    NOX_BLEND_ONE_MINUS_SRC_ALPHA = 7,
    NOX_BLEND_DST_ALPHA = 8,
    NOX_BLEND_ONE_MINUS_DST_ALPHA = 9
};
