#pragma once

#include "../GameAsset/Character/BrCharacterStateTestWorld.h"
#include "BrEnemyDesc.h"
#include "BrRiotCop.h"
#include "BrZEV.h"
#include "NoxMessageManager.h"
#include "NoxRandom.h"
#include "NoxTStateMachine.h"

#include <string>

// The state test world with a riot cop and a ZEV of 100 hit points, toughness 0, and their animations:
// the riot cop's blow lasts 4 frames, the ZEV's combo 8, his power hit 9, the slide's start 5 and the call
// 4, each frame 0.05 s. Heroes of type "Brute" (a combo of four) or "Pair" (two) stand for the players.
class BrCopZEVTestWorld : public BrStateTestWorld
{
public:
    // An enemy class that notes its sounds and keeps the messages it handles going to its class.
    template <class T> class Enemy : public T
    {
    public:
        bool PlayBrSound(NoxUnicode const& name) override
        {
            sounds.push_back(name.ToUTF8());
            return true;
        }
        bool StopBrSound(NoxUnicode const& name) override
        {
            stopped.push_back(name.ToUTF8());
            return true;
        }
        std::vector<std::string> sounds;
        std::vector<std::string> stopped;
    };

    static std::string RosterCharacters()
    {
        std::string cop = Entry("RiotCop", 1, 2, 1);
        std::string zev = Entry("ZEV", 1, 3, 2);
        for (std::string* entry : {&cop, &zev})
            entry->replace(entry->find("<HitPoints>10"), 13, "<HitPoints>100");
        std::string text = DefaultCharacters();
        return text.insert(text.rfind("</Characters>"), cop + zev);
    }

    BrCopZEVTestWorld() : BrStateTestWorld(RosterCharacters())
    {
        using namespace BrStateTiming;
        MakeAnimation("RiotCop_TransBloque", 2, FRAME, false);
        MakeAnimation("RiotCop_DuringBloque", 1, FRAME, true);
        MakeAnimation("RiotCop_DuringBloqueHit", 3, FRAME, false);
        MakeAnimation("ZEV_Coup1", 8, FRAME, false);
        MakeAnimation("ZEV_Coup3", 9, FRAME, false);
        MakeAnimation("ZEV_StartCoup2", 5, FRAME, false);
        MakeAnimation("ZEV_DuringCoup2", 2, FRAME, true);
        MakeAnimation("ZEV_Renfort", 4, FRAME, false);
        for (char const* type : {"RiotCop", "ZEV"})
            MakeAnimation(std::string(type) + "_TaserCoup1", 5, FRAME, false);
        // The shared moves after the own ones, which keep their lengths.
        MakeCharacterAnimations("RiotCop");
        MakeCharacterAnimations("ZEV");
    }

    // Parked: its AI is off and idle, so the test's own AI requests are taken.
    template <class T> Enemy<T>* AddEnemy(char const* type, NoxVector3D const& position, int aiMode = 0,
                                          bool parked = true, float headingX = -1.0f)
    {
        BrEnemyDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        desc.m_Position = position;
        desc.m_Scale = NoxVector3D(1.0f, 1.0f, 1.0f);
        desc.m_MaxSpeed = 300.0f;
        desc.m_MinSpeed = 10.0f;
        desc.m_iAIMode = aiMode;
        auto* enemy = app.GetGameAssetManager()->CreateGameAsset<Enemy<T>, BrEnemyDesc>(&desc);
        app.AddWorldChild(enemy);
        enemy->SetDirection(NoxVector3D(headingX, 0.0f, 0.0f));
        enemy->GetStateMachine()->Update(0.0f);
        if (parked)
        {
            enemy->SetIsAIActive(false);
            enemy->GetAIStateMachine()->Update(0.0f);
        }
        return enemy;
    }

    BrStateHero* AddPlayer(unsigned int index, NoxVector3D const& position, float headingX = -1.0f,
                           char const* type = "Brute")
    {
        BrStateHero* hero = AddHero(type, index, position, headingX);
        app.RegisterPlayer(hero);
        hero->SetCurrentHitPoints(100);
        return hero;
    }

    // The message from the sender, handled by the receiver in the next frame of dt.
    void Send(NoxGameAsset* sender, NoxGameAsset* receiver, char const* name, float dt = 1.0f / 60.0f)
    {
        app.GetMessageManager()->SendMessage(sender, receiver, NoxUnicode(name), nullptr, 0);
        app.GetMessageManager()->Update(0.0f);
        Step(dt);
    }

    template <class S> static S* AIOf(BrEnemy* enemy)
    {
        return dynamic_cast<S*>(enemy->GetAIStateMachine()->GetCurrentState());
    }
    template <class S> static S* PendingAIOf(BrEnemy* enemy)
    {
        return dynamic_cast<S*>(enemy->GetAIStateMachine()->GetPendingState());
    }

};

template <class T> using BrCopZEVEnemy = BrCopZEVTestWorld::Enemy<T>;
