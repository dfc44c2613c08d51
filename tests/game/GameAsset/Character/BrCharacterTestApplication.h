#pragma once

#include "../../Application/BrTestApplication.h"
#include "BrCharacter.h"
#include "BrCharacterDesc.h"
#include "BrCharacterState.h"
#include "BrPlayer.h"
#include "BrPlayerDesc.h"
#include "NoxFont.h"
#include "NoxFontDesc.h"
#include "NoxMessage.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteManager.h"
#include "NoxTextureManager.h"
#include "TestTGA.h"

#include <set>
#include <string>
#include <vector>

// Characters.xml of the character tests. "Brawler" stands on a 40 x 20 polygon around its origin and lies
// on a wider one; "Upright" has no lying polygon; "Quick" is a speed level 3 character with stamina.
inline char const* BrCharacterTestData()
{
    return "<Characters>\n"
           "<Character><Name>Brawler</Name><Lives>3</Lives><HitPoints>40</HitPoints><Speed>1</Speed>"
           "<Toughness>2</Toughness><Stamina>5</Stamina><StaminaRegen>60</StaminaRegen><TaserTime>2.5</"
           "TaserTime>"
           "<Hit1Power>7</Hit1Power><Hit2Power>8</Hit2Power><HitBackPower>9</HitBackPower>"
           "<HitBackRange>150</HitBackRange><HitBackFrame>2</HitBackFrame>"
           "<StandingCollisionZone><XPos>-20</XPos><YPos>-10</YPos><XPos>20</XPos><YPos>-10</YPos>"
           "<XPos>20</XPos><YPos>10</YPos><XPos>-20</XPos><YPos>10</YPos></StandingCollisionZone>"
           "<LyingCollisionZone><XPos>-60</XPos><YPos>-10</YPos><XPos>20</XPos><YPos>-10</YPos>"
           "<XPos>20</XPos><YPos>10</YPos><XPos>-60</XPos><YPos>10</YPos></LyingCollisionZone>"
           "</Character>\n"
           "<Character><Name>Upright</Name><HitPoints>20</HitPoints><Speed>1</Speed>"
           "<StandingCollisionZone><XPos>-20</XPos><YPos>-10</YPos><XPos>20</XPos><YPos>-10</YPos>"
           "<XPos>20</XPos><YPos>10</YPos><XPos>-20</XPos><YPos>10</YPos></StandingCollisionZone>"
           "</Character>\n"
           "<Character><Name>Quick</Name><Speed>3</Speed><Stamina>4</Stamina><StaminaRegen>60</StaminaRegen>"
           "<HitPoints>30</HitPoints></Character>\n"
           "</Characters>\n";
}

// A character that records the sounds it is asked to play and the messages it handles; sounds count as
// playing until stopped.
template <class Base> class BrRecordingCharacter : public Base
{
public:
    bool PlayBrSound(NoxUnicode const& name) override
    {
        sounds.push_back("play " + name.ToUTF8());
        playing.insert(name.ToUTF8());
        return true;
    }
    bool StopBrSound(NoxUnicode const& name) override
    {
        sounds.push_back("stop " + name.ToUTF8());
        playing.erase(name.ToUTF8());
        return true;
    }
    bool IsBrSoundPlaying(NoxUnicode const& name) const override { return playing.count(name.ToUTF8()) != 0; }
    void HandleMessage(NoxMessage* message) override
    {
        messages.push_back(message->GetMessage().ToUTF8());
        Base::HandleMessage(message);
    }
    void OnLifeCountChanged(int previousCount) override
    {
        lifeChanges.push_back(previousCount);
        Base::OnLifeCountChanged(previousCount);
    }

    std::vector<std::string> sounds;
    std::set<std::string> playing;
    std::vector<std::string> messages;
    std::vector<int> lifeChanges; // previous counts, in order
};

using BrTestCharacter = BrRecordingCharacter<BrCharacter>;

// A state that does nothing, so that a test sees the character's own work alone.
class BrTestHoldState : public BrCharacterState
{
public:
    using BrCharacterState::BrCharacterState;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};

