#pragma once

#include "../GameAsset/Character/BrCharacterTestApplication.h"
#include "BrPlayer.h"
#include "NoxKeyboardEvent.h"

#include <functional>

// The three heroes and an attacker: Razad and Zerido with toughness 2 and stamina 10, Dozi with toughness
// 10; "Thug" hits Hit1 7, Hit2 8, Hit3 9, Hit4 10, HitJump 6, HitBack 9, HitSpecialSoft 12.
inline char const* BrPlayerTestData()
{
    return "<Characters>\n"
           "<Character><Name>Razad</Name><Lives>3</Lives><HitPoints>40</HitPoints><Speed>1</Speed>"
           "<Toughness>2</Toughness><Stamina>10</Stamina><Hit1Power>7</Hit1Power><Hit2Power>8</Hit2Power>"
           "<Hit3Power>9</Hit3Power><Hit4Power>10</Hit4Power><HitBackPower>9</HitBackPower></Character>\n"
           "<Character><Name>Zerido</Name><Lives>3</Lives><HitPoints>40</HitPoints><Speed>1</Speed>"
           "<Toughness>2</Toughness><Stamina>10</Stamina><Hit1Power>7</Hit1Power><Hit2Power>8</Hit2Power>"
           "<HitBackPower>9</HitBackPower></Character>\n"
           "<Character><Name>Dozi</Name><Lives>3</Lives><HitPoints>40</HitPoints><Speed>1</Speed>"
           "<Toughness>10</Toughness><Stamina>10</Stamina></Character>\n"
           "<Character><Name>Thug</Name><HitPoints>30</HitPoints><Speed>1</Speed><Hit1Power>7</Hit1Power>"
           "<Hit2Power>8</Hit2Power><Hit3Power>9</Hit3Power><Hit4Power>10</Hit4Power><HitJumpPower>6</"
           "HitJumpPower><HitBackPower>9</HitBackPower><HitSpecialSoftPower>12</HitSpecialSoftPower>"
           "</Character>\n"
           "</Characters>\n";
}

// Adding a player registers the game's own hero moves; a test that stands in moves of its own sets this to
// put them back after each hero is added.
inline std::function<void()>& BrPlayerTestMovesRestorer()
{
    static std::function<void()> restore;
    return restore;
}

// Heroes made as the application makes them, with the profiles of a new profiles file, so that they read
// the default control maps: player 1 on W S A D J K L, player 2 on the arrows and the keypad.
class BrPlayerTestApplication : public BrCharacterTestApplication
{
public:
    BrPlayerTestApplication() : BrCharacterTestApplication(BrPlayerTestData()) { LoadProfiles(); }

    BrPlayer* Hero(char const* type, NoxVector3D position = NoxVector3D())
    {
        AddPlayer(type);
        if (BrPlayerTestMovesRestorer())
            BrPlayerTestMovesRestorer()();
        BrPlayer* hero = GetPlayer(GetPlayerCount() - 1);
        hero->SetPosition(position);
        Step(0.0f); // enters its first state
        return hero;
    }

    // A key pressed (or released) on the test keyboard, delivered as the input manager delivers it.
    void Key(NoxKey key, bool down)
    {
        keyboard->SetKeyState(key, down);
        NoxKeyboardEvent event(down ? NOX_EVENT_KEY_DOWN : NOX_EVENT_KEY_UP, keyboard, key, NoxUnicode());
        for (unsigned int i = 0; i < GetPlayerCount(); ++i)
            if (GetPlayer(i)->IsListning(keyboard))
                GetPlayer(i)->ProcessInputEvent(event);
    }

    void Send(NoxGameAsset* sender, NoxGameAsset* receiver, char const* message)
    {
        m_pMessageManager->SendMessage(sender, receiver, NoxUnicode(message), nullptr, 0);
    }
};
