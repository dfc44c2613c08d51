#pragma once

#include "BrGameAsset.h"

class BrPlayer;

// A pick-up item lying in the level.
// Minimal stand-in until the power-ups are built: an object that props can hide and reveal; using it
// counts the use and takes the item away.
class BrPowerUp : public BrGameAsset
{
public:
    BrPowerUp();
    ~BrPowerUp() override;

    // Disables and hides the item with its children.
    void Use(BrPlayer* player);
    unsigned int GetUseCount() const { return m_Uses; }
    int GetLastUserID() const { return m_LastUserID; }

private:
    unsigned int m_Uses = 0;
    int m_LastUserID = 0;
};
