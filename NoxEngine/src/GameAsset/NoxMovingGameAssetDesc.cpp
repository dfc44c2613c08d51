/*
 * Starts with the same movement defaults as NoxMovingGameAsset, including a nonzero mass.
 */
#include "NoxMovingGameAssetDesc.h"

NoxMovingGameAssetDesc::NoxMovingGameAssetDesc()
    : m_Mass(0.1f), m_MaxSpeed(150.0f), m_MaxForce(0.2f), m_MaxTurnRate(1.0f), m_MinSpeed(10.0f)
{
}

NoxMovingGameAssetDesc::~NoxMovingGameAssetDesc() = default;