// Replaces a pending ordinary request (the first idle state) by the do-nothing state.
inline void HoldStill(BrCharacter* character)
{
    character->GetStateMachine()->ChangeState(new BrTestHoldState(character, 10));
}
using BrTestHero = BrRecordingCharacter<BrPlayer>;

// The headless game application with the character data above (or a test's own). Without a sprite
// manager animations are not played, so the states run whatever animations they name; EnableSprites gives
// one that holds the animations characters make for themselves and those a test adds.
class BrCharacterTestApplication : public BrTestApplication
{
public:
    explicit BrCharacterTestApplication(char const* characters = BrCharacterTestData())
    {
        testfiles::WriteText(data.File("Characters.xml"), characters);
    }

    ~BrCharacterTestApplication() override
    {
        DeleteScene();
        m_pGameAssetManager->CleanUp();
        delete m_pFontTextures;
    }

    // The font of speech bubbles, without which a bubble shows no line: cells of 10 x 20.
    void EnableBubbleFont()
    {
        if (m_pBubbleFont != nullptr)
            return;
        testfiles::WriteTGA(data.File("BubbleGlyphs.tga"), 16, 16, 32,
                            std::vector<unsigned char>(16 * 16 * 4, 255));
        m_pFontTextures = new NoxTextureManager(m_pRenderer);
        m_pRenderer->SetFileManager(m_pFileManager);
        NoxFontDesc desc;
        desc.ImageName = NoxUnicode("BubbleGlyphs.tga");
        desc.ImageWidth = 160;
        desc.ImageHeight = 200;
        desc.SymbolWidth = 10;
        desc.SymbolHeight = 20;
        desc.SymbolSpacing = 2;
        m_pBubbleFont = new NoxFont();
        m_pBubbleFont->Create(m_pFontTextures, desc);
    }

    void EnableSprites()
    {
        if (m_pSpriteManager != nullptr)
            return;
        m_pSpriteManager = new NoxSpriteManager(this);
        for (char const* name : {"HUD_Ombre", "Fx_Dizzy", "Fx_Berserk", "HUD_!", "Fx_Impact1", "Fx_ExplosionVespa"})
            AddAnimation(name, 3, 0.1f, true);
    }

    // An animation of still frames without pictures; frame i has the custom point (10 i, 20 i).
    NoxSpriteAnimation* AddAnimation(char const* name, unsigned int frames, float secondsPerFrame, bool loop)
    {
        EnableSprites();
        NoxSpriteAnimation* animation = m_pSpriteManager->CreateAnimation(name, secondsPerFrame, loop);
        for (unsigned int i = 0; i < frames; ++i)
            animation->AddFrame(new NoxSpriteAnimationFrame(
                nullptr, NoxVector2D(0.0f, 0.0f),
                NoxVector2D(10.0f * static_cast<float>(i), 20.0f * static_cast<float>(i))));
        return animation;
    }

    // A character of that type in the world; it has entered its first state after one short update.
    template <class T = BrTestCharacter>
    T* MakeCharacter(char const* type, NoxVector3D position = NoxVector3D(), bool bubble = false)
    {
        BrCharacterDesc desc;
        desc.m_Type = type;
        desc.m_Position = position;
        desc.m_HasBubble = bubble;
        T* character = m_pGameAssetManager->CreateGameAsset<T, BrCharacterDesc>(&desc);
        m_pWorldRoot->AddChild(character);
        return character;
    }

    BrTestHero* MakeHero(char const* type, NoxVector3D position = NoxVector3D())
    {
        BrPlayerDesc desc;
        desc.m_Type = type;
        desc.m_Position = position;
        BrTestHero* hero = m_pGameAssetManager->CreateGameAsset<BrTestHero, BrPlayerDesc>(&desc);
        m_pWorldRoot->AddChild(hero);
        return hero;
    }

    // Frames of the world alone, then the end-of-frame message delivery and clean-up.
    void Step(float dt = 0.1f)
    {
        InvalidateWorldLookups();
        m_pWorldRoot->Update(dt);
        m_pMessageManager->Update(dt);
        m_pGameAssetManager->CleanUp();
    }

private:
    NoxTextureManager* m_pFontTextures = nullptr; // the bubble font's textures
};
