/*
 * Drives breakable props through their hit, knock-out and fall sequences, and checks hit points,
 * sounds, debris, messages and movement along the way. A small catalogue is written into a fresh
 * test application, props and strikers are created from it, and hits travel as messages through
 * the message manager. Nothing happens at the moment of sending: frames have to run before the
 * effects can be read, so the tests alternate between an action, a short run and a set of checks.
 * Timings are measured by counting steps of fixed length.
 */
#include "BrCollisionZone.h"
#include "BrFxGenerator.h"
#include "../Hud/BrFxProbe.h"
#include "BrLevelFurnitureTestApplication.h"
#include "BrPowerUp.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxGameAssetManager.h"
#include "NoxMesh.h"
#include "NoxMessageManager.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// "Crate" breaks in three hits of power 4; "Chandelier" hangs 200 units up; "Statue" has a single look.
char const* const kProps = "<Obstacles>"
                           "<Obstacle><Name>Crate</Name><HitPoints>10</HitPoints><ScoreValue>150</ScoreValue>"
                           "<CollisionZone><XPos>-40</XPos><YPos>-10</YPos><XPos>40</XPos><YPos>-10</YPos>"
                           "<XPos>40</XPos><YPos>10</YPos><XPos>-40</XPos><YPos>10</YPos></CollisionZone>"
                           "<Animations><Animation>Crate_Intact</Animation><Animation>Crate_Broken</Animation>"
                           "</Animations><Sounds><Hit>Crate_Hit.wav</Hit><Destroy>Crate_Break.wav</Destroy></Sounds>"
                           "</Obstacle>"
                           "<Obstacle><Name>Chandelier</Name><GroundOffset>200</GroundOffset>"
                           "<CollisionZone><XPos>-60</XPos><YPos>-20</YPos><XPos>60</XPos><YPos>-20</YPos>"
                           "<XPos>60</XPos><YPos>20</YPos><XPos>-60</XPos><YPos>20</YPos></CollisionZone>"
                           "<Animations><Animation>Chandelier_Lit</Animation><Animation>Chandelier_Broken</Animation>"
                           "</Animations></Obstacle>"
                           "<Obstacle><Name>Statue</Name><Animations><Animation>Statue_Look</Animation></Animations>"
                           "</Obstacle>"
                           "</Obstacles>";

// The fixture is built anew for each test, so props, strikers and particles never carry over from
// one test to another. The application member is constructed before the constructor body runs,
// which lets the body fill it straight away.
class BrObstacleSequencesTest : public ::testing::Test
{
protected:
    BrObstacleSequencesTest()
    {
        app.WriteData("Obstacles.xml", kProps);
        // The names cover the looks listed in kProps plus the debris and impact effects. They are
        // registered here, before a test creates its first prop, and a look added to kProps needs
        // its name added here too.
        for (char const* name :
             {"Crate_Intact", "Crate_Broken", "Chandelier_Lit", "Chandelier_Broken", "Statue_Look",
              "Fx_Crate_Debrit_01", "Fx_Crate_Debrit_02", "Fx_Crate_Debrit_03", "Fx_Impact1"})
            app.AddAnimation(name);
    }

    BrSoundNotingObstacle* Prop(char const* type, NoxVector3D const& position = NoxVector3D())
    {
        // The type must be a Name from kProps. The height is set by hand to 100, and tests that
        // depend on another height override it after this call.
        auto* prop = app.AddProp<BrSoundNotingObstacle>(type, position);
        prop->SetHeight(100.0f);
        return prop;
    }

    // A striker standing still, facing the given way.
    BrTestCharacter* Striker(float headingX, NoxVector3D const& position = NoxVector3D(-100.0f, 0.0f, 0.0f))
    {
        BrTestCharacter* striker = app.AddCharacter("Brawler", position);
        striker->SetDirection(NoxVector3D(headingX, 0.0f, 0.0f));
        return striker;
    }

    // Sends the message and runs the frame that delivers it and the one in which the prop handles it.
    void Hit(BrCharacter* striker, BrObstacle* prop, char const* message)
    {
        app.GetMessageManager()->SendMessage(striker, prop, NoxUnicode(message), nullptr, 0);
        // Two frames of 0.01 s, kept this short so that a flight started by the hit has hardly
        // moved when the caller looks at the prop.
        app.Run(0.02f, 0.01f);
    }

