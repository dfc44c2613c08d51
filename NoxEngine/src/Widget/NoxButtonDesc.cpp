#include "NoxButtonDesc.h"

NoxButtonDesc::NoxButtonDesc()
    : m_BackgroundColor(1.0f, 1.0f, 1.0f, 0.0f), m_BackgroundColorOver(1.0f, 1.0f, 1.0f, 0.0f),
      m_BackgroundColorPressed(1.0f, 1.0f, 1.0f, 0.0f), m_FontColor(1.0f, 1.0f, 1.0f, 1.0f),
      m_FontColorOver(0.5f, 0.5f, 0.5f, 1.0f), m_FontColorPressed(0.7f, 0.7f, 0.7f, 1.0f)
{
    // The button takes the cursors; its text would only duplicate them.
    m_LabelDesc.m_Enabled = false;
    m_LabelDesc.m_Align = NOX_FONT_ALIGN_CENTER;
}

NoxButtonDesc::~NoxButtonDesc() = default;
