#pragma once

#include "NoxInputCodes.h"

// The binding of one action.
struct BrControlMapInfo
{
    BrControlMapInfo() = default;
    BrControlMapInfo(NoxInputEventType type, unsigned int code, float value)
        : m_EventType(type), m_CustomData(code), m_ValidValue(value)
    {
    }

    // 4 key down, 6 joypad button down, 8 joypad axis, 9 joypad hat; other types never match.
    NoxInputEventType m_EventType = NOX_EVENT_KEY_DOWN;
    // The code that must match: a NoxKey, NoxJoypadButton, NoxJoypadAxis or NoxJoypadHatPosition.
    unsigned int m_CustomData = 0;
    // For an axis, the side that counts (positive or negative, stored as 1.0 or -1.0); 1.0 otherwise.
    float m_ValidValue = 1.0f;
};
