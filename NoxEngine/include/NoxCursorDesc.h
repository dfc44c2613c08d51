#pragma once

#include "NoxWidgetDesc.h"

// Creation parameters of a NoxCursor: those of any widget. With the mouse flag (the default) the cursor
// follows the first mouse; without it, it never moves.
struct NoxCursorDesc : public NoxWidgetDesc
{
    NoxCursorDesc();
    NoxCursorDesc(NoxCursorDesc const& other) = default;
    NoxCursorDesc& operator=(NoxCursorDesc const& other) = default;
    ~NoxCursorDesc();
};
