/*
 * Checks what a new character consists of: statistics from its type's entry or from defaults, a
 * shadow, effect sprites and, on request, a bubble. These parts are children of the character and
 * are deleted with it. The XML text given to the application takes the place of the usual test
 * data.
 */
#include "BrBubble.h"
#include "BrCharacterTestApplication.h"
#include "BrGameAssetFileException.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorStop.h"

#include <gtest/gtest.h>

TEST(BrCharacterCreation, TypeWithoutEntryGetsTheDefaultsAndEveryPart)
{
    BrCharacterTestApplication app;
    // Called before the character is created, since the effects made with it are checked for their
    // animations.
    app.EnableSprites();
    BrTestCharacter* character = app.MakeCharacter("Nobody");
    EXPECT_EQ(character->GetScale().GetX(), 0.75f);
    EXPECT_EQ(character->GetCurrentLifeCount(), 1);
    EXPECT_EQ(character->GetCurrentHitPoints(), 0);
    EXPECT_EQ(character->GetCurrentSpeed(), 0.0f);
    EXPECT_EQ(character->GetJumpHeight(), 150.0f);
    EXPECT_EQ(character->GetMaxJumpSpeed(), character->GetMaxSpeed() + 100.0f);
    EXPECT_EQ(character->GetHitRange(HitTaser), 300.0f);
    EXPECT_NE(character->GetStopBehavior(), nullptr);
    EXPECT_FALSE(character->GetCanFreeFall());
    EXPECT_TRUE(character->GetVanishOnDeath());
    EXPECT_TRUE(character->GetFlyOnFall());
    EXPECT_EQ(character->GetBubble(), nullptr);
    // Creation only requests the first state. It is still pending and none is current, because the
    // application has not been stepped yet.
    ASSERT_NE(character->GetStateMachine()->GetPendingState(), nullptr);
    EXPECT_EQ(character->GetStateMachine()->GetCurrentState(), nullptr);

    NoxGameAsset* shadow = character->GetShadow().GetSprite();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->GetParent(), character);
    struct Effect
    {
        BrGameAsset* object;
        char const* name;
    };
    for (Effect effect : {Effect{character->GetDizzyStars(), "Fx_Dizzy"},
                          Effect{character->GetBerserkEffect(), "Fx_Berserk"}})
    {
        ASSERT_NE(effect.object, nullptr) << effect.name;
        EXPECT_EQ(effect.object->GetParent(), character);
        EXPECT_EQ(effect.object->GetType(), effect.name);
        // The effects exist from the start but are not drawn, so showing one later needs no
        // creation.
        EXPECT_FALSE(effect.object->GetRender());
        EXPECT_EQ(effect.object->GetDepth(), -1.0f);
        EXPECT_EQ(effect.object->GetSpriteAnimationPlayer()->GetSpriteAnimation()->GetName(), effect.name);
    }
}

TEST(BrCharacterCreation, SpeedLevelSetsMaximumAndJumpSpeeds)
{
    BrCharacterTestApplication app("<Characters><Character><Name>Two</Name><Speed>2</Speed></Character>"
                                   "</Characters>");
    BrTestCharacter* character = app.MakeCharacter("Two");
    // Speed level 2 gives a maximum of 412.5, and the jump maximum lies 100 above it, at 512.5.
    EXPECT_EQ(character->GetMaxSpeed(), 412.5f);
    EXPECT_EQ(character->GetMaxJumpSpeed(), 512.5f);
}

TEST(BrCharacterCreation, BubbleOnRequestIsAChildAndGoesWithTheCharacter)
{
    BrCharacterTestApplication app;
    BrTestCharacter* talker = app.MakeCharacter("Brawler", NoxVector3D(), true);
    BrBubble* bubble = talker->GetBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetParent(), talker);
    EXPECT_EQ(bubble->GetType(), "Bulle_Dialogue");
    EXPECT_FALSE(bubble->GetIsDisplayed());
    // Handles are taken while the parts are alive. They read null once their object is deleted,
    // whereas plain pointers could not be tested after that.
    NoxGameAssetHandle bubbleHandle(bubble);
    NoxGameAssetHandle shadowHandle(talker->GetShadow().GetSprite());
    NoxGameAssetHandle starsHandle(talker->GetDizzyStars());

    talker->DeleteThisGameAsset();
    // The deletion is carried out during the step, so the handles are read after it.
    app.Step();
    EXPECT_EQ(bubbleHandle.Get(), nullptr);
    EXPECT_EQ(shadowHandle.Get(), nullptr);
    EXPECT_EQ(starsHandle.Get(), nullptr);
}

TEST(BrCharacterCreation, MalformedEntryFailsTheCreation)
{
    BrCharacterTestApplication app("<Characters><Character><Name>Bad</Name><Wings>2</Wings></Character>"
                                   "</Characters>");
    // The application is built outside the check, so the bad entry must pass unnoticed there and
    // be refused only when a character of that type is created.
    EXPECT_THROW(app.MakeCharacter("Bad"), BrGameAssetFileException);
}
