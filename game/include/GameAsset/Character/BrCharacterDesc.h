#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of a character.
// Minimal stand-in until the characters are built: the statistics that Characters.xml will give.
struct BrCharacterDesc : public BrGameAssetDesc
{
    BrCharacterDesc();
    BrCharacterDesc(BrCharacterDesc const& other) = default;
    BrCharacterDesc& operator=(BrCharacterDesc const& other) = default;
    ~BrCharacterDesc();

    bool m_HasBubble; // the character creates its speech bubble
    int m_HitPoints;  // stand-in for Characters.xml: starting hit points
    int m_Toughness;  // stand-in: damage taken off every hit
    int m_HitPower;   // stand-in: power of every hit kind
};
