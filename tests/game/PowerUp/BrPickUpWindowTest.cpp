#include "TestGameWindowFixture.h"

#include "BrApplication.h"
#include "BrCharacterStateComboHit.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateJump.h"
#include "BrCharacterStateWalk.h"
#include "BrCollisionZone.h"
#include "BrPlayer.h"
#include "BrPowerUp.h"
#include "BrScene.h"
#include "NoxTStateMachine.h"
#include "TestSDLEvents.h"
#include "TestStreet.h"
#include "TestTempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace
{
// A burger lying in the first street, and the hero who comes for it.
class BrPickUpWindowTest : public TestGameWindowFixture
{
protected:
    static constexpr char const* SCENE = "PickUpStreet";

    // When the press comes, as a player gives it with the keyboard.
    enum class Timing
    {
        Standing,      // he has stood there a moment
        WalkingOnto,   // he walks onto it, the direction still held
        JustStopped,   // the direction let go and use pressed in one frame, while he still slows down
        InBlow,        // his punch still plays
        AfterBlow,     // his punch is over and he stands
        InJump,        // he is in the air
        WalkEndsThere, // the frame at which his walk has asked for the stand that follows
    };

    BrPlayer* Hero() const { return m_App->GetPlayer(0); }

    BrPowerUp* Burger() const
    {
        NoxGameAsset* world = m_App->GetWorldRoot();
        for (unsigned int i = 0; i < world->GetChildCount(); ++i)
            if (auto* item = dynamic_cast<BrPowerUp*>(world->GetChild(i)))
                return item;
        return nullptr;
    }

    void StartInTheStreet()
    {
        StartLevelThroughMenus();
        ASSERT_EQ(m_App->GetPlayerCount(), 1u);
        teststreet::WriteStreet(
            *m_App, m_Scenes, SCENE,
            teststreet::StreetWith({}, teststreet::PowerUpElement(100, "Burger", 0.0f, -200.0f)));
        m_App->ChangeScene(SCENE);
        RunFrames(2);
        ASSERT_TRUE(m_App->GetScene()->GetIsLoaded());
        Hero()->SetEnableControls(true);
    }

    NoxVector2D Feet() const { return Hero()->GetPerspectiveCollisionZone()->GetCentroid(); }

    // Puts the centroid of the hero's ground polygon there.
    void PlaceHero(float x, float y)
    {
        NoxVector2D const centroid = Feet();
        NoxVector3D const at = Hero()->GetPosition();
        Hero()->SetPosition(
            NoxVector3D(at.GetX() + x - centroid.GetX(), at.GetY() + y - centroid.GetY(), 0.0f));
    }

    bool Pending() const { return Hero()->GetStateMachine()->GetPendingState() != nullptr; }
    bool Stands() const
    {
        return dynamic_cast<BrCharacterStateIdle*>(Hero()->GetStateMachine()->GetCurrentState()) != nullptr;
    }

    // Frames that nobody looks at are not drawn; a key goes in with a drawn frame, which reads the input.
    void Wait(int frames, std::function<bool()> const& until = nullptr)
    {
        for (int i = 0; i < frames && !(until && until()); ++i)
            RunUndrawnFrame(1.0 / 60.0);
    }
    void Key(SDLKey key, bool down)
    {
        PushKey(down ? SDL_KEYDOWN : SDL_KEYUP, key, 0);
        RunFrames(1);
    }
    void Press(SDLKey key)
    {
        Key(key, true);
        Key(key, false);
    }
    void PressUse()
    {
        m_Body = Body();
        Press(SDLK_l);
    }

    // What his body does as a key comes, in words.
    std::string Body() const
    {
        NoxTStateMachine<NoxGameAsset>* machine = Hero()->GetStateMachine();
        NoxTState<NoxGameAsset>* current = machine->GetCurrentState();
        std::string body = dynamic_cast<BrCharacterStateIdle*>(current) != nullptr       ? "standing"
                           : dynamic_cast<BrCharacterStateWalk*>(current) != nullptr     ? "walking"
                           : dynamic_cast<BrCharacterStateComboHit*>(current) != nullptr ? "punching"
                           : dynamic_cast<BrCharacterStateJump*>(current) != nullptr     ? "jumping"
                                                                                         : "other";
        return machine->GetPendingState() != nullptr ? body + ", next asked for" : body;
    }

    // Brings the hero to (x, y), from his left when he walks there, and presses use once as the timing says.
    void PressUseAt(float x, float y, Timing timing)
    {
        if (timing == Timing::Standing || timing == Timing::InBlow || timing == Timing::AfterBlow ||
            timing == Timing::InJump)
        {
            PlaceHero(x, y);
            Wait(10);
            if (timing == Timing::InBlow || timing == Timing::AfterBlow)
                Press(SDLK_k);
            if (timing == Timing::InJump)
                Press(SDLK_j);
            if (timing == Timing::AfterBlow)
                Wait(60, [this] { return Stands(); });
            PressUse();
        }
        else
        {
            PlaceHero(x - 150.0f, y);
            Wait(5);
            Key(SDLK_d, true);
            Wait(120, [&] { return Feet().GetX() >= x; });
            if (timing == Timing::WalkingOnto)
            {
                PressUse();
                Wait(5);
                Key(SDLK_d, false);
            }
            else
            {
                // One frame reads both keys: the direction let go, then use.
                PushKey(SDL_KEYUP, SDLK_d, 0);
                if (timing == Timing::WalkEndsThere)
                {
                    RunFrames(1);
                    Wait(60, [this] { return Pending(); });
                }
                PressUse();
            }
        }
        Wait(40);
    }

    TestTempDir m_Scenes;
    std::string m_Body; // at the last press of use
};
} // namespace

