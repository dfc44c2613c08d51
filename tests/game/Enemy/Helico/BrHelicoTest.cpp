#include "../../Scene/BrSceneTestDocument.h"
#include "../../World/BrFakeWorld.h"

#include "BrCharacterStateKO.h"
#include "BrEnemyRoster.h"
#include "BrFxGenerator.h"
#include "BrGameAssetFileException.h"
#include "BrHelico.h"
#include "BrHelicoDesc.h"
#include "BrHelicoNames.h"
#include "BrNames.h"
#include "NoxSpriteAnimation.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxXMLFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using Helico = BrFakeEnemy<BrHelico>;

// An enemy in the street that notes the messages it receives and reacts to none.
class NotingEnemy : public BrEnemy
{
public:
    void HandleMessage(NoxMessage* message) override { received.push_back(message->GetMessage().ToUTF8()); }
    int Received(std::string const& name) const
    {
        return static_cast<int>(std::count(received.begin(), received.end(), name));
    }
    std::vector<std::string> received;
};

constexpr float GROUND_BELOW = 150.0f; // a character's ground row lies this far below its position
constexpr float ROW = -200.0f;         // the street's row the strafes sweep

class BrHelicopter : public ::testing::Test
{
protected:
    Helico* AddHelico()
    {
        return world.AddEnemy<BrHelico, BrHelicoDesc>(BrNames::Helico::TYPE, NoxVector3D(0.0f, 400.0f, 0.0f));
    }
    // A hero whose ground centroid stands at (x, row).
    BrStateHero* AddHero(float x, float row = ROW, char const* type = "Razad")
    {
        return world.AddPlayer(type, NoxVector3D(x, row + GROUND_BELOW, 0.0f));
    }
    // Frames of no time: the helicopter fires, then the struck read their messages.
    void Settle() { world.Step(0.0f, 2); }
    // Missiles in the hero's name, each read by the helicopter in the next frame.
    void Missiles(NoxGameAsset* from, Helico* helico, int count)
    {
        for (int i = 0; i < count; ++i)
            world.Send(from, helico, BrNames::MSG_HIT_MISSILE, 0.0f);
    }

    BrFakeWorld world{BrFakeWorld::Cast::Helicopter};
};
} // namespace

// The line of fire runs 1050 to 1150 ahead (both struck), on the rows strictly within 70 of the line row;
// nothing behind; enemies are struck like heroes.
TEST(BrHelicopterLineOfFire, StrikesBetween1050And1150AheadWithin70Rows)
{
    struct Case
    {
        bool right;      // the strafe's way
        float ahead;     // world units along the flight from the helicopter to the character
        float rowOffset; // the character's row less the line row
        bool enemy;      // an enemy stands there, not a hero
        bool struck;
    } const cases[] = {
        {false, 1050.0f, 0.0f, false, true},    {false, 1150.0f, 0.0f, false, true},
        {false, 1049.0f, 0.0f, false, false},   {false, 1151.0f, 0.0f, false, false},
        {false, -1100.0f, 0.0f, false, false},  {false, 1100.0f, 70.0f, false, false},
        {false, 1100.0f, -70.0f, false, false}, {false, 1100.0f, 69.0f, false, true},
        {false, 1100.0f, -69.0f, false, true},  {true, 1050.0f, 0.0f, false, true},
        {true, 1150.0f, 0.0f, false, true},     {true, 1151.0f, 0.0f, false, false},
        {true, -1100.0f, 0.0f, false, false},   {false, 1100.0f, 0.0f, true, true},
        {true, 1100.0f, 69.0f, true, true},     {true, 1100.0f, -1100.0f, true, false},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(std::string(c.right ? "right " : "left ") + std::to_string(c.ahead) + " ahead, row " +
                     std::to_string(c.rowOffset) + (c.enemy ? ", an enemy" : ", a hero"));
        BrFakeWorld world{BrFakeWorld::Cast::Helicopter};
        auto* helico = world.AddEnemy<BrHelico, BrHelicoDesc>(BrNames::Helico::TYPE, NoxVector3D());
        const float x = c.right ? -BrHelico::START_X + c.ahead : BrHelico::START_X - c.ahead;
        const NoxVector3D at(x, ROW + c.rowOffset + GROUND_BELOW, 0.0f);
        BrStateHero* hero = c.enemy ? nullptr : world.AddPlayer("Razad", at);
        NotingEnemy* enemy = c.enemy ? world.AddEnemy<NotingEnemy>("Grunt", at) : nullptr;
        if (c.right)
            helico->AttackRight(ROW);
        else
            helico->AttackLeft(ROW);
        world.Step(0.0f, 2);
        const int struck = hero != nullptr ? hero->Received(BrNames::MSG_HIT_HELICO)
                                           : enemy->Received(BrNames::MSG_HIT_HELICO);
        EXPECT_EQ(struck, c.struck ? 1 : 0);
        EXPECT_EQ(helico->GetCharactersHitCount(), c.struck ? 1u : 0u);
    }
}