    unsigned int Particles() const { return BrFxProbe::FlyingParticles(app.GetFxGenerator()); }

    BrLevelFurnitureTestApplication app;
};

// Takes the list by value, so the character's own log stays intact while the copy is filtered.
std::vector<std::string> Without(std::vector<std::string> messages, char const* ignored)
{
    messages.erase(std::remove(messages.begin(), messages.end(), ignored), messages.end());
    return messages;
}
} // namespace

TEST_F(BrObstacleSequencesTest, ThreeHitsOfPowerFourBreakTenHitPoints)
{
    BrSoundNotingObstacle* crate = Prop("Crate");
    BrTestCharacter* striker = Striker(1.0f);
    striker->SetHitPower(Hit2, 4);

    Hit(striker, crate, "Hit2");
    // The hit points run 10, 6, 2, -2 over the three hits: the last value is not clamped at zero.
    EXPECT_EQ(crate->GetCurrentHitPoints(), 6.0f);
    EXPECT_EQ(crate->sounds, (std::vector<std::string>{"Crate_Hit.wav", "Gen_CoupObstacle.wav"}));
    unsigned int const thrown = Particles();
    EXPECT_GE(thrown, 1u);
    EXPECT_LE(thrown, 3u);
    BrFxGenerator const* fx = app.GetFxGenerator();
    for (unsigned int i = 0; i < fx->GetParticleCount(); ++i)
    {
        if (fx->GetParticle(i)->IsAlive())
        {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test that accepts any of the numbered debris animations.
            EXPECT_EQ(BrFxProbe::AnimationOf(fx->GetParticle(i)).rfind("Fx_Crate_Debrit_0", 0), 0u);
        }
    }

    Hit(striker, crate, "Hit2");
    // Drops the sounds of the first two hits, so that the check below sees those of the breaking
    // hit alone.
    crate->sounds.clear();
    Hit(striker, crate, "Hit2");
    EXPECT_EQ(crate->GetCurrentHitPoints(), -2.0f);
    EXPECT_EQ(crate->sounds, (std::vector<std::string>{"Crate_Break.wav"})) << "no hit sounds on the last hit";
    // The knock-out notice to the striker is itself a message and needs further frames to arrive.
    app.Run(0.02f, 0.01f);
    // Hit2 entries in the striker's log are left out of the comparison; what remains must be
    // exactly one KO.
    EXPECT_EQ(Without(striker->messages, "Hit2"), (std::vector<std::string>{"KO"}));
    // Breaking and being knocked out are separate states: the prop counts as KO after its flight
    // and blinking have ended.
    EXPECT_FALSE(crate->IsKO()) << "flying";
}

TEST_F(BrObstacleSequencesTest, EachHitMessageCostsItsKindsPower)
{
    BrGameAssetDesc golfDesc;
    golfDesc.m_Type = "Golf";
    NoxGameAsset* golf = app.GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&golfDesc);
    struct Case
    {
        char const* message;
        bool withGolf;
        float cost;
    };
    // The same Hit1 message costs 5 instead of 1 when the striker holds the Golf asset, so the
    // weapon takes part in choosing the power. The rows with cost 0 are messages that must leave
    // the prop untouched.
    Case const cases[] = {
        // Each kind's power is its value plus one.
        {"Hit1", false, 1},
        {"Hit1", true, 5},
        {"Hit2", false, 2},
        {"Hit3", false, 3},
        {"Hit4", false, 4},
        {"HitSpecialSoft", false, 13},
        {"HitBack", false, 11},
        {"HitRazadSpecialHard", false, 14},
        {"HitDoziSpecialHard", false, 14},
        {"HitZeridoSpecialHard", false, 14},
        {"HitSpecialCollab", false, 15},
        {"HitJump", false, 0},
        {"HitTaser", false, 0},
        {"HitFall", false, 0},
        {"HitObstacleFall", false, 0},
        {"Hello", false, 0},
    };
    BrSoundNotingObstacle* crate = Prop("Crate");
    BrTestCharacter* striker = Striker(1.0f);
    // Giving every kind a different power, none of them zero, makes each cost point to one kind,
    // and a cost of 0 cannot be blamed on a power left unset.
    for (int kind = Hit1; kind < HitCount; ++kind)
        striker->SetHitPower(static_cast<eBrHits>(kind), kind + 1);
    for (Case const& c : cases)
    {
        // Refilling to 100 keeps the costs independent and far from breaking the crate, the
        // highest being 15.
        crate->SetCurrentHitPoints(100.0f);
        // An ID of 0 stands for empty hands, and setting it in every case clears the weapon of the
        // case before.
        striker->SetWeaponID(c.withGolf ? golf->GetID() : 0);
        Hit(striker, crate, c.message);
        EXPECT_EQ(100.0f - crate->GetCurrentHitPoints(), c.cost) << c.message;
    }
}

