/*
 * Runs the game in a window and lets a hero and an enemy fight until one of them is knocked down.
 * BrTestBrawler turns the blow messages into lost hit points, pain or a fall, while the test's
 * loop starts the blows, feeds the hit key to the hero's current blow and advances clock and game
 * by a fixed step. Once somebody falls, a few more frames are run, the world is drawn, and the
 * picture is saved and checked for coloured pixels in both halves.
 */
#include "BrApplication.h"
#include "TestGameWindowFixture.h"
#include "BrCharacter.h"
#include "BrCharacterDesc.h"
#include "BrCharacterStateComboHit.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateWalk.h"
#include "BrControlMap.h"
#include "BrPlayer.h"
#include "BrPlayerDesc.h"
#include "BrProfile.h"
#include "NoxClock.h"
#include "NoxGameAssetManager.h"
#include "NoxKeyboard.h"
#include "NoxKeyboardEvent.h"
#include "NoxMessage.h"
#include "NoxRenderer.h"
#include "NoxTStateMachine.h"
#include "TestGLWindow.h"
#include "TestPaths.h"
#include "TestTGA.h"
#include "TestTempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// A fighter that takes the blows it receives as the heroes and enemies will: the attacker's power off its hit
// points, in pain on a blow it stands, knocked down by the last blow of a combo or when out of hit points.
template <class Base> class BrTestBrawler : public Base
{
public:
    void HandleMessage(NoxMessage* message) override
    {
        auto* attacker = dynamic_cast<BrCharacter*>(message->GetSender());
        NoxUnicode const& name = message->GetMessage();
        // HitCount serves as the mark for "not a blow"; a name that matches none of the four
        // leaves it in place.
        eBrHits kind = HitCount;
        if (name == "Hit1")
            kind = attacker != nullptr ? attacker->GetCurrentDafaultHit() : Hit1;
        else if (name == "Hit2")
            kind = Hit2;
        else if (name == "Hit3")
            kind = Hit3;
        else if (name == "Hit4")
            kind = Hit4;
        // Without an attacker there is no power to subtract, so even a message with a blow's name
        // goes to the base class when its sender is not a character.
        if (attacker == nullptr || kind == HitCount)
        {
            Base::HandleMessage(message);
            return;
        }
        this->SetCurrentHitPoints(this->GetCurrentHitPoints() - attacker->GetHitPower(kind));
        // The order decides: a last blow or the loss of all hit points knocks down even a fighter
        // who is already in pain. Only after that is a running pain prolonged, or a new one begun.
        // Hit points may have dropped below zero, hence the test for zero or less.
        if (this->GetCurrentHitPoints() <= 0 || kind == Hit4)
            this->GetStateMachine()->ChangeState(new BrCharacterStateFall(this, 4, false, false));
        else if (auto* pain =
                     dynamic_cast<BrCharacterStateInPain*>(this->GetStateMachine()->GetCurrentState()))
            pain->ResetPainTime();
        else
            this->GetStateMachine()->ChangeState(new BrCharacterStateInPain(this, 4));
    }
};

// The whole game on the test X server, with the shipped data: a hero and an enemy trade blows.
class BrCharacterStateComboWindowTest : public TestGameWindowFixture
{
protected:
    // A character who is striking, in pain or falling is not free, so a blow started on this
    // condition never cuts another state short.
    static bool IsFree(BrCharacter* character)
    {
        NoxTState<NoxGameAsset>* state = character->GetStateMachine()->GetCurrentState();
        return dynamic_cast<BrCharacterStateIdle*>(state) != nullptr ||
               dynamic_cast<BrCharacterStateWalk*>(state) != nullptr;
    }

    static bool IsFalling(BrCharacter* character)
    {
        return dynamic_cast<BrCharacterStateFall*>(character->GetStateMachine()->GetCurrentState()) !=
               nullptr;
    }

};
} // namespace

