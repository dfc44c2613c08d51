#pragma once

#include "BrAction.h"
#include "BrCharacter.h"
#include "NoxGameAssetHandle.h"
#include "NoxTObjectArray.h"

class BrEnemy;
struct BrPlayerDesc;

// A hero controlled by a player.
// Minimal stand-in until the heroes are built: it keeps its index, whether it is active in a scene and
// whether its controls are on, and fires the global events of deaths and revivals; it neither moves nor
// fights nor asks for scrolling.
class BrPlayer : public BrCharacter
{
public:
    using BrCharacter::Create;

    BrPlayer();
    ~BrPlayer() override;

    virtual void Create(BrPlayerDesc* desc);

    unsigned int GetPlayerIndex() const { return m_PlayerIndex; }
    void OnActivated() { m_Active = true; }
    void OnDeActivated() { m_Active = false; }
    bool GetIsActive() const { return m_Active; }
    // Enemies attacking this player from the front, each listed once, held by handle.
    void AddFrontAttackEnemy(BrEnemy* enemy);
    void RemoveFrontAttackEnemy(BrEnemy* enemy);
    void RemoveAllFrontAttackEnemies() { m_FrontAttackEnemies.Clear(); }
    // Deleted enemies are not counted.
    unsigned int GetFrontAttackEnemyCount() const;
    bool IsFrontAttackEnemy(BrEnemy* enemy) const;
    void SetEnableControls(bool enable) { m_ControlsEnabled = enable; }
    bool GetEnableControls() const { return m_ControlsEnabled; }
    // The exclamation mark above the hero; showing it while hidden plays the detection sound.
    void ShowExclMark(bool show);
    bool GetExclMarkShown() const { return m_ExclMarkShown; }
    // An action's analogue value, 0 released to 1 fully pressed; 0 for every action but ACTION_USE while the
    // controls are off. Stand-in: the values are set by SetControlMapValue, not read from a control map.
    float TestControlMap(BrAction action) const;
    void SetControlMapValue(BrAction action, float value);
    // Player 1 does not scroll with the world sideways, player 2 does.
    void Reset() override;

protected:
    void OnLifeCountChanged(int previous) override;

private:
    unsigned int m_PlayerIndex;
    bool m_Active;
    bool m_ControlsEnabled;
    bool m_ExclMarkShown = false;
    float m_ActionValues[BR_ACTION_COUNT];
    NoxTObjectArray<NoxGameAssetHandle> m_FrontAttackEnemies;
};