// However long a character stays in the line of fire, one strafe strikes it once; the next strikes again.
// Frames of 1/60 s and of the longest 0.1 s alike.
TEST(BrHelicopterStrafe, StrikesEachCharacterOncePerStrafe)
{
    for (float dt : {BrFakeWorld::FRAME60, BrFakeWorld::STEP})
    {
        SCOPED_TRACE(dt);
        BrFakeWorld world{BrFakeWorld::Cast::Helicopter};
        auto* helico = world.AddEnemy<BrHelico, BrHelicoDesc>(BrNames::Helico::TYPE, NoxVector3D());
        BrStateHero* first = world.AddPlayer("Razad", NoxVector3D(0.0f, ROW + GROUND_BELOW, 0.0f));
        BrStateHero* second =
            world.AddPlayer("Zerido", NoxVector3D(-300.0f, ROW + 40.0f + GROUND_BELOW, 0.0f));
        helico->AttackLeft(ROW);
        const int frames = world.StepUntil(dt, 2000, [helico] { return !helico->IsAttacking(); });
        ASSERT_GT(frames, 0) << "the strafe ends";
        world.Step(dt);
        EXPECT_EQ(first->Received(BrNames::MSG_HIT_HELICO), 1);
        EXPECT_EQ(second->Received(BrNames::MSG_HIT_HELICO), 1);
        helico->AttackRight(ROW);
        world.StepUntil(dt, 2000, [helico] { return !helico->IsAttacking(); });
        world.Step(dt);
        EXPECT_EQ(first->Received(BrNames::MSG_HIT_HELICO), 2);
        EXPECT_EQ(second->Received(BrNames::MSG_HIT_HELICO), 2);
    }
}

// The strafe ends once the Hit1Range of its entry is flown, and the helicopter flies off up and away
// along its way; a strafe length of 0 ends at the first update.
TEST_F(BrHelicopter, StrafeEndsAfterItsLengthAndFliesOff)
{
    Helico* helico = AddHelico();
    EXPECT_FALSE(helico->GetCollisionBlock());
    EXPECT_FALSE(helico->IsGrabbable());
    EXPECT_EQ(helico->CreateDecideState(), nullptr) << "no AI of its own";
    helico->AttackLeft(ROW);
    EXPECT_EQ(helico->GetPosition().GetX(), BrHelico::START_X);
    EXPECT_EQ(helico->GetGroundOffset(), BrHelico::FLIGHT_HEIGHT);
    world.StepUntil(BrFakeWorld::FRAME60, 2000, [helico] { return !helico->IsAttacking(); });
    EXPECT_GE(helico->GetDistanceFlown(), BrFakeWorld::STRAFE_LENGTH);
    EXPECT_LT(helico->GetDistanceFlown(), BrFakeWorld::STRAFE_LENGTH + 20.0f);
    const NoxVector3D exit = helico->GetArriveBehavior()->GetTarget() - helico->GetPosition();
    EXPECT_NEAR(exit.GetX(), -8000.0f, 20.0f);
    EXPECT_NEAR(exit.GetY(), 2000.0f, 20.0f);
    EXPECT_EQ(helico->GetGroundOffset(), helico->GetPosition().GetY()) << "its ground row stays below";

    std::unique_ptr<NoxXMLFile> entry(new NoxXMLFile());
    const std::string text = "<Character><Name>Helico</Name><Hit1Range>0</Hit1Range></Character>";
    entry->LoadFromMemory(text.data(), static_cast<unsigned long>(text.size()));
    helico->ImportCharacterParams(entry->GetXMLRoot());
    AddHero(BrHelico::START_X - 1100.0f);
    helico->AttackLeft(ROW);
    world.Step(BrFakeWorld::FRAME60, 2);
    EXPECT_FALSE(helico->IsAttacking());
    EXPECT_EQ(helico->GetCharactersHitCount(), 0u);
}

