#pragma once

// The kinds of hit a character can deal; each indexes one record of the character's hit table.
// Minimal stand-in until the characters are built: the kinds only.
enum eBrHits
{
    Hit1 = 0,
    Hit2,
    Hit3,
    Hit4,
    HitGolf,
    HitTaser,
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