// One press of use, as a player gives it, by where his feet stand and when it comes. The burger is taken
// when the hero's ground meets its own or its picture as drawn (its ground is the foot of its picture, 70
// units along the street and 24 deep; the picture 56 wide, standing 56 high on the ground's middle; the
// hero's feet 60 by 15), so within 19 units in front of it, 63 behind (on its picture) and 64 along the
// street, and when his body is free to stoop: standing or walking. A press while a blow or a jump plays, or
// at the frame at which his next state is already asked for, does nothing; the next press takes it.
TEST_F(BrPickUpWindowTest, OnePressOfUseTakesTheItemHisFeetStandOnWhenHeStandsOrWalks)
{
    StartInTheStreet();
    BrPowerUp* burger = Burger();
    ASSERT_NE(burger, nullptr);
    NoxVector2D const at = burger->GetPerspectiveCollisionZone()->GetCentroid();
    struct Case
    {
        char const* name;
        float dx, dy; // his feet from the burger's ground, along the street and in depth
        Timing timing;
        char const* body; // as use is pressed
        bool taken;
    };
    Case const cases[] = {
        {"on it", 0, 0, Timing::Standing, "standing", true},
        {"15 behind", 0, 15, Timing::Standing, "standing", true},
        {"15 in front", 0, -15, Timing::Standing, "standing", true},
        {"19 behind", 0, 19, Timing::Standing, "standing", true},
        {"19 in front", 0, -19, Timing::Standing, "standing", true},
        {"21 behind, on its picture", 0, 21, Timing::Standing, "standing", true},
        {"63 behind, on its picture's top", 0, 63, Timing::Standing, "standing", true},
        {"65 behind", 0, 65, Timing::Standing, "standing", false},
        {"21 in front", 0, -21, Timing::Standing, "standing", false},
        {"64 beside", 64, 0, Timing::Standing, "standing", true},
        {"66 beside", 66, 0, Timing::Standing, "standing", false},
        {"walking onto it", 0, 15, Timing::WalkingOnto, "walking", true},
        {"stopping on it", 0, 15, Timing::JustStopped, "walking", true},
        {"after a punch", 0, 15, Timing::AfterBlow, "standing", true},
        {"during a punch", 0, 15, Timing::InBlow, "punching", false},
        {"in a jump", 0, 0, Timing::InJump, "jumping", false},
        {"as the walk ends", 0, 0, Timing::WalkEndsThere, "walking, next asked for", false},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        burger->SetEnabled(true, true);
        burger->SetRender(true, true);
        Hero()->SetCurrentHitPoints(10);
        Wait(30);
        PressUseAt(at.GetX() + c.dx, at.GetY() + c.dy, c.timing);
        EXPECT_EQ(m_Body, c.body);
        EXPECT_EQ(!burger->GetRender(), c.taken);
        EXPECT_EQ(Hero()->GetCurrentHitPoints() > 10, c.taken) << "the burger heals";
        if (c.taken)
            continue;
        // Nothing was lost: the next press, standing there, takes it.
        Wait(60, [this] { return Stands(); });
        PressUse();
        Wait(40);
        bool const reaches = c.dy > -19.5f && c.dy < 63.5f && std::fabs(c.dx) < 65.0f;
        EXPECT_EQ(!burger->GetRender(), reaches) << "a second press";
    }
}
