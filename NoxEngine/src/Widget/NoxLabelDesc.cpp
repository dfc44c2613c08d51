/*
 * Starts a label description with no font, left alignment, opaque black text and a transparent
 * background.
 */
#include "NoxLabelDesc.h"

NoxLabelDesc::NoxLabelDesc()
    : m_Font(nullptr), m_BackgroundColor(0.0f, 0.0f, 0.0f, 0.0f), m_Align(NOX_FONT_ALIGN_LEFT),
      m_FontSizeCoef(1.0f), m_FontColor(0.0f, 0.0f, 0.0f, 1.0f)
{
}

NoxLabelDesc::~NoxLabelDesc() = default;
