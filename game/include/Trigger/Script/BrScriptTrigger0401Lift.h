#pragma once

#include "BrHeldEnemies.h"
#include "BrScriptTrigger.h"
#include "NoxGameAssetHandle.h"

class BrEnemy;
class BrObstacle;

struct BrScriptTrigger0401LiftDesc : public BrScriptTriggerDesc
{
};

// The lift of the office floor: its door stays shut and blocks the way, and the enemies inside stand still
// with their AI off, until a hero steps into the zone; then the door opens, stops blocking and the enemies
// come out fighting. The door and the enemies are held by handle: an enemy deleted in play or in the editor
// leaves the list, and a door that is gone is skipped.
class BrScriptTrigger0401Lift : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    BrScriptTrigger0401Lift();
    ~BrScriptTrigger0401Lift() override;

    virtual void Create(BrScriptTrigger0401LiftDesc* desc) { BrScriptTrigger::Create(desc); }
    // While the set piece waits, the door is held shut at its first frame.
    void Update(float dt) override;
    // A deleted enemy leaves the list.
    void ForgetGameAsset(BrGameAsset* object) override;

    // The door is held at its first frame and blocks.
    void SetDoor(BrObstacle* door);
    BrObstacle* GetDoor() const;

    // The enemies in the order added; duplicates and null entries are kept (BrHeldEnemies).
    void AddEnemy(BrEnemy* enemy) { m_Enemies.Add(enemy); }
    unsigned int GetEnemyCount() const { return m_Enemies.GetCount(); }
    BrEnemy* GetEnemy(unsigned int index) const { return m_Enemies.Get(index); }
    void SetEnemy(unsigned int index, BrEnemy* enemy) { m_Enemies.Set(index, enemy); }
    bool IsEnemy(BrEnemy* enemy) const { return m_Enemies.Holds(enemy); }
    void RemoveEnemy(BrEnemy* enemy) { m_Enemies.Remove(enemy); }
    void RemoveAllEnemies() { m_Enemies.RemoveAll(); }

protected:
    // The first firing by a hero opens the door and wakes the enemies.
    void OnFirstFiring(BrPlayer* hero) override;

private:
    void HoldDoorShut() const;

    BrHeldEnemies m_Enemies;
    NoxGameAssetHandle m_Door;
};