// The gun stays silent for 0.02 s, then a burst every 0.7 s lands on the line row 1100 ahead; the rotor
// sounds once per strafe begun from rest, and a strafe ordered during one starts again from its side.
TEST_F(BrHelicopter, BurstsSoundsAndARestartedStrafe)
{
    Helico* helico = AddHelico();
    helico->AttackRight(ROW);
    world.Step(0.01f);
    EXPECT_EQ(helico->Played(BrNames::Helico::SND_GUN), 0);
    EXPECT_EQ(world.app.GetFxGenerator()->GetUsedFxCount(), 0u);
    const float x = helico->GetPosition().GetX();
    world.Step(0.011f);
    EXPECT_EQ(helico->Played(BrNames::Helico::SND_GUN), 1);
    ASSERT_EQ(world.app.GetFxGenerator()->GetUsedFxCount(), 1u);
    int bursts = 0;
    for (unsigned int i = 0; i < world.app.GetFxGenerator()->GetFxSpriteCount(); ++i)
    {
        BrGameAsset* burst = world.app.GetFxGenerator()->GetFxSprite(i);
        NoxSpriteAnimation* animation = burst->GetSpriteAnimationPlayer()->GetSpriteAnimation();
        if (animation == nullptr || !burst->GetRender())
            continue;
        ++bursts;
        EXPECT_EQ(animation->GetName(), "Fx_HelicoRafaleD");
        EXPECT_NEAR(burst->GetPosition().GetX(), x + BrHelico::BURST_AHEAD, 15.0f);
        EXPECT_EQ(burst->GetPosition().GetY(), ROW + BrHelico::BURST_HEIGHT);
    }
    EXPECT_EQ(bursts, 1);
    EXPECT_NEAR(helico->GetBurstTimer(), BrHelico::BURST_INTERVAL, 1e-6f);
    world.Step(0.1f, 7);
    EXPECT_EQ(helico->Played(BrNames::Helico::SND_GUN), 1) << "the gun sound runs on";
    EXPECT_TRUE(helico->IsGunSoundOn());

    AddHero(0.0f);
    world.Step(0.1f, 12);
    ASSERT_TRUE(helico->IsAttacking());
    helico->AttackLeft(ROW + 100.0f);
    EXPECT_EQ(helico->GetPosition().GetX(), BrHelico::START_X);
    EXPECT_EQ(helico->GetPosition().GetY(), BrHelico::FLIGHT_HEIGHT);
    EXPECT_EQ(helico->GetLastHitDirection().GetX(), -1.0f);
    EXPECT_EQ(helico->GetCharactersHitCount(), 0u);
    EXPECT_EQ(helico->GetLineRow(), ROW + 100.0f);
    EXPECT_EQ(helico->Played(BrNames::Helico::SND_ROTOR), 1) << "the rotor keeps turning";
    world.StepUntil(0.1f, 200, [helico] { return !helico->IsAttacking(); });
    EXPECT_FALSE(helico->IsGunSoundOn());
    helico->AttackRight(ROW);
    EXPECT_EQ(helico->Played(BrNames::Helico::SND_ROTOR), 2);
}

// Four missiles of 20 bring down 80 hit points: out of sight and play, knocked out for good as any enemy
// (a level script waiting for it sees it), the knock-out scored once by the hero of the last missile.
TEST_F(BrHelicopter, FourMissilesKnockItOutOnce)
{
    Helico* helico = AddHelico();
    BrStateHero* hero = AddHero(-400.0f);
    BrStateHero* other = AddHero(400.0f, ROW, "Zerido");
    helico->AttackLeft(ROW);
    const int expected[] = {60, 40, 20};
    for (int left : expected)
    {
        Missiles(hero, helico, 1);
        EXPECT_EQ(helico->GetCurrentHitPoints(), left);
        EXPECT_TRUE(BrEnemyRoster::IsInPlay(helico));
    }
    EXPECT_EQ(hero->Received(BrNames::MSG_KO), 0);
    Missiles(other, helico, 1);
    world.Step(BrFakeWorld::FRAME60);
    EXPECT_EQ(helico->GetCurrentHitPoints(), 0);
    EXPECT_FALSE(helico->GetRender());
    EXPECT_FALSE(helico->GetEnabled());
    EXPECT_FALSE(helico->IsAttacking()) << "the strafe ends with it";
    EXPECT_EQ(helico->Played(BrNames::Helico::SND_EXPLOSION), 1);
    EXPECT_EQ(std::count(helico->stopped.begin(), helico->stopped.end(), BrNames::Helico::SND_ROTOR), 1)
        << "the looping rotor stops with it";
    EXPECT_EQ(other->Received(BrNames::MSG_KO), 1);
    EXPECT_EQ(hero->Received(BrNames::MSG_KO), 0);
    EXPECT_TRUE(helico->IsKo());
    EXPECT_TRUE(helico->HasSentKO());
    EXPECT_NE(BrFakeWorld::StateOf<BrCharacterStateKO>(helico), nullptr);
    EXPECT_FALSE(BrEnemyRoster::IsInPlay(helico));

    // A fifth missile finds it disabled: nothing more, and it stays down.
    Missiles(hero, helico, 1);
    world.Step(BrFakeWorld::STEP, 30);
    EXPECT_EQ(other->Received(BrNames::MSG_KO), 1);
    EXPECT_EQ(hero->Received(BrNames::MSG_KO), 0);
    EXPECT_EQ(helico->Played(BrNames::Helico::SND_EXPLOSION), 1);
    EXPECT_EQ(helico->GetCurrentLifeCount(), 0);
    EXPECT_NE(BrFakeWorld::StateOf<BrCharacterStateKO>(helico), nullptr);

    // A strafe ordered afterwards finds a wreck: no flight, no fire.
    helico->AttackLeft(ROW);
    world.Step(BrFakeWorld::FRAME60, 2);
    EXPECT_FALSE(helico->IsAttacking());
    EXPECT_EQ(helico->Played(BrNames::Helico::SND_ROTOR), 1);
}

