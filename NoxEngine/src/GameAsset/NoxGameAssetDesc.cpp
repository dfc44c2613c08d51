/*
 * Starts a descriptor without a manager, at the origin, unscaled, unrotated, rendered and enabled.
 */
#include "NoxGameAssetDesc.h"

NoxGameAssetDesc::NoxGameAssetDesc()
    : m_pGameAssetManager(nullptr), m_ID(0), m_Position(0.0f, 0.0f, 0.0f), m_Scale(1.0f, 1.0f, 1.0f),
      m_Rotation(0.0f), m_Render(true), m_Enabled(true)
{
}

NoxGameAssetDesc::~NoxGameAssetDesc() = default;
