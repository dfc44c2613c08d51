#include "../Scene/BrSceneTestDocument.h"
#include "BrAgent.h"
#include "BrApplication.h"
#include "BrLevelIntro.h"
#include "BrYuppie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

using namespace BrSceneTestDocument;

// The openings of levels 3 and 4 wait for their speaker within the view before his first line. Frozen
// where the scene places him, he comes there only as the heroes walk on: one placed past the view's edge
// held the opening until its time-out, and then spoke from out of sight.
TEST(BrLevelIntroShippedScenes, TheOpeningsSpeakerStandsWhereHeMaySpeak)
{
    struct Case
    {
        char const* scene;
        char const* speaker;
        std::function<bool(NoxGameAsset*)> is;
    };
    Case const cases[] = {
        {"L3S1", "the agent", [](NoxGameAsset* o) { return dynamic_cast<BrAgent*>(o) != nullptr; }},
        {"L4S1", "the yuppie", [](NoxGameAsset* o) { return dynamic_cast<BrYuppie*>(o) != nullptr; }},
    };
    std::filesystem::path const levels = std::filesystem::path(NOX_TEST_SOURCE_DIR) / "data" / "levels";
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.scene);
        BrSceneTestApp app;
        BrApplication::RegisterSceneKinds(*app.GetScene());
        app.WriteScene(c.scene, ReadFile(levels / (std::string(c.scene) + ".xml")));
        app.GetScene()->Load(NoxUnicode(c.scene), false);
        // The one the opening freezes: the first of his class shown and enabled.
        NoxGameAsset* speaker = nullptr;
        NoxGameAsset* root = app.GetWorldRoot();
        for (unsigned int i = 0; i < root->GetChildCount() && speaker == nullptr; ++i)
        {
            NoxGameAsset* child = root->GetChild(i);
            if (c.is(child) && child->GetEnabled() && child->GetRender())
                speaker = child;
        }
        ASSERT_NE(speaker, nullptr) << c.speaker;
        EXPECT_LE(speaker->GetPosition().GetX(), BrLevelIntro::IN_VIEW_X) << c.speaker;
    }
}
