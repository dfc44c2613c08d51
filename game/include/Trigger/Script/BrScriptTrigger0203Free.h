#pragma once

#include "BrHeldEnemies.h"
#include "BrScriptTrigger.h"
#include "NoxGameAssetHandle.h"
#include "NoxVector3D.h"

class BrAgent;
class BrEnemy;
class BrObstacle;

struct BrScriptTrigger0203FreeDesc : public BrScriptTriggerDesc
{
};

// The prison break: a security agent walks to the prison door, the door slides open and the agent and
// the prisoners behind it come to life. The linked enemies stand still with their AI off until then. The
// agent, the door and the prisoners are held by handle: one that is gone is skipped, and without an agent
// or a door the prisoners come out at once, so the scene can still be finished.
class BrScriptTrigger0203Free : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float SLIDE_TIME = 1.5f;     // seconds
    static constexpr float SLIDE_SPEED = 100.0f;  // world units per second, along -x
    static constexpr float WALK_TIME_OUT = 10.0f; // seconds: a walk that never ends is taken as arrived
    static constexpr float DOOR_CLEARANCE = 5.0f; // world units between the door's ground and the agent's

    BrScriptTrigger0203Free();
    // The walk goes back from the agent who still holds it before it is deleted.
    ~BrScriptTrigger0203Free() override;

    virtual void Create(BrScriptTrigger0203FreeDesc* desc) { BrScriptTrigger::Create(desc); }

    void ForgetGameAsset(BrGameAsset* object) override;

    void SetLiberator(BrAgent* liberator);
    BrAgent* GetLiberator() const;
    void SetDoor(BrObstacle* door);
    BrObstacle* GetDoor() const;

    // The prisoners in the order added; an entry whose enemy is gone reads null. Duplicates are kept
    // (BrHeldEnemies).
    void AddEnemy(BrEnemy* enemy) { m_Enemies.Add(enemy); }
    unsigned int GetEnemyCount() const { return m_Enemies.GetCount(); }
    BrEnemy* GetEnemy(unsigned int index) const { return m_Enemies.Get(index); }
    void SetEnemy(unsigned int index, BrEnemy* enemy) { m_Enemies.Set(index, enemy); }
    bool IsEnemy(BrEnemy* enemy) const { return m_Enemies.Holds(enemy); }
    void RemoveEnemy(BrEnemy* enemy) { m_Enemies.Remove(enemy); }
    void RemoveAllEnemies() { m_Enemies.RemoveAll(); }

    // Where the agent stops, beside the door: his ground polygon clear of the door's (without the agent,
    // or a polygon, just the offset from the door).
    static NoxVector3D StopNextTo(BrObstacle const* door, BrAgent const* liberator);
    // Where the agent was last sent; (0, 0, 0) before his walk.
    NoxVector3D GetWalkPlace() const;
    float GetSlideTime() const { return m_SlideTime; }

protected:
    void RunStep(float dt) override;

private:
    // There and on his feet: a knocked-down agent opens nothing and is not walked.
    static bool CanWalk(BrAgent const* liberator);
    void FreeEveryone();

    float m_SlideTime = 0.0f; // seconds
    BrHeldEnemies m_Enemies;
    NoxGameAssetHandle m_Liberator;
    NoxGameAssetHandle m_Door;
};
