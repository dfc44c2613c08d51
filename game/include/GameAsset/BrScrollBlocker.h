#pragma once

#include "BrKind.h"
#include "BrGameAsset.h"
#include "NoxTObjectArray.h"
#include "NoxVector3D.h"

struct BrScrollBlockerDesc;

// An invisible marker that stops the world scrolling one way while it is on screen, until the enemies
// linked to it are all down. Then the HUD's Go arrow shows and the blocker holds the opposite direction,
// so the world does not scroll back past it. Enemies are linked by object identifier.
class BrScrollBlocker : public BrGameAsset
{
public:
    static constexpr uint32_t KIND = KIND_SCROLL_BLOCKER;
    using KindOwner = BrScrollBlocker;

    using BrGameAsset::Create;

    BrScrollBlocker();
    ~BrScrollBlocker() override;

    virtual void Create(BrScrollBlockerDesc* desc);
    // The object update, then the release test.
    void Update(float dt) override;
    // Adds itself to the application's blockers when it is on screen, the editor is off and it holds the
    // scrolling direction in force or the one requested.
    void CheckBlock();

    // Appends without looking for the identifier first.
    virtual void AddEnemy(int id);
    // The first occurrence; nothing when it is not listed.
    void RemoveEnemy(int id);
    void RemoveAllEnemies();
    bool IsEnemy(int id) const;
    unsigned int GetEnemyCount() const { return m_Enemies.GetSize(); }
    // NoxArrayException at or beyond the count.
    int GetEnemy(unsigned int index) const;
    void SetEnemy(unsigned int index, int id);

    NoxVector3D GetBlockedDirection() const { return m_BlockedDirection; }
    void SetBlockedDirection(NoxVector3D const& direction) { m_BlockedDirection = direction; }
    bool GetAllEnemiesDown() const { return m_AllEnemiesDown; }
    // Its x when placed (the scene's start): the blocker placed farthest from the start ends the scene.
    float GetPlacedX() const { return m_PlacedX; }

private:
    void Release();
    // The level editor is off.
    bool IsPlaying() const;

    bool m_AllEnemiesDown;
    NoxTObjectArray<int> m_Enemies; // object identifiers, in the order added
    NoxVector3D m_BlockedDirection;
    // The last linked enemy left the list in play (destroyed enemies take themselves off): the level is
    // no longer held, unlike a blocker that never had enemies.
    bool m_EmptiedInPlay;
    float m_PlacedX;
};
