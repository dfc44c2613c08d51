/*
 * Checks the defaults of a fresh BrDozeDesc, then steps a BrDoze in a test world and sends him a
 * key press that must leave his state and x as they were.
 */
#include "BrDoze.h"
#include "BrDozeDesc.h"
#include "BrPlayerTestApplication.h"

#include <gtest/gtest.h>

TEST(BrDoze, TheMentorHasABubbleMovesWithTheWorldAndIgnoresInput)
{
    BrDozeDesc desc;
    EXPECT_EQ(desc.m_Type, "Doze");
    EXPECT_TRUE(desc.m_HasBubble);
    EXPECT_EQ(desc.m_HScrollingSpeedCoef, 1.0f);
    EXPECT_EQ(desc.m_VScrollingSpeedCoef, 1.0f);
    EXPECT_FLOAT_EQ(desc.m_Scale.GetX(), 0.75f);

    BrPlayerTestApplication app;
    desc.m_HasBubble = false; // the test application has no bubble pictures
    BrDoze* doze = app.Create<BrDoze>(desc);
    app.AddWorldChild(doze);
    doze->SetCurrentHitPoints(10); // no Characters.xml entry in this test
    app.Step(0.0f);
    app.Step(0.1f);
    // Read after two steps, so that a change made while he settles in is not put down to the key.
    NoxTState<NoxGameAsset>* state = doze->GetStateMachine()->GetCurrentState();
    NoxVector3D const position = doze->GetPosition();
    app.keyboard->SetKeyState(NOX_KEY_D, true);
    NoxKeyboardEvent event(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_D, NoxUnicode());
    doze->ProcessInputEvent(event);
    app.Step(0.1f);
    // Pointers are compared, so entering a new state of the same type would fail too.
    EXPECT_EQ(doze->GetStateMachine()->GetCurrentState(), state);
    EXPECT_FLOAT_EQ(doze->GetPosition().GetX(), position.GetX());
}
