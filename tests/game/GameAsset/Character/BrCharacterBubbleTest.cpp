/*
 * Checks a character's speech bubble: when it exists, when it shows and when the character may
 * talk. A character gets one only if MakeCharacter is asked for it or CreateBubble is called;
 * Speak and Think then reuse that single object and never create one. Hiding keeps the bubble for
 * later lines, while destroying it leaves the character silent until CreateBubble is called again.
 */
#include "BrBubble.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateKO.h"
#include "BrCharacterTestApplication.h"
#include "NoxGameAssetManager.h"

#include <gtest/gtest.h>

TEST(BrCharacterBubble, CallsWithoutABubbleDoNothing)
{
    BrCharacterTestApplication app;
    BrTestCharacter* silent = app.MakeCharacter("Brawler");
    silent->Speak("Hello", 5.0f);
    silent->Think("Hmm", 5.0f);
    silent->HideBubble();
    silent->DestroyBubble();
    EXPECT_EQ(silent->GetBubble(), nullptr);
    EXPECT_FALSE(silent->GetIsBubbleVisible());
}

TEST(BrCharacterBubble, OneBubbleShowsSpeechAndThoughtUntilHidden)
{
    BrCharacterTestApplication app;
    app.EnableBubbleFont();
    BrTestCharacter* talker = app.MakeCharacter("Brawler", NoxVector3D(), true);
    BrBubble* bubble = talker->GetBubble();
    ASSERT_NE(bubble, nullptr);
    // An unchanged last ID proves that the second CreateBubble made no new asset, which comparing
    // pointers alone would not show.
    int const lastID = app.GetGameAssetManager()->GetLastID();
    talker->CreateBubble();
    EXPECT_EQ(talker->GetBubble(), bubble);
    EXPECT_EQ(app.GetGameAssetManager()->GetLastID(), lastID);

    talker->Speak("Hello", 0.0f);
    EXPECT_TRUE(talker->GetIsBubbleVisible());
    app.Step(0.1f);
    app.Step(0.1f);
    EXPECT_TRUE(talker->GetIsBubbleVisible()); // no time: shown until hidden
    talker->Think("Hmm", 2.0f);
    EXPECT_TRUE(talker->GetIsBubbleVisible());
    // Read through the pointer taken at the start, so the thought is known to be in the same
    // bubble that showed the speech.
    EXPECT_EQ(bubble->GetBubbleType(), 1);
    EXPECT_EQ(bubble->GetDisplayTime(), 2.0f);
    talker->HideBubble();
    EXPECT_FALSE(talker->GetIsBubbleVisible());
    talker->Speak("Hello", 2.0f);
    // An empty text hides the line that the call before has just shown, although a display time is
    // given.
    talker->Speak("", 2.0f);
    EXPECT_FALSE(talker->GetIsBubbleVisible());

    talker->DestroyBubble();
    EXPECT_EQ(talker->GetBubble(), nullptr);
    talker->Speak("Hello", 2.0f);
    EXPECT_FALSE(talker->GetIsBubbleVisible());
    talker->CreateBubble();
    EXPECT_NE(talker->GetBubble(), nullptr);
}

TEST(BrCharacterBubble, KnockOutAndRevivalHideTheLine)
{
    BrCharacterTestApplication app;
    app.EnableBubbleFont();
    BrTestCharacter* talker = app.MakeCharacter("Brawler", NoxVector3D(), true);
    HoldStill(talker);
    app.Step();
    // With a time of 0 the line cannot run out by itself, so only the knock-out, and later the
    // revival, can have hidden it.
    talker->Speak("Hello", 0.0f);
    talker->KO();
    EXPECT_FALSE(talker->GetIsBubbleVisible());
    talker->Speak("Hello", 0.0f);
    talker->Resurrect();
    EXPECT_FALSE(talker->GetIsBubbleVisible());
}

TEST(BrCharacterBubble, CanTalkUnlessKnockedDownOrOutOfLives)
{
    BrCharacterTestApplication app;
    BrTestCharacter* character = app.MakeCharacter("Brawler"); // no bubble: not part of the test
    HoldStill(character);
    app.Step();
    EXPECT_TRUE(character->CanUseBubble());

    character->GetStateMachine()->ChangeState(new BrCharacterStateKO(character));
    // ChangeState only requests the state; the step makes it current, and the answers below depend
    // on the current state.
    app.Step();
    ASSERT_NE(dynamic_cast<BrCharacterStateKO*>(character->GetStateMachine()->GetCurrentState()), nullptr);
    EXPECT_TRUE(character->CanUseBubble()); // lives left

    character->GetStateMachine()->ChangeState(new BrCharacterStateFall(character, 4, false, false));
    app.Step();
    EXPECT_FALSE(character->CanUseBubble());

    HoldStill(character);
    app.Step();
    EXPECT_TRUE(character->CanUseBubble());
    // The state stays the one that allowed talking a line earlier, so the refusal comes from the
    // life count alone.
    character->SetCurrentLifeCount(0);
    EXPECT_FALSE(character->CanUseBubble());
}
