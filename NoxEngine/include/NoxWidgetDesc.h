#pragma once

#include "NoxMovingGameAssetDesc.h"

// Creation parameters of a NoxWidget.
struct NoxWidgetDesc : public NoxMovingGameAssetDesc
{
    NoxWidgetDesc();
    NoxWidgetDesc(NoxWidgetDesc const& other) = default;
    NoxWidgetDesc& operator=(NoxWidgetDesc const& other) = default;
    ~NoxWidgetDesc();

    bool m_Mouse;       // listens to the first mouse and tracks the application's cursors
    bool m_OptimalSize; // keeps the size that fits its content until a width or height is set
};
