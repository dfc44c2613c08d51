/*
 * Gives a text field description its defaults: editing on, left-aligned, white, unscaled, no font.
 */
#include "NoxTextFieldDesc.h"

NoxTextFieldDesc::NoxTextFieldDesc()
    : m_Font(nullptr), m_IsEditing(true), m_Align(NOX_FONT_ALIGN_LEFT), m_FontColor(1.0f, 1.0f, 1.0f, 1.0f),
      m_FontSizeCoef(1.0f)
{
}

NoxTextFieldDesc::~NoxTextFieldDesc() = default;
