#pragma once

#include "../../World/BrFakeWorld.h"
#include "BrBurningMoney.h"
#include "BrBurningMoneyDesc.h"
#include "BrDavaze.h"
#include "BrDavazeDesc.h"
#include "BrFinancialBlackHole.h"
#include "BrFinancialBlackHoleDesc.h"
#include "NoxRandom.h"

#include <string>

using Davaze = BrFakeEnemy<BrDavaze>;

// Davaze of 100 hit points (toughness 0; punch 9 within 150, drains 2 and 4 a second, burn 5) and the
// heroes "Razad" and "Dozi" of 100 hit points, every character on a 60 x 20 polygon centred 150 below
// its position, with the animations of Davaze's states: frames of 0.05 s; the summoning lasts 6, the
// conjuring 10, the throw 28, the wound 8; the hazards open in 4. The random source starts from seed 7.
class BrDavazeTestWorld : public BrStateTestWorld
{
public:
    static constexpr float FRAME = BrStateTiming::FRAME;
    static constexpr float STEP = 0.1f; // the longest frame the game runs
    static constexpr float FRAME60 = 1.0f / 60.0f;
    static constexpr float FEET = -150.0f; // ground centre below the position

    BrDavazeTestWorld() : BrStateTestWorld(Characters())
    {
        MakeAnimation("Davaze_PoingInvoc", 6, FRAME, false);
        MakeAnimation("Davaze_PoingMarche", 4, 0.1f, true);
        MakeAnimation("Davaze_Coup2", 10, FRAME, false);
        MakeAnimation("Davaze_Coup3", 28, FRAME, false);
        MakeAnimation("Davaze_FlamedBlessure", 8, FRAME, false);
        MakeAnimation("Davaze_StartVortex", 4, FRAME, false);
        MakeAnimation("Davaze_DuringVortex", 4, 0.1f, true);
        MakeAnimation("Davaze_StartBurningMoney", 4, FRAME, false);
        MakeAnimation("Davaze_DuringBurningMoney", 4, 0.1f, true);
        for (char const* type : {"Davaze", "Razad", "Dozi"})
            MakeCharacterAnimations(type);
        NoxRandom::Seed(7);
    }

    // Davaze made by his own Create as a scene makes him, placed in the world, his AI and character idle.
    Davaze* AddDavaze(NoxVector3D const& position = NoxVector3D(0.0f, 0.0f, 0.0f))
    {
        BrDavazeDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = "Davaze";
        desc.m_Position = position;
        desc.m_Scale = NoxVector3D(1.0f, 1.0f, 1.0f); // polygons at their own size
        desc.m_MaxSpeed = 300.0f;
        desc.m_MinSpeed = 10.0f;
        auto* davaze = app.GetGameAssetManager()->CreateGameAsset<Davaze, BrDavazeDesc>(&desc);
        app.AddWorldChild(davaze);
        davaze->SetDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
        davaze->GetStateMachine()->Update(0.0f);
        return davaze;
    }

    // A hero who counts as the game's next player, in play (his controls on).
    BrStateHero* AddPlayer(NoxVector3D const& position, char const* type = "Razad")
    {
        BrStateHero* hero = AddHero(type, players, position);
        hero->SetEnableControls(true);
        app.RegisterPlayer(hero);
        ++players;
        return hero;
    }

    // A hazard made as Davaze makes one, placed in the world and already active.
    BrFinancialBlackHole* AddBlackHole(NoxVector3D const& position, float radius, float pull, float drain,
                                       float life = 100.0f)
    {
        BrFinancialBlackHoleDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = "FinancialBlackHole";
        desc.m_Position = position;
        desc.m_Scale = NoxVector3D(1.0f, 1.0f, 1.0f);
        auto* hole =
            app.GetGameAssetManager()->CreateGameAsset<BrFinancialBlackHole, BrFinancialBlackHoleDesc>(&desc);
        app.AddWorldChild(hole);
        hole->Spawn(life, radius, pull, drain);
        hole->Activate();
        return hole;
    }
    BrBurningMoney* AddMoney(NoxVector3D const& position, float drain, float life = 100.0f)
    {
        BrBurningMoneyDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = "BurningMoney";
        desc.m_Position = position;
        desc.m_Scale = NoxVector3D(1.0f, 1.0f, 1.0f);
        auto* money = app.GetGameAssetManager()->CreateGameAsset<BrBurningMoney, BrBurningMoneyDesc>(&desc);
        app.AddWorldChild(money);
        money->Spawn(life, drain);
        money->Activate();
        return money;
    }

    // The message from the sender, handled by the receiver in the next frame of dt.
    void Send(NoxGameAsset* sender, NoxGameAsset* receiver, char const* name, float dt = 1.0f / 60.0f)
    {
        Queue(sender, receiver, name);
        Step(dt);
    }
    // The message waits at the receiver for its next update.
    void Queue(NoxGameAsset* sender, NoxGameAsset* receiver, char const* name)
    {
        app.GetMessageManager()->SendMessage(sender, receiver, NoxUnicode(name), nullptr, 0);
        app.GetMessageManager()->Update(0.0f);
    }

    // The world's objects of class T.
    template <class T> int Count() const
    {
        int n = 0;
        for (unsigned int i = 0; i < app.GetWorldRoot()->GetChildCount(); ++i)
            n += dynamic_cast<T*>(app.GetWorldRoot()->GetChild(i)) != nullptr ? 1 : 0;
        return n;
    }

    unsigned int players = 0;

private:
    static std::string Ground()
    {
        return "<StandingCollisionZone><XPos>-30</XPos><YPos>-160</YPos><XPos>30</XPos><YPos>-160</YPos>"
               "<XPos>30</XPos><YPos>-140</YPos><XPos>-30</XPos><YPos>-140</YPos></StandingCollisionZone>"
               "<LyingCollisionZone><XPos>-60</XPos><YPos>-160</YPos><XPos>60</XPos><YPos>-160</YPos>"
               "<XPos>60</XPos><YPos>-140</YPos><XPos>-60</XPos><YPos>-140</YPos></LyingCollisionZone>";
    }
    static std::string Hero(char const* name)
    {
        return std::string("<Character><Name>") + name +
               "</Name><Lives>3</Lives><HitPoints>100</HitPoints><Speed>1</Speed>" + Hits(4, 2) +
               "<HitJumpPower>5</HitJumpPower><HitBackPower>5</HitBackPower>"
               "<HitSpecialSoftPower>5</HitSpecialSoftPower><HitSpecialHardPower>5</HitSpecialHardPower>"
               "<HitSpecialCollabPower>5</HitSpecialCollabPower>" +
               Ground() + "</Character>";
    }
    static std::string Characters()
    {
        return "<Characters><Character><Name>Davaze</Name><Lives>1</Lives><HitPoints>100</HitPoints>"
               "<Speed>1</Speed><Toughness>0</Toughness>"
               "<Hit1Power>9</Hit1Power><Hit1Range>150</Hit1Range><Hit1Frame>1</Hit1Frame>"
               "<Hit2Power>2</Hit2Power><Hit3Power>4</Hit3Power><Hit4Power>5</Hit4Power>" +
               Ground() + "</Character>" + Hero("Razad") + Hero("Dozi") + "</Characters>";
    }
};
