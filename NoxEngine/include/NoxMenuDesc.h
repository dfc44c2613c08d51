#pragma once

#include "NoxWidgetDesc.h"

class NoxFont;

// Creation parameters of a NoxMenu.
struct NoxMenuDesc : public NoxWidgetDesc
{
    NoxMenuDesc();
    NoxMenuDesc(NoxMenuDesc const& other) = default;
    NoxMenuDesc& operator=(NoxMenuDesc const& other) = default;
    ~NoxMenuDesc();

    NoxFont* m_Font;      // text of the entries; not owned
    float m_FontSizeCoef; // text size of the action buttons (sub-menu buttons keep 1)
};
