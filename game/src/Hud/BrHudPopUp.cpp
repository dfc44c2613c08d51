#include "BrHudPopUp.h"

BrHudPopUp::BrHudPopUp() = default;

BrHudPopUp::~BrHudPopUp() = default;

void BrHudPopUp::Show(NoxUnicode const& title, NoxUnicode const&, NoxUnicode const&)
{
    m_Title = title;
}