TEST_F(BrCharacterStateComboWindowTest, HeroAndEnemyTradeBlowsUntilOneIsKnockedDown)
{
    BrApplication& app = *m_App;
    const float dt = 1.0f / 60.0f;
    // The level has to be running before the fighters are made and added to its world.
    StartEmptyLevelThroughMenus();

    BrPlayerDesc heroDesc;
    heroDesc.m_Type = "Razad";
    // The fighters stand 120 apart on the same y and are turned towards each other.
    heroDesc.m_Position = NoxVector3D(-90.0f, -150.0f, 0.0f);
    BrPlayer* hero =
        app.GetGameAssetManager()->CreateGameAsset<BrTestBrawler<BrPlayer>, BrPlayerDesc>(&heroDesc);
    app.GetWorldRoot()->AddChild(hero);
    hero->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
    hero->SetEnableControls(true);

    BrCharacterDesc desc;
    desc.m_Type = "Yuppie";
    desc.m_Position = NoxVector3D(30.0f, -150.0f, 0.0f);
    BrCharacter* enemy =
        app.GetGameAssetManager()->CreateGameAsset<BrTestBrawler<BrCharacter>, BrCharacterDesc>(&desc);
    app.GetWorldRoot()->AddChild(enemy);
    enemy->SetDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
    // Both starting values are kept, as either fighter may be the one who loses hit points.
    const int heroHitPoints = hero->GetCurrentHitPoints();
    const int enemyHitPoints = enemy->GetCurrentHitPoints();

    // The hero keeps pressing its hit key (the combo chains); the enemy punches back whenever it is free.
    NoxKeyboardEvent hit(NOX_EVENT_KEY_DOWN, dynamic_cast<NoxKeyboard*>(app.GetInputDevice(DEVICE_KEYBOARD)),
                         NOX_KEY_K, "");
    int blows = 0;
    int frame = 0;
    // The limit is 3600 steps of 1/60 s, one minute of game time.
    for (; frame < 60 * 60 && !IsFalling(hero) && !IsFalling(enemy); ++frame)
    {
        // A free hero starts a new first blow; in the middle of one he presses the key instead,
        // and so the combo goes on. The highest blow number reached is kept for the check below.
        if (IsFree(hero))
            hero->GetStateMachine()->ChangeState(new BrCharacterStateHit1(hero));
        else if (auto* blow =
                     dynamic_cast<BrCharacterStateComboHit*>(hero->GetStateMachine()->GetCurrentState()))
        {
            blow->ProcessInputEvent(hit);
            blows = std::max(blows, blow->GetBlowNumber());
        }
        // The enemy gets a chance only every 50 frames, about 0.83 s, starting with frame 0. If he
        // is not free at that moment, he waits for the next multiple of 50.
        if (IsFree(enemy) && frame % 50 == 0)
            enemy->GetStateMachine()->ChangeState(new BrCharacterStateHit1(enemy));
        // The clock moves on by the same step before the update, so that code reading it and code
        // using dt agree on the time.
        NoxClock::Advance(dt);
        app.Update(dt);
    }
    ASSERT_TRUE(IsFalling(hero) || IsFalling(enemy))
        << "nobody went down in " << frame << " frames; hit points " << hero->GetCurrentHitPoints() << " and "
        << enemy->GetCurrentHitPoints() << ", blows " << blows << ", enabled " << hero->GetEnabled()
        << enemy->GetEnabled() << ", damage " << app.GetDamageActif() << " positions "
        << hero->GetPosition().GetX() << " " << enemy->GetPosition().GetX() << " "
        << hero->GetPosition().GetY() << " " << enemy->GetPosition().GetY();
    // A blow number of 2 or more shows that the key presses really chained the hero's blows.
    EXPECT_GE(blows, 2);
    EXPECT_TRUE(hero->GetCurrentHitPoints() < heroHitPoints || enemy->GetCurrentHitPoints() < enemyHitPoints);

    // A few frames into the flight, then the world is drawn and read back.
    for (int i = 0; i < 12; ++i)
    {
        NoxClock::Advance(dt);
        app.Update(dt);
    }
    app.GetRenderer()->PreRender();
    app.RenderWorld();
    const unsigned int width = 1920;
    const unsigned int height = 1080;
    std::vector<unsigned char> pixels(width * height * 4);
    // The pixels are read between RenderWorld and PostRender, while the frame just drawn is still
    // in the back buffer.
    glReadBuffer(GL_BACK);
    // Rows follow each other without padding, which the index (y * width + x) * 4 below relies on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    app.GetRenderer()->PostRender();
    char const* folder = std::getenv("NOX_SCREENSHOT_DIR");
    testfiles::WriteTGA(std::string(folder != nullptr ? folder : "/tmp") + "/CharacterComboKnockDown.tga",
                        width, height, 32, pixels);
    // Both figures are drawn, one on each side of the middle of the view: coloured pixels on both sides.
    int left = 0;
    int right = 0;
    for (unsigned int y = 0; y < height; ++y)
        for (unsigned int x = 0; x < width; ++x)
        {
            unsigned char const* p = &pixels[(y * width + x) * 4];
            // A pixel counts when one of its three colours is above 40, so black and very dark
            // ground is left out; alpha is ignored. OpenGL gives the bottom row first, but that
            // does not matter, as only x decides the half.
            if (p[0] > 40 || p[1] > 40 || p[2] > 40)
                ++(x < width / 2 ? left : right);
        }
    // More than 300 pixels are asked of each half, out of 960 by 1080, so a few stray coloured
    // points are not enough.
    EXPECT_GT(left, 300);
    EXPECT_GT(right, 300);
}
