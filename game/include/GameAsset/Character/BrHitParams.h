#pragma once

#include "BrGameConstants.h"
#include "NoxVector2D.h"

// The kinds of hit a character can deal; each indexes one record of the character's hit table.
enum eBrHits : int
{
    Hit1 = 0,
    Hit2,
    Hit3,
    Hit4,
    HitGolf,
    HitTaser, // fixed by creation, never read from Characters.xml
    HitJump,
    HitHold1,
    HitHold2,
    HitHold3,
    HitBack,
    HitFall,
    HitSpecialSoft,
    HitSpecialHard,
    HitSpecialCollab,
    HitCount
};

// One kind of hit of a character.
struct BrHitParams
{
    int m_Frame = 0;        // animation frame on which the hit lands
    int m_Power = 0;        // damage before the target's toughness, raised in berserk mode
    int m_InitialPower = 0; // the power as read; the power returns to it
    float m_Range = BrGameConstants::DEFAULT_HIT_RANGE; // reach, world units
    NoxVector2D m_Position;                             // offset of the impact from the attacker, world units
};
