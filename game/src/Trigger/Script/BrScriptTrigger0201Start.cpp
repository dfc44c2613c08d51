/*
 * Plays the scene in the van: the heroes start knocked out, get up, trade lines with two agents
 * and then fight them. Each call of RunStep runs the steps, the shake and the scenery's recycling
 * in that order, so the street keeps passing while a step waits. OnFirstFiring marks the recorded
 * scenery as script puppets, and Shake later uses that mark, together with depth, to tell what
 * passes by from what rides along.
 */
#include "BrScriptTrigger0201Start.h"

#include "BrAgent.h"
#include "BrGameAssetDesc.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrLevelIntro.h"
#include "BrLevelNames.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"

namespace
{
constexpr unsigned int VAN_LEVEL_NUMBER = 2;
constexpr float BAR_DEPTH = -2.0f;
NoxVector3D const BAR_POSITIONS[2] = {NoxVector3D(-1280.0f, 400.0f, 0.0f),
                                      NoxVector3D(-1280.0f, -400.0f, 0.0f)};
NoxVector3D const BAR_SCALE(5000.0f, 400.0f, 1.0f);

// The type is the prefix of the animation's name, so one suffix serves both heroes.
NoxUnicode HeroAnimation(BrPlayer const* hero, char const* suffix)
{
    return NoxUnicode((hero->GetType().ToUTF8() + suffix).c_str());
}
} // namespace

BrAgent* BrScriptTrigger0201Start::GetAgent(unsigned int index) const
{
    return index < 2 ? m_Agents[index].GetAs<BrAgent>() : nullptr;
}

// Empties the scenery and the agent slots before filling them, so a repeated set-up keeps nothing
// from the one before.
void BrScriptTrigger0201Start::OnFirstFiring(BrPlayer*)
{
    m_Scenery.Clear();
    m_Agents[0] = m_Agents[1] = NoxGameAssetHandle();
    BrWorld const& world = GetWorld();
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
    {
        if (auto* agent = dynamic_cast<BrAgent*>(world.ObjectAt(i)))
        {
            // The first agent that is enabled and rendered takes slot 0 and a later one slot 1;
            // hidden or disabled agents are passed over.
            if (agent->GetEnabled() && agent->GetRender())
                m_Agents[m_Agents[0].IsSet() ? 1 : 0] = NoxGameAssetHandle(agent);
        }
        else if (auto* object = dynamic_cast<BrGameAsset*>(world.ObjectAt(i)))
            if (object->GetDepth() < BrVanScenery::SCENERY_DEPTH && m_Scenery.Record(object))
                object->SetIsScriptPuppet(true);
    }
    // Slot 0 is filled first, so testing slot 1 is enough to know that both are there.
    if (!m_Agents[1].IsSet())
        Log("the scene holds fewer than two agents; their lines are skipped");
    CreateBars();
    for (unsigned int i = 0; i < 2; ++i)
        if (BrAgent* agent = GetAgent(i))
        {
            agent->SetIsAIActive(false);
            agent->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
        }
    for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
        if (hero != nullptr)
        {
            hero->SetInvincible(0.0f, false);
            hero->SetIsScriptPuppet(true);
            hero->SetEnableControls(false);
            // Frozen on its first frame, the knock-out animation holds the heroes in one pose
            // through the hold, the fade and the title, until STEP_GET_UP.
            hero->PlaySpriteAnimation(HeroAnimation(hero, BrNames::ANIM_KO), false, false);
            hero->FreezeAnimOnFrame(0);
        }
    m_Timer = HOLD;
}

void BrScriptTrigger0201Start::CreateBars()
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (manager == nullptr)
        return;
    for (unsigned int i = 0; i < 2; ++i)
    {
        // A bar that still exists is kept, so a repeated set-up doesn't stack a second one on it.
        if (m_Bars[i].Get() != nullptr)
            continue;
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = "BlacknessScreen";
        desc.m_StartAnimation = BrNames::Hud::ANIM_BLACK_SQUARE;
        desc.m_Position = BAR_POSITIONS[i];
        desc.m_Scale = BAR_SCALE;
        desc.m_Depth = BAR_DEPTH;
        desc.m_HScrollingSpeedCoef = 1.0f;
        BrGameAsset* bar = manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc, true);
        GetWorld().AddObject(bar);
        m_Bars[i] = NoxGameAssetHandle(bar);
    }
}

// Picks the wording for one hero or for two, by whether there is a passive player.
char const* BrScriptTrigger0201Start::Line(char const* one, char const* two) const
{
    return GetPassivePlayer() != nullptr ? two : one;
}

// The steps have their own method because their early returns must not skip the shake and the
// recycling.
void BrScriptTrigger0201Start::RunStep(float dt)
{
    RunSteps(dt);
    Shake(dt);
    m_Scenery.Recycle();
}

