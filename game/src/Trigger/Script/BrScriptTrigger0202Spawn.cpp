/*
 * Runs one wave of the roof ride. Firing it shows and places the listed objects; RunStep then
 * watches them until the enemies are down and the rest have passed, and fires the next wave or,
 * failing that, the scene's end script. Objects are kept by id and looked up again at each use, so
 * one that has vanished is skipped instead of holding the wave up. Obstacles on their way in also
 * drive the HUD arrows, a passing sound and the hazard message.
 */
#include "BrScriptTrigger0202Spawn.h"

#include "BrCharacter.h"
#include "BrCollisionZone.h"
#include "BrEnemy.h"
#include "BrHud.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrScriptTrigger0202End.h"
#include "BrScriptTrigger0202Speed.h"
#include "BrWorld.h"
#include "NoxColor.h"
#include "NoxRandom.h"

namespace
{
// Enemies climb on from the left of the screen, somewhere along the roof (the depth is their feet's). One
// that walls stop (all but the scooter) starts just inside the roof's left wall (its inner face at x -630),
// else it never walks on.
constexpr int ENEMY_SPAN_X = 50;
// These are distances to the left, negated when used: a remainder of 0 to 49 puts the enemy
// between x -750 and -799.
constexpr float ENEMY_MIN_X = 750.0f;
constexpr int WALKER_SPAN_X = 20;
// A remainder of 0 to 19 gives x -570 to -589, which is right of the wall face at -630.
constexpr float WALKER_MIN_X = 570.0f;
constexpr int ENEMY_SPAN_Y = 170;
constexpr float ENEMY_MIN_Y = 20.0f;

// Which arrow warns of a sign of that type; null for a type the HUD does not warn of.
BrGameAsset* ArrowFor(BrHud& hud, NoxUnicode const& type)
{
    if (type == "L22_P2_PancarteBas_01" || type == "L22_P2_PancarteBas_02")
        return hud.GetUpArrow();
    if (type == "L22_P2_PancarteHaute_01" || type == "L22_P2_PancarteHaute_02")
        return hud.GetDownArrow();
    if (type == "L22_P2_PillierTransversal")
        return hud.GetJumpArrow();
    return nullptr;
}

// The place that sets the enemy's feet (his ground polygon, at a fixed depth below his place: 112 units on
// the roof's agents) at x and feetY, kept on the walking band: the band would move him there in his first
// frame, a jump of up to a hundred units in view.
NoxVector3D PlaceFeet(BrEnemy& enemy, float x, float feetY)
{
    // The polygon has to match the enemy's present place before its depth below him is measured.
    enemy.RefreshPerspectiveCollisionZone();
    BrCollisionZone* zone = enemy.GetPerspectiveCollisionZone();
    // With feet 112 below his place the depth is -112, so feetY -100 gives a place at y 12.
    // Without a polygon the depth is 0 and feetY is used as the place itself.
    float const depth =
        zone != nullptr && zone->GetPointCount() > 0 ? zone->GetCentroid().GetY() - enemy.GetPosition().GetY() : 0.0f;
    return enemy.KeepInWalkableBand(NoxVector3D(x, feetY - depth, 0.0f));
}

void Show(BrGameAsset* sign, bool shown)
{
    if (sign != nullptr)
        sign->SetRender(shown, true);
}
} // namespace

void BrScriptTrigger0202Spawn::Create(BrScriptTrigger0202SpawnDesc* desc)
{
    BrScriptTrigger::Create(desc);
    SetZoneColour(NoxColor(255, 175, 255, 100));
    // Zero stands for no next wave; ForgetGameAsset goes back to it when that trigger goes away.
    m_NextTrigger = 0;
    m_SpeedTrigger = NoxGameAssetHandle();
}

void BrScriptTrigger0202Spawn::AddGameAsset(int id)
{
    // An id already listed is not added again, so the object is not placed and watched twice.
    if (!IsGameAsset(id))
        m_GameAssets.Add(id);
}

void BrScriptTrigger0202Spawn::RemoveGameAsset(int id)
{
    unsigned int index = 0;
    if (m_GameAssets.Find(id, index))
        m_GameAssets.RemoveIndex(index);
}