TEST_F(BrObstacleSequencesTest, RaisedPropsAndSingleLookPropsTakeNothing)
{
    BrSoundNotingObstacle* crate = Prop("Crate");
    // Half a unit above the ground is already enough to make the crate immune.
    crate->SetGroundOffset(0.5f);
    BrSoundNotingObstacle* statue = Prop("Statue");
    BrTestCharacter* striker = Striker(1.0f);
    Hit(striker, crate, "Hit1");
    Hit(striker, statue, "Hit1");
    EXPECT_EQ(crate->GetCurrentHitPoints(), 10.0f);
    // The Statue entry gives no HitPoints, so 10 here is the default value, while the crate's 10
    // comes from its entry.
    EXPECT_EQ(statue->GetCurrentHitPoints(), 10.0f);
    EXPECT_TRUE(crate->sounds.empty());
    EXPECT_EQ(Particles(), 0u);
    EXPECT_EQ(crate->GetPosition().GetX(), 0.0f) << "no shake";
}

TEST_F(BrObstacleSequencesTest, PropFliesOffInTheStrikersDirection)
{
    struct Case
    {
        float heading;
        bool left;
    };
    // A heading of exactly 0 counts as left; only the positive heading in this table sends the
    // prop to the right.
    Case const cases[] = {{-1.0f, true}, {0.0f, true}, {1.0f, false}};
    for (Case const& c : cases)
    {
        BrSoundNotingObstacle* crate = Prop("Crate");
        // With one hit point left, a single Hit1 at the striker's default power is enough to break
        // the crate.
        crate->SetCurrentHitPoints(1.0f);
        Hit(Striker(c.heading), crate, "Hit1");
        app.Run(0.1f);
        float const x = crate->GetPosition().GetX();
        EXPECT_EQ(x < 0.0f, c.left) << c.heading;
        EXPECT_GT(crate->GetGroundOffset(), 0.0f) << "rising";
        EXPECT_GT(crate->GetPosition().GetY(), 0.0f);
    }
}

