/*
 * Holds the level's scrolling in one direction until a list of enemies is down. CheckBlock asks
 * the world to hold while the blocker is on screen; Update separately counts the listed enemies
 * that are gone or out of hit points. When all are down, Release shows the HUD's go sign and turns
 * the blocked direction round, so the same CheckBlock then holds the opposite way.
 */
#include "BrScrollBlocker.h"

#include "BrEditor.h"
#include "BrHud.h"
#include "BrNames.h"
#include "BrScrollBlockerDesc.h"
#include "BrWorld.h"
#include "NoxColor.h"
#include "NoxGameAssetManager.h"

namespace
{
constexpr float kEditorSize = 50.0f; // scale of the editor's green square
} // namespace

BrScrollBlocker::BrScrollBlocker() : m_AllEnemiesDown(false), m_EmptiedInPlay(false), m_PlacedX(0.0f)
{
    AddKinds(KIND);
}

BrScrollBlocker::~BrScrollBlocker() = default;

void BrScrollBlocker::Create(BrScrollBlockerDesc* desc)
{
    BrGameAsset::Create(desc);
    m_PlacedX = GetPosition().GetX();
    SetShelfMeshMaterial(NoxColor(0, 255, 0, 100));
    SetScale(NoxVector3D(kEditorSize, kEditorSize, kEditorSize));
    // The plain type is stored as the right one. Any type other than right takes the else branch
    // and blocks +x.
    if (GetType() == BrNames::TYPE_SCROLL_BLOCKER)
        SetType(BrNames::TYPE_RIGHT_SCROLL_BLOCKER);
    if (GetType() == BrNames::TYPE_RIGHT_SCROLL_BLOCKER)
        m_BlockedDirection = NoxVector3D(-1.0f, 0.0f, 0.0f);
    else
        m_BlockedDirection = NoxVector3D(1.0f, 0.0f, 0.0f);
    SetIsEnabledInGame(true);
    SetIsVisibleInGame(false);
    m_AllEnemiesDown = false;
}

void BrScrollBlocker::CheckBlock()
{
    BrWorld& world = GetWorld();
    if (!IsOnScreen() || world.IsEditing())
        return;
    if (world.IsScrollingTowards(m_BlockedDirection))
        world.HoldScrollingAt(this);
}

void BrScrollBlocker::Update(float dt)
{
    BrGameAsset::Update(dt);
    if (m_AllEnemiesDown)
        return;
    // Enemies deleted in play no longer hold the level; links edited in the level editor are left alone.
    bool const playing = IsPlaying();
    unsigned int const count = m_Enemies.GetSize();
    if (count == 0)
    {
        // An empty list releases the level only if it was emptied in play; a blocker that never
        // had enemies keeps holding.
        if (m_EmptiedInPlay)
            Release();
        return;
    }
    NoxGameAssetManager* manager = GetGameAssetManager();
    unsigned int down = 0;
    for (unsigned int i = 0; i < count; ++i)
    {
        NoxGameAsset* object = manager != nullptr ? manager->GetGameAssetByID(m_Enemies[i]) : nullptr;
        auto* enemy = dynamic_cast<BrGameAsset*>(object);
        bool const gone = object == nullptr || object->GetToDelete();
        // With three links, one deleted and two out of hit points make 3 of 3 and release the
        // level in play. While editing, the deleted one does not count, which leaves 2.
        if ((gone && playing) || (enemy != nullptr && !gone && enemy->IsOutOfHitPoints()))
            ++down;
    }
    if (down == count)
        Release();
}

void BrScrollBlocker::Release()
{
    // Makes Update return early from now on, so it does not turn the direction round a second
    // time.
    m_AllEnemiesDown = true;
    if (BrHud* hud = GetWorld().Notices())
    {
        // The direction must be read here, before it is reversed below.
        BrHudGo* go = m_BlockedDirection.GetX() == -1.0f ? hud->GetRightGo() : hud->GetLeftGo();
        if (go != nullptr)
            go->ShowOnRelease();
    }
    m_BlockedDirection = NoxVector3D(0.0f, 0.0f, 0.0f) - m_BlockedDirection;
}

void BrScrollBlocker::AddEnemy(int id)
{
    m_Enemies.Add(id);
}

void BrScrollBlocker::RemoveEnemy(int id)
{
    unsigned int index = 0;
    if (!m_Enemies.Find(id, index))
        return;
    m_Enemies.RemoveIndex(index);
    if (m_Enemies.GetSize() == 0)
        m_EmptiedInPlay = IsPlaying();
}

void BrScrollBlocker::RemoveAllEnemies()
{
    // Clearing a list that is already empty leaves m_EmptiedInPlay as it was.
    bool const hadEnemies = m_Enemies.GetSize() != 0;
    m_Enemies.Clear();
    if (hadEnemies)
        m_EmptiedInPlay = IsPlaying();
}

bool BrScrollBlocker::IsPlaying() const
{
    return !GetWorld().IsEditing();
}

bool BrScrollBlocker::IsEnemy(int id) const
{
    unsigned int index = 0;
    return m_Enemies.Find(id, index);
}

int BrScrollBlocker::GetEnemy(unsigned int index) const
{
    return m_Enemies[index];
}

void BrScrollBlocker::SetEnemy(unsigned int index, int id)
{
    m_Enemies.Set(index, id);
}
