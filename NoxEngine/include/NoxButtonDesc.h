#pragma once

#include "NoxColor.h"
#include "NoxLabelDesc.h"
#include "NoxWidgetDesc.h"

// Creation parameters of a NoxButton. Colours are red, green, blue, alpha, each 0 to 1: by default the
// background is clear in every state and the text white, mid grey under a cursor, light grey pressed.
struct NoxButtonDesc : public NoxWidgetDesc
{
    NoxButtonDesc();
    NoxButtonDesc(NoxButtonDesc const& other) = default;
    NoxButtonDesc& operator=(NoxButtonDesc const& other) = default;
    ~NoxButtonDesc();

    NoxLabelDesc m_LabelDesc; // the text child: disabled and centred by default; its font colour is ignored
    NoxColor m_BackgroundColor;
    NoxColor m_BackgroundColorOver;
    NoxColor m_BackgroundColorPressed;
    NoxColor m_FontColor;
    NoxColor m_FontColorOver;
    NoxColor m_FontColorPressed;
};
