#pragma once

#include "NoxButtonDesc.h"

class NoxMenu;

// Creation parameters of a NoxSubMenuButton.
struct NoxSubMenuButtonDesc : public NoxButtonDesc
{
    NoxSubMenuButtonDesc();
    NoxSubMenuButtonDesc(NoxSubMenuButtonDesc const& other) = default;
    NoxSubMenuButtonDesc& operator=(NoxSubMenuButtonDesc const& other) = default;
    ~NoxSubMenuButtonDesc();

    NoxMenu* m_SubMenu; // a created menu without parent; it becomes the button's second child
};
