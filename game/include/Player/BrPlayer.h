#pragma once

#include "BrAction.h"
#include "BrCharacter.h"
#include "BrHitParams.h"
#include "NoxGameAssetHandle.h"
#include "NoxTObjectArray.h"

class BrControlMap;
class BrEnemy;
class NoxInputEvent;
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
    // Stand-in: an action's analogue value (0 released to 1 fully pressed) used while no control map is set.
    void SetControlMapValue(BrAction action, float value);
    // Player 1 does not scroll with the world sideways, player 2 does.
    void Reset() override;

    // Stand-in input: the control map that carries this hero's actions (not owned; none: no action).
    void SetControlMap(BrControlMap const* map) { m_pControlMap = map; }
    // How strongly the event carries the action (0 without a map, and while the controls are off except
    // for action 6).
    float TestControlMap(NoxInputEvent const& event, BrAction action) const;
    // How strongly the action is held now, under the same rule; without a map, the value set above.
    float TestControlMap(BrAction action) const;
    // Stand-in: no run timer and no facing memory, so these answer what was set.
    bool CanSpecialHit1() const { return m_CanSpecialHit1; }
    bool CanBackHit() const { return m_CanBackHit; }
    void SetCanSpecialHit1(bool can) { m_CanSpecialHit1 = can; }
    void SetCanBackHit(bool can) { m_CanBackHit = can; }
    // Stand-in: remembers the special asked for and how many were asked.
    void ActivateSpecialHit(eBrHits hit);
    // -1 before any.
    int GetLastSpecialHit() const { return m_LastSpecialHit; }
    unsigned int GetSpecialHitCount() const { return m_SpecialHitCount; }
    float GetCollaborativeHitTime() const { return m_CollaborativeHitTime; }
    void SetCollaborativeHitTime(float seconds) { m_CollaborativeHitTime = seconds; }
    // Stand-in: counts the calls; the level does not scroll.
    void ComputeScrolling(float dt);
    unsigned int GetScrollingRequestCount() const { return m_ScrollingRequests; }

protected:
    void OnLifeCountChanged(int previous) override;

private:
    unsigned int m_PlayerIndex;
    bool m_Active;
    bool m_ControlsEnabled;
    bool m_ExclMarkShown = false;
    float m_ActionValues[BR_ACTION_COUNT];
    NoxTObjectArray<NoxGameAssetHandle> m_FrontAttackEnemies;
    BrControlMap const* m_pControlMap = nullptr;
    bool m_CanSpecialHit1 = false;
    bool m_CanBackHit = false;
    int m_LastSpecialHit = -1;
    unsigned int m_SpecialHitCount = 0;
    float m_CollaborativeHitTime = 0.0f; // seconds
    unsigned int m_ScrollingRequests = 0;
};