// A missile whose hero has left the game still brings the helicopter down, for nobody.
TEST_F(BrHelicopter, AMissileOfNobodyKnocksItOutUnscored)
{
    Helico* helico = AddHelico();
    BrStateHero* hero = AddHero(-400.0f);
    helico->SetCurrentHitPoints(10);
    world.Send(nullptr, helico, BrNames::MSG_HIT_MISSILE, 0.0f);
    world.Step(BrFakeWorld::FRAME60);
    EXPECT_TRUE(helico->IsKo());
    EXPECT_TRUE(helico->HasSentKO());
    EXPECT_EQ(hero->Received(BrNames::MSG_KO), 0);
}

// Other hits do not hurt it: only missiles do.
TEST_F(BrHelicopter, OnlyMissilesHurtIt)
{
    Helico* helico = AddHelico();
    BrStateHero* hero = AddHero(-400.0f);
    for (char const* hit : {BrNames::MSG_HIT1, BrNames::MSG_HIT_JUMP, BrNames::MSG_HIT_RAZAD_SPECIAL_HARD,
                            BrNames::MSG_HIT_HELICO, BrNames::MSG_HIT_OBSTACLE_FALL})
        world.Send(hero, helico, hit, 0.0f);
    EXPECT_EQ(helico->GetCurrentHitPoints(), 80);
}

// The data must give the strafe length: a missing entry or a missing Hit1Range is refused by name.
TEST(BrHelicopterData, TheEntryAndItsStrafeLengthAreRequired)
{
    struct Case
    {
        char const* text;
        char const* message; // empty: accepted
    } const cases[] = {
        {"<Characters><Character><Name>Helico</Name><Hit1Range>2200</Hit1Range></Character></Characters>",
         ""},
        {"<Characters><Character><Name>Helico</Name><HitPoints>80</HitPoints></Character></Characters>",
         "Missing node in Characters.xml, the helicopter's strafe length needs 'Hit1Range' (element "
         "'Hit1Range' of 'Helico')"},
        {"<Characters><Character><Name>Razad</Name><Hit1Range>2200</Hit1Range></Character></Characters>",
         "Missing entry in Characters.xml, no 'Character' is named 'Helico' (element 'Character' of "
         "'Characters')"},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.text);
        NoxXMLFile document;
        document.LoadFromMemory(c.text, static_cast<unsigned long>(std::string(c.text).size()));
        std::string message;
        try
        {
            BrHelico::CheckCharacterEntry(document.GetXMLRoot());
        }
        catch (BrGameAssetFileException const& e)
        {
            message = e.GetMessage();
        }
        EXPECT_EQ(message, c.message);
    }
}

// The scene files and the editor make it by its type text, through its own creation: ready to strafe.
TEST(BrHelicopterScene, ASceneBuildsAHelicopterReadyToStrafe)
{
    using namespace BrSceneTestDocument;
    BrSceneTestApp app;
    BrEnemyRoster::RegisterSceneKinds(*app.GetScene());
    app.WriteScene("Sky", Scene(Element("Enemy", Common(5, "Helico", 2000, 400, 0, 0, 1.0f, 1, 1) +
                                                     List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0"))));
    app.GetScene()->Load("Sky", false);
    auto* helico = dynamic_cast<BrHelico*>(app.GetWorldRoot()->GetChild(0));
    ASSERT_NE(helico, nullptr);
    EXPECT_NE(helico->GetArriveBehavior(), nullptr);
    EXPECT_FALSE(helico->GetCollisionBlock());
    EXPECT_FALSE(helico->IsAttacking());
    helico->AttackLeft(-200.0f);
    EXPECT_EQ(helico->GetArriveBehavior()->GetTarget().GetX(), BrHelico::START_X - BrHelico::FAR_TARGET);
}
