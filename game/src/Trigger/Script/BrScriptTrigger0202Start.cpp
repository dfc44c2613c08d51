/*
 * Opens the roof scene: sets the road moving, holds, fades in with music, then fires the leftmost
 * spawn trigger and gives the heroes their controls. RunStep keeps the step ladder in RunSteps, so
 * a wait that returns early there does not stop the shaking of the van or the recycling of the
 * scenery.
 */
#include "BrScriptTrigger0202Start.h"

#include "BrCharacter.h"
#include "BrFxGenerator.h"
#include "BrInvisibleObstacle.h"
#include "BrPlayer.h"
#include "BrWorld.h"

namespace
{
char const* const ROOF_MUSIC[] = {"Niveau2_SousScene2Intro.wav", "Niveau2_SousScene2.wav"};
}

void BrScriptTrigger0202Start::OnFirstFiring(BrPlayer*)
{
    BrWorld& world = GetWorld();
    world.StartAutoScroll(ROAD_SPEED, NoxVector3D(-1.0f, 0.0f, 0.0f));
    m_Scenery.Clear();
    world.ForEach<BrGameAsset>([this](BrGameAsset* object) {
        // Players are left out whatever their depth, so that they are not recycled along with the
        // scenery.
        if (dynamic_cast<BrPlayer*>(object) == nullptr && object->GetDepth() < BrVanScenery::SCENERY_DEPTH)
            m_Scenery.Record(object);
    });
    m_Timer = HOLD;
    // A coefficient of zero keeps the heroes from being carried off with the road.
    for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
        if (hero != nullptr)
            hero->SetHScrollingSpeedCoef(0.0f);
    if (BrFxGenerator* effects = world.Effects())
        effects->SetFxHScroll(0.0f);
    for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
        if (hero != nullptr)
            hero->SetRender(true, true);
}

BrTrigger* BrScriptTrigger0202Start::FindFirstSpawn() const
{
    BrTrigger* first = nullptr;
    BrWorld const& world = GetWorld();
    world.ForEach<BrTrigger>([&first](BrTrigger* spawn) {
        // The smallest x wins: of spawns at 900 and 400 the one at 400 is fired first. On a tie
        // the one met first stays.
        if (spawn->GetType() == SPAWN && (first == nullptr || spawn->GetPosition().GetX() < first->GetPosition().GetX()))
            first = spawn;
    });
    return first;
}

void BrScriptTrigger0202Start::RunStep(float dt)
{
    RunSteps(dt);
    Shake(dt);
    m_Scenery.Recycle();
}

void BrScriptTrigger0202Start::RunSteps(float dt)
{
    switch (GetStep())
    {
    case STEP_HOLD:
        if (!WaitCountdown(m_Timer, dt))
            return;
        break;
    case STEP_FADE_IN:
        QueueSounds(ROOF_MUSIC, 2);
        PlayBrSound(NoxUnicode("Gen_FourgonExterieur.wav"));
        FadeIn();
        break;
    case STEP_FIRST_WAVE:
    {
        // The wave and the controls wait for the end of the fade; the controls come on even if no
        // spawn trigger is found.
        if (!WaitFade())
            return;
        BrPlayer* active = GetActivePlayer();
        if (BrTrigger* spawn = FindFirstSpawn())
            spawn->Triggered(active);
        else
            Log("the scene holds no spawn trigger; the road brings no wave");
        for (BrPlayer* hero : {active, GetPassivePlayer()})
            if (hero != nullptr)
                hero->SetEnableControls(true);
        break;
    }
    default:
        return;
    }
    NextStep();
}

void BrScriptTrigger0202Start::Shake(float dt)
{
    float const offset = m_Scenery.NextShake(dt);
    BrWorld& world = GetWorld();
    // Without a roof nothing else is shaken either.
    if (BrVanScenery::MoveVan(world, ROOF, offset, ROOF_MIN_Y, ROOF_MAX_Y) == nullptr)
        return;
    // Who stands on the roof, and the walls that bound it, shake with it.
    world.ForEach<BrGameAsset>([offset](BrGameAsset* object) {
        // MoveVan has already dealt with the roof, so it is passed over here or it would get the
        // offset twice.
        if (object->GetType() == ROOF ||
            (dynamic_cast<BrCharacter*>(object) == nullptr && dynamic_cast<BrInvisibleObstacle*>(object) == nullptr))
            return;
        NoxVector3D position = object->GetPosition();
        position.SetY(position.GetY() + offset);
        object->SetPosition(position);
    });
}