void BrScriptTrigger0202Spawn::RemoveAllGameAssets()
{
    m_GameAssets.Clear();
}

bool BrScriptTrigger0202Spawn::IsGameAsset(int id) const
{
    unsigned int index = 0;
    return m_GameAssets.Find(id, index);
}

int BrScriptTrigger0202Spawn::GetGameAsset(unsigned int index) const
{
    return m_GameAssets[index];
}

void BrScriptTrigger0202Spawn::SetGameAsset(unsigned int index, int id)
{
    m_GameAssets.Set(index, id);
}

void BrScriptTrigger0202Spawn::SetSpeedTrigger(BrScriptTrigger0202Speed* trigger)
{
    m_SpeedTrigger = NoxGameAssetHandle(trigger);
}

BrScriptTrigger0202Speed* BrScriptTrigger0202Spawn::GetSpeedTrigger() const
{
    return m_SpeedTrigger.GetAs<BrScriptTrigger0202Speed>();
}

bool BrScriptTrigger0202Spawn::IsHoldingGameAsset(int id) const
{
    return IsGameAsset(id) || BrScriptTrigger::IsHoldingGameAsset(id);
}

void BrScriptTrigger0202Spawn::ForgetGameAsset(BrGameAsset* object)
{
    BrScriptTrigger::ForgetGameAsset(object);
    if (object == nullptr)
        return;
    // SetGameAsset can write an id that is already in the list, so a single removal might leave a
    // copy behind.
    while (IsGameAsset(object->GetID()))
        RemoveGameAsset(object->GetID());
    if (m_NextTrigger == object->GetID())
        m_NextTrigger = 0;
    Forget(m_SpeedTrigger, object);
}

void BrScriptTrigger0202Spawn::OnFirstFiring(BrPlayer*)
{
    BrWorld& world = GetWorld();
    for (unsigned int i = 0; i < m_GameAssets.GetSize(); ++i)
    {
        auto* object = dynamic_cast<BrGameAsset*>(world.FindObject(m_GameAssets[i]));
        if (object == nullptr)
        {
            Log("a wave object is gone; the wave goes on without it");
            continue;
        }
        object->SetRender(true, true);
        object->SetEnabled(true, true);
        object->SetIsVisibleInGame(true);
        object->SetIsEnabledInGame(true);
        if (auto* enemy = dynamic_cast<BrEnemy*>(object))
        {
            int const r1 = NoxRandom::Next();
            int const r2 = NoxRandom::Next();
            // An enemy with collision blocking on is one that walls stop, so he takes the range
            // inside the left wall.
            bool const walker = object->GetCollisionBlock();
            float const x = walker ? static_cast<float>(r2 % WALKER_SPAN_X) + WALKER_MIN_X
                                   : static_cast<float>(r2 % ENEMY_SPAN_X) + ENEMY_MIN_X;
            enemy->SetPosition(PlaceFeet(*enemy, -x, -(static_cast<float>(r1 % ENEMY_SPAN_Y) + ENEMY_MIN_Y)));
            // PlaceFeet measured the polygon at the old place; it has to follow him to the new
            // one.
            enemy->RefreshPerspectiveCollisionZone();
        }
        else
        {
            // The wave keeps its layout around the trigger and rides in with the road.
            object->SetCollisionBlock(false);
            // Only the offset from the trigger is kept: an object 300 to the right of it lands at
            // ENTRY_X + 300. Blocking is off, and contact with an obstacle is found by WatchSign
            // instead.
            object->SetPosition(NoxVector3D(ENTRY_X, ENTRY_Y, 0.0f) +
                                (object->GetPosition() - GetPosition()));
            object->SetHScrollingSpeedCoef(1.0f);
        }
        // Being inside the loop, this leaves the road's speed alone when none of the wave's
        // objects is found.
        if (BrScriptTrigger0202Speed* speed = GetSpeedTrigger())
            speed->Triggered(world.PlayerAt(0));
    }
}

void BrScriptTrigger0202Spawn::RunStep(float)
{
    // Step 0 repeats until the wave is over, step 1 hands over once, and later steps idle.
    switch (GetStep())
    {
    case 0:
        if (WatchWave())
            NextStep();
        break;
    case 1:
        HandOver();
        NextStep();
        break;
    default:
        break;
    }
}