TEST_F(BrObstacleSequencesTest, KnockOutFlightBlinksOutAndRevealsItsPowerUps)
{
    BrSoundNotingObstacle* crate = Prop("Crate");
    BrGameAssetDesc desc;
    auto* powerUp = app.GetGameAssetManager()->CreateGameAsset<BrPowerUp, BrGameAssetDesc>(&desc);
    app.AddWorldChild(powerUp);
    // Hidden and disabled first, so that the checks after the hit prove the knock-out switched the
    // power-up on.
    powerUp->SetRender(false, true);
    powerUp->SetEnabled(false, true);
    crate->AddSpawnOnKO(powerUp->GetID());
    crate->SetCurrentHitPoints(1.0f);
    Hit(Striker(1.0f), crate, "Hit1");
    // The power-up appears as soon as the crate breaks, without waiting for the flight or the
    // blinking to end.
    EXPECT_TRUE(powerUp->GetRender());
    EXPECT_TRUE(powerUp->GetEnabled());

    // The flight: up and back below the start line in about a third of a second, steps of 0.1 s.
    float flight = 0.0f;
    // The 2 s limit keeps a prop that never comes down from hanging the test; the check on the
    // flight time then fails instead.
    while (crate->GetPosition().GetY() >= 0.0f && flight < 2.0f)
    {
        app.Run(0.1f);
        flight += 0.1f;
        EXPECT_FALSE(crate->IsKO());
    }
    // The tolerance is half a step, so exactly four steps must pass: after 0.3 s the crate is
    // still at or above the start line, after 0.4 s it is below.
    EXPECT_NEAR(flight, 0.4f, 0.05f);
    EXPECT_LT(crate->GetGroundOffset(), 0.0f);
    float const restY = crate->GetPosition().GetY();

    auto* material = dynamic_cast<NoxColoredTextureMaterial*>(crate->GetMesh()->GetMaterial());
    ASSERT_NE(material, nullptr);
    float blink = 0.0f;
    while (crate->GetRender() && blink < 2.0f)
    {
        app.Run(0.05f, 0.05f);
        blink += 0.05f;
        // The frame that hides the crate also puts its alpha back to 1, which would fail the range
        // check below.
        if (!crate->GetRender())
            break;
        float const alpha = material->GetColor().GetAlpha();
        EXPECT_GE(alpha, 0.1f);
        EXPECT_LE(alpha, 0.9f);
        EXPECT_FALSE(crate->IsKO());
        EXPECT_EQ(crate->GetPosition().GetY(), restY) << "no longer flies";
    }
    // Blinking takes about 14 steps of 0.05 s, with one step either way allowed.
    EXPECT_NEAR(blink, 0.7f, 0.06f);
    EXPECT_TRUE(crate->IsKO());
    EXPECT_FALSE(crate->GetEnabled());
    EXPECT_EQ(material->GetColor().GetAlpha(), 1.0f);
    EXPECT_TRUE(app.IsLive(crate)) << "hidden, not deleted";
    EXPECT_TRUE(crate->GetSpriteAnimationPlayer()->GetSpriteAnimation()->GetName() == "Crate_Broken");
}

TEST_F(BrObstacleSequencesTest, FallingPropStrikesEachCharacterBelowOnceAndBreaksOnLanding)
{
    // The start height of 200 matches the GroundOffset in the Chandelier entry, so the ground lies
    // at y = 0, where both characters stand.
    BrSoundNotingObstacle* chandelier = Prop("Chandelier", NoxVector3D(0.0f, 200.0f, 0.0f));
    chandelier->SetHeight(400.0f);
    BrTestCharacter* under = Striker(1.0f, NoxVector3D(0.0f, 0.0f, 0.0f));
    under->SetHeight(200.0f);
    // At 600 units this character is far outside the collision zone, which reaches 60 units to
    // each side.
    BrTestCharacter* aside = Striker(1.0f, NoxVector3D(600.0f, 0.0f, 0.0f));
    aside->SetHeight(200.0f);
    BrGameAssetDesc causeDesc;
    NoxGameAsset* lever = app.GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&causeDesc);
    // The downcast is valid because the lever was created as a BrGameAsset just above. It is not a
    // character, so the fall has a cause that does no striking.
    chandelier->StartFallSequence(static_cast<BrGameAsset*>(lever));
    EXPECT_TRUE(chandelier->GetIsFalling());

    float t = 0.0f;
    while (chandelier->GetIsFalling() && t < 2.0f)
    {
        app.Run(0.1f);
        t += 0.1f;
    }
    // A fall of 0.49 s ends within the fifth step of 0.1 s, hence 0.5; four steps are too few.
    EXPECT_NEAR(t, 0.5f, 0.01f) << "0.49 s from 200 units";
    EXPECT_EQ(chandelier->GetGroundOffset(), 0.0f) << "landed; the flight starts at the next frame";
    EXPECT_EQ(chandelier->GetCurrentHitPoints(), 0.0f);
    // One more frame starts the flight and gives the strike message time to reach the character.
    app.Run(0.1f);
    EXPECT_EQ(std::count(under->messages.begin(), under->messages.end(), "HitObstacleFall"), 1);
    EXPECT_EQ(std::count(aside->messages.begin(), aside->messages.end(), "HitObstacleFall"), 0);
    EXPECT_TRUE(std::find(under->messages.begin(), under->messages.end(), "KO") == under->messages.end());
    EXPECT_GT(chandelier->GetPosition().GetX(), 0.0f) << "breaks by itself and flies to the right";
}