void BrScriptTrigger0201Start::RunSteps(float dt)
{
    switch (GetStep())
    {
    case STEP_HOLD:
        if (!WaitCountdown(m_Timer, dt))
            return;
        break;
    case STEP_FADE_IN:
        PlayMusic("Niveau2_SousScene1.wav");
        FadeIn();
        break;
    case STEP_TITLE:
    {
        if (!WaitFade())
            return;
        bool const timeAttack = IsTimeAttack();
        m_Title.CreateGameAssets(
            GetGameAssetManager(), BrHudLevelTitle::TITLE_BOX,
            GetLoc(BrLevelIntro::TITLE_MAXIMUM, BrLevelIntro::TITLE_KEY, VAN_LEVEL_NUMBER),
            GetLoc(timeAttack ? "LOC02005" : BrLevelNames::NameKey(VAN_LEVEL_NUMBER)), "", nullptr);
        m_Timer = timeAttack ? TIME_ATTACK_TITLE : TITLE;
        break;
    }
    case STEP_GET_UP:
        if (!WaitCountdown(m_Timer, dt))
            return;
        // Removed before the modes part, so the title goes away in time attack too.
        m_Title.DeleteGameAssets();
        if (IsTimeAttack())
        {
            StartTimeAttack();
            // Skips the getting up and the lines, but STEP_FIGHT still runs in full, so controls
            // and agents are released in one place for both modes.
            GoToStep(STEP_FIGHT);
            return;
        }
        if (BrHud* hud = GetWorld().Notices())
            if (BrHudDialog* dialog = hud->GetHudDialog())
                dialog->Clear();
        for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
            if (hero != nullptr)
                hero->PlaySpriteAnimation(HeroAnimation(hero, BrNames::ANIM_GET_UP), HeroAnimation(hero, BrNames::ANIM_IDLE_UNARMED),
                                          false, false);
        SetDialogFromLoc(1, GetAgent(0), Line("LOC01036", "LOC01044"));
        break;
    case STEP_LINE_2:
        if (!WaitTyping())
            return;
        for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
            if (hero != nullptr)
                hero->SetDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
        SetDialogFromLoc(2, GetAgent(1), Line("LOC01037", "LOC01045"));
        break;
    case STEP_LINE_3:
        if (!WaitTyping())
            return;
        // Both agents say the same line together, and it has no variant for two heroes, hence no
        // call to Line.
        SetDialogFromLoc(1, GetAgent(0), "LOC01038");
        SetDialogFromLoc(2, GetAgent(1), "LOC01038");
        break;
    case STEP_LINE_4:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(1, GetActivePlayer(), Line("LOC01039", "LOC01047"));
        break;
    case STEP_LINE_5:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(2, GetAgent(0), Line("LOC01040", "LOC01048"));
        break;
    case STEP_LINE_6:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(1, GetActivePlayer(), Line("LOC01041", "LOC01049"));
        break;
    case STEP_LINE_7:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(2, GetAgent(1), Line("LOC01042", "LOC01050"));
        break;
    case STEP_LINE_8:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(1, GetActivePlayer(), Line("LOC01043", "LOC01051"));
        break;
    case STEP_FIGHT:
    {
        if (!WaitTyping())
            return;
        BrWorld const& world = GetWorld();
        for (unsigned int i = 0; i < world.CountPlayers(); ++i)
            if (BrPlayer* player = world.PlayerAt(i))
            {
                // Ends the puppet state set in OnFirstFiring; without this the players would stay
                // under the script during the fight.
                player->SetIsScriptPuppet(false);
                player->SetEnableControls(true);
            }
        for (unsigned int i = 0; i < 2; ++i)
            if (BrAgent* agent = GetAgent(i))
                agent->SetIsAIActive(true);
        PlayBrSound(NoxUnicode("Gen_Fight.wav"));
        break;
    }
    default:
        return;
    }
    NextStep();
}

void BrScriptTrigger0201Start::Shake(float dt)
{
    float const offset = m_Scenery.NextShake(dt);
    BrWorld& world = GetWorld();
    // The van is moved first; if there is none, nothing else is shaken or scrolled.
    if (BrVanScenery::MoveVan(world, VAN_REAR, offset, VAN_MIN_Y, VAN_MAX_Y) == nullptr)
        return;
    // Puppets behind the van pass by; everything in it, heroes and agents too, shakes with it.
    world.ForEach<BrGameAsset>([dt, offset](BrGameAsset* object) {
        // MoveVan has already handled the van's rear, and a second offset here would shift it
        // twice.
        if (object->GetType() == VAN_REAR)
            return;
        NoxVector3D position = object->GetPosition();
        // The heroes are puppets too until STEP_FIGHT, so the flag alone isn't enough: at depth 0
        // they stay with the van. With an offset of 3 a hero at y -100 moves to -97, while a
        // puppet at another depth keeps its y and only its x changes.
        if (object->GetIsScriptPuppet() && object->GetDepth() != 0.0f)
            position.SetX(position.GetX() - BrGameAsset::ScrollStep(SCENERY_SPEED * dt));
        else
            position.SetY(position.GetY() + offset);
        object->SetPosition(position);
    });
}