bool BrScriptTrigger0202Spawn::WatchWave()
{
    BrWorld& world = GetWorld();
    // The signs are put out on each call and WatchSign lights them again, so an arrow goes out by
    // itself once no obstacle is left in its warning range.
    if (BrHud* hud = world.Notices())
        for (BrGameAsset* sign :
             {hud->GetDownArrow(), hud->GetUpArrow(), hud->GetJumpArrow(), hud->GetDanger()})
            Show(sign, false);
    // Starting from true means that an empty wave, or one whose objects are all gone, is over at
    // once.
    bool over = true;
    for (unsigned int i = 0; i < m_GameAssets.GetSize(); ++i)
    {
        auto* object = dynamic_cast<BrGameAsset*>(world.FindObject(m_GameAssets[i]));
        if (object == nullptr)
            continue;
        if (auto* enemy = dynamic_cast<BrEnemy*>(object))
        {
            // Enemies are judged by hit points alone, wherever they stand: with two enemies at 0
            // and 30 the wave goes on.
            over = over && enemy->GetCurrentHitPoints() <= 0;
            continue;
        }
        // An object at or left of PASSED_X is done with: it neither holds the wave up nor reaches
        // WatchSign.
        if (object->GetPosition().GetX() <= PASSED_X)
            continue;
        over = false;
        if (auto* sign = dynamic_cast<BrObstacle*>(object))
            WatchSign(sign);
    }
    return over;
}

void BrScriptTrigger0202Spawn::WatchSign(BrObstacle* sign)
{
    BrWorld& world = GetWorld();
    // The sign is remembered once its sound has played, so the sound comes once per sign and not
    // on each call while it is on screen.
    if (!IsAnnounced(sign) && sign->IsOnScreen())
    {
        PlayBrSound(NoxUnicode(PASSING_SOUND));
        m_Announced.Add(NoxGameAssetHandle(sign));
    }
    float const x = sign->GetPosition().GetX();
    // Within reach the sign is tested against the characters and the method ends, so the arrows
    // warn only while x lies between REACH_X and WARN_X.
    if (x <= REACH_X)
    {
        world.ForEach<BrCharacter>([this, &world, sign](BrCharacter* character) {
            NoxVector3D push;
            // A jumpable sign spares a character whose ground offset is above JUMP_CLEARANCE; any
            // other sign hits at whatever height. The message is sent again on each call while the
            // contact lasts.
            if (!character->IsColliding(sign, push) ||
                (sign->GetIsJumpable() && character->GetGroundOffset() > JUMP_CLEARANCE))
                return;
            world.Send(this, character, BrNames::MSG_HAZARD_0202);
        });
        return;
    }
    if (x >= WARN_X)
        return;
    BrHud* hud = world.Notices();
    if (hud == nullptr)
        return;
    // A type without an arrow leaves the danger sign out as well.
    if (BrGameAsset* arrow = ArrowFor(*hud, sign->GetType()))
    {
        Show(arrow, true);
        Show(hud->GetDanger(), true);
    }
}

void BrScriptTrigger0202Spawn::HandOver()
{
    BrWorld& world = GetWorld();
    BrPlayer* first = world.PlayerAt(0);
    // RunStep moves on whatever happens here, so the handover is tried only once.
    if (first == nullptr)
    {
        Log("no first player to hand the ride over with");
        return;
    }
    // An id that finds nothing, or finds something other than a spawn trigger, gives null and
    // falls through to the end script.
    if (auto* next = dynamic_cast<BrScriptTrigger0202Spawn*>(world.FindObject(m_NextTrigger)))
    {
        next->Triggered(first);
        return;
    }
    if (auto* end = world.FindFirst<BrScriptTrigger0202End>())
    {
        end->Triggered(first);
        return;
    }
    Log("neither a next wave nor the scene's end script; the ride stays on the road");
}

bool BrScriptTrigger0202Spawn::IsAnnounced(BrObstacle const* sign) const
{
    for (unsigned int i = 0; i < m_Announced.GetSize(); ++i)
        if (m_Announced[i].Get() == sign)
            return true;
    return false;
}
