#pragma once

#include "BrBossScript.h"
#include "BrEnemy.h"
#include "BrScriptScene.h"
#include "NoxSteeringBehaviors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The boss kept at a place short of where the script waits for him, as a view held still or a wall keeps
// him (put back there each frame with that velocity, moved on by `gain` a frame if asked), until `done`: the
// frames it took, -1 if it did not come within `frames`.
struct BrBossKept
{
    NoxVector3D place;
    NoxVector3D gain;
    NoxVector3D velocity;
};
template <class Script>
int KeepBossShort(BrDialogLineRecorder& lines, Script* script, BrCharacter* boss, BrBossKept const& kept,
                  std::function<bool()> const& done, int frames)
{
    NoxVector3D at = kept.place;
    for (int i = 1; i <= frames; ++i)
    {
        boss->SetPosition(at);
        boss->SetVelocity(kept.velocity);
        lines.Frame(script);
        if (done())
            return i;
        at = at + kept.gain;
    }
    return -1;
}

// The frames of the stall after which a boss kept short of his place in view is taken as there.
inline int BossStallFrames()
{
    return static_cast<int>(BrBossScript::PLACE_STALL / BrScriptTestGame::STEP);
}
// A boss kept short of a place: how, and the frames until the script goes on (-1: it does not within four
// stalls).
struct BrBossKeptRow
{
    char const* name;
    BrBossKept kept;
    int frames;
};
// The boss kept as the row says until `done`, checked against the row's frames.
template <class Script>
void ExpectBossKeptShort(BrDialogLineRecorder& lines, Script* script, BrCharacter* boss,
                         BrBossKeptRow const& row, BrScriptTestGame const& game,
                         std::function<bool()> const& done)
{
    int const took = KeepBossShort(lines, script, boss, row.kept, done, 4 * BossStallFrames());
    if (row.frames < 0)
        EXPECT_EQ(took, -1) << row.name << "\n" << game.Timeline();
    else
        EXPECT_NEAR(took, row.frames, 1) << row.name << "\n" << game.Timeline();
}

// A boss scene under test: a scripted scene whose heroes have their controls. The scene adds its boss,
// then fires the script by the first hero.
template <class Script, class ScriptDesc> class BrBossFight : public BrScriptScene
{
public:
    // The characters file is written only when given.
    BrBossFight(BrGameMode mode, std::vector<char const*> const& types, std::string const& entries,
                std::string const& characters = "")
        : BrScriptScene(mode, types, entries, characters)
    {
    }

    template <class Boss, class BossDesc> Boss* AddBoss(char const* type, NoxVector3D const& position)
    {
        BossDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        desc.m_Position = position;
        Boss* boss = game.app.GetGameAssetManager()->template CreateGameAsset<Boss, BossDesc>(&desc);
        game.app.AddWorldChild(boss);
        return boss;
    }
    void Fire()
    {
        script = game.template AddScript<Script, ScriptDesc>();
        script->Triggered(heroes[0]);
    }

    // The boss beaten now, before his fight began, ends it: a line showing is cleared, through the defeat's
    // pause no line of his comes, the heroes have their controls and his AI stays off, no script walks him;
    // the brawling sign comes once the pause is over, and the scene hands over.
    void ExpectBeatenBossEndsHisFight(BrEnemy* boss, std::string const& moment)
    {
        boss->SetCurrentHitPoints(0);
        size_t const spoken = Lines().size();
        int const beaten = game.app.frame;
        int const pause = static_cast<int>(BrBossScript::DEFEAT_PAUSE / BrScriptTestGame::STEP);
        for (int i = 0; i < 2; ++i)
            lines.Frame(script);
        // A line showing at the defeat goes with it.
        EXPECT_FALSE(game.app.GetHud()->GetHudDialog()->HasLines()) << moment;
        EXPECT_TRUE(heroes[0]->GetEnableControls()) << moment;
        EXPECT_FALSE(boss->GetIsScriptPuppet()) << moment;
        EXPECT_EQ(boss->GetSteeringBehaviors()->GetSteeringBehaviorCount(), 0u) << moment;
        int const sign = lines.RunUntil(script, "sound Jingle_Final_Brawling.wav", pause + 4);
        EXPECT_GE(sign, beaten + pause) << moment << "\n" << game.Timeline();
        EXPECT_LE(sign, beaten + pause + 4) << moment << "\n" << game.Timeline();
        EXPECT_EQ(Lines().size(), spoken) << moment << "\n" << game.Timeline();
        EXPECT_FALSE(boss->GetIsAIActive()) << moment;
        EXPECT_GE(lines.RunUntil(script, "next scene", 2000), 0) << moment << "\n" << game.Timeline();
    }

    BrScriptRecorder<Script>* script = nullptr;
};