TEST_F(BrObstacleSequencesTest, StrikeDueJustBeforeTheLandingIsNotLostOnALongFrame)
{
    BrSoundNotingObstacle* chandelier = Prop("Chandelier", NoxVector3D(0.0f, 200.0f, 0.0f));
    chandelier->SetHeight(400.0f);
    BrTestCharacter* late = Striker(1.0f, NoxVector3D(600.0f, 0.0f, 0.0f));
    late->SetHeight(200.0f);
    chandelier->StartFallSequence(nullptr);
    // Four steps leave the prop in the air. At constant acceleration it has covered (0.4 / 0.49)²
    // of the 200 units, about 133.
    app.Run(0.4f);
    ASSERT_TRUE(chandelier->GetIsFalling());
    // Arrives below while the prop is still some 65 units up; the next 0.1 s step lands it.
    late->SetPosition(NoxVector3D(0.0f, 0.0f, 0.0f));
    // The first step lands the prop and the second delivers the message. The strike has to be
    // handled in the same step as the landing, or the character would never hear of it.
    app.Run(0.2f);
    EXPECT_FALSE(chandelier->GetIsFalling());
    EXPECT_EQ(std::count(late->messages.begin(), late->messages.end(), "HitObstacleFall"), 1);
}

TEST_F(BrObstacleSequencesTest, FallFromTheGroundBreaksAtOnceWithoutKOMessage)
{
    BrSoundNotingObstacle* crate = Prop("Crate");
    // Faces left on purpose: a normal hit from this striker would send the crate to the left, so
    // flying right shows that his direction is ignored.
    BrTestCharacter* striker = Striker(-1.0f);
    crate->StartFallSequence(striker);
    // With a ground offset of 0 there is no distance to fall, so one frame both ends the fall and
    // breaks the crate.
    app.Run(0.1f);
    EXPECT_FALSE(crate->GetIsFalling());
    EXPECT_EQ(crate->GetCurrentHitPoints(), 0.0f);
    EXPECT_EQ(crate->sounds, (std::vector<std::string>{"Crate_Break.wav"}));
    app.Run(0.1f);
    EXPECT_GT(crate->GetPosition().GetX(), 0.0f) << "to the right whoever caused it";
    // An empty log rules out the KO notice as well as a strike; at x = -100 he stands outside the
    // crate's zone, which ends at -40.
    EXPECT_TRUE(striker->messages.empty());
}

TEST_F(BrObstacleSequencesTest, FlatPropThrowsItsDebrisFromTheGround)
{
    BrSoundNotingObstacle* crate = Prop("Crate");
    // Replaces the height of 100 set by Prop, leaving almost no room above the ground for debris
    // to start from.
    crate->SetHeight(1.0f);
    Hit(Striker(1.0f), crate, "Hit1");
    EXPECT_GE(Particles(), 1u);
    EXPECT_LT(crate->GetCurrentHitPoints(), 10.0f);
}

TEST_F(BrObstacleSequencesTest, LookFollowsTheHitPoints)
{
    BrSoundNotingObstacle* crate = Prop("Crate");
    app.Run(0.1f);
    EXPECT_TRUE(crate->GetSpriteAnimationPlayer()->GetSpriteAnimation()->GetName() == "Crate_Intact");
    // Set directly, without a hit, so the change of look can come only from the hit points. Each
    // change is followed by a frame before the look is read.
    crate->SetCurrentHitPoints(0.0f);
    app.Run(0.1f);
    EXPECT_TRUE(crate->GetSpriteAnimationPlayer()->GetSpriteAnimation()->GetName() == "Crate_Broken");
    // Going back above zero restores the intact look, even at 4 of 10: the switch lies at zero and
    // works in both directions.
    crate->SetCurrentHitPoints(4.0f);
    app.Run(0.1f);
    EXPECT_TRUE(crate->GetSpriteAnimationPlayer()->GetSpriteAnimation()->GetName() == "Crate_Intact");
}
