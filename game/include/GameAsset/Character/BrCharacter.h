#pragma once

#include "BrGameAsset.h"

// The base of heroes and enemies.
// Minimal stand-in until the characters are built: the carried weapon's identifier, the life count and a
// knocked-out flag; no states, hits or sprites.
class BrCharacter : public BrGameAsset
{
public:
    BrCharacter();
    ~BrCharacter() override;

    int GetWeaponID() const { return m_WeaponID; }
    void SetWeaponID(int id) { m_WeaponID = id; }

    virtual bool IsKo() const { return m_Ko; }
    // Back on its feet, not knocked out.
    virtual void Reset();
    void HideStars() { m_StarsShown = false; }
    bool GetStarsShown() const { return m_StarsShown; }

    int GetCurrentLifeCount() const { return m_LifeCount; }
    // A negative count becomes 0; a change is told to OnLifeCountChanged.
    void SetCurrentLifeCount(int count);

    // Stand-in for the knock-out of the real fight.
    void SetKo(bool ko);

protected:
    virtual void OnLifeCountChanged(int previous);

private:
    int m_WeaponID;
    int m_LifeCount;
    bool m_Ko;
    bool m_StarsShown;
};
