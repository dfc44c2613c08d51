/*
 * Starts with no sub-menu; NoxSubMenuButton::Create throws unless one has been set.
 */
#include "NoxSubMenuButtonDesc.h"

NoxSubMenuButtonDesc::NoxSubMenuButtonDesc() : m_SubMenu(nullptr) {}

NoxSubMenuButtonDesc::~NoxSubMenuButtonDesc() = default;
