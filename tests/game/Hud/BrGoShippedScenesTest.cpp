#include "../Scene/BrSceneTestDocument.h"
#include "BrGameConstants.h"
#include "BrGoWatch.h"
#include "BrHud.h"
#include "BrHudGo.h"
#include "BrScrollBlocker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace BrSceneTestDocument;

namespace
{
// The fights are over: the enemies, the triggers and the rest go; the scroll blockers stay. Blockers that
// waited for enemies find them gone.
void EndEveryFight(BrSceneTestApp& app)
{
    NoxGameAsset* root = app.GetWorldRoot();
    std::vector<NoxGameAsset*> gone;
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        if (dynamic_cast<BrScrollBlocker*>(root->GetChild(i)) == nullptr)
            gone.push_back(root->GetChild(i));
    for (NoxGameAsset* object : gone)
    {
        root->RemoveChild(object);
        app.GetGameAssetManager()->DeleteGameAsset(object);
    }
}

bool WithinReach(BrScrollBlocker const* blocker, int way)
{
    float const half = BrGameConstants::VIEW_HALF_WIDTH;
    float const ahead = static_cast<float>(way) * blocker->GetPosition().GetX();
    return ahead > -half && ahead < half + BrGoWatch::ROOM;
}

// Where the arrow may stop showing with every fight over: the scene's end (the blocker placed farthest
// from the start) within reach of the view, or a blocker that waits for nobody holding the way on there
// (the scene moves on by its script: a portal, a door).
bool AtAnEnd(BrSceneTestApp& app, int way)
{
    BrScrollBlocker* end = nullptr;
    for (unsigned int i = 0; i < app.GetWorldRoot()->GetChildCount(); ++i)
    {
        auto* blocker = dynamic_cast<BrScrollBlocker*>(app.GetWorldRoot()->GetChild(i));
        if (blocker == nullptr)
            continue;
        if (end == nullptr || std::fabs(blocker->GetPlacedX()) > std::fabs(end->GetPlacedX()))
            end = blocker;
        if (blocker->GetEnemyCount() == 0 && blocker->GetBlockedDirection().GetX() == static_cast<float>(-way) &&
            WithinReach(blocker, way))
            return true;
    }
    return end != nullptr && WithinReach(end, way);
}

struct Walk
{
    int way = 0;
    unsigned int arrows = 0; // stops at which the arrow showed
    float walked = 0.0f;     // world units the view scrolled on
};

// With every fight over, the heroes stand until the Go arrow shows, then walk on the way it points,
// section after section, until it no longer shows.
Walk WalkThrough(BrSceneTestApp& app)
{
    Walk walk;
    walk.way = BrGoWatch::WayOn(app);
    if (walk.way == 0)
        return walk;
    BrHudGo* go = walk.way > 0 ? app.GetHud()->GetRightGo() : app.GetHud()->GetLeftGo();
    NoxVector3D const scrolling(static_cast<float>(-walk.way), 0.0f, 0.0f);
    for (int stop = 0; stop < 100; ++stop)
    {
        app.SetIsScrolling(false);
        app.RunFor(BrGoWatch::QUIET_TIME + 0.5f);
        if (!go->GetShown())
            break;
        ++walk.arrows;
        float const before = app.ScrollOffset().GetX();
        for (int frame = 0; frame < 40; ++frame)
        {
            app.SetScrollingDirection(scrolling);
            app.SetIsScrolling(true);
            app.Update(0.1f);
        }
        float const moved = std::fabs(app.ScrollOffset().GetX() - before);
        EXPECT_GT(moved, 0.0f) << "the arrow showed at stop " << stop << " but the view was held";
        if (moved == 0.0f)
            break;
        walk.walked += moved;
    }
    return walk;
}
} // namespace

// Whenever the way on is open and nobody is left to fight, the Go arrow shows: in every shipped scene it
// leads the heroes from the start through each section, and stops showing only where the scene moves on
// by its script. Level 1's first street had blockers that wait for nobody and never showed it.
TEST(BrGoShippedScenes, TheArrowLeadsThroughEverySceneOnceItsFightsAreOver)
{
    std::filesystem::path const levels = std::filesystem::path(NOX_TEST_SOURCE_DIR) / "data" / "levels";
    unsigned int scenes = 0;
    for (auto const& entry : std::filesystem::directory_iterator(levels))
    {
        std::string const file = entry.path().filename().string();
        if (entry.path().extension() != ".xml" || file == "Levels.xml" || file == "Arena.xml" ||
            file == "Dialogs.xml")
            continue;
        std::string const name = entry.path().stem().string();
        SCOPED_TRACE(name);
        BrSceneTestApp app;
        BrApplication::RegisterSceneKinds(*app.GetScene());
        app.GetHud()->Init();
        app.WriteScene(name, ReadFile(entry.path()));
        app.WriteScene("Arena", ReadFile(levels / "Arena.xml"));
        app.GetScene()->Load(NoxUnicode(name.c_str()), false);
        EndEveryFight(app);
        Walk const walk = WalkThrough(app);
        ASSERT_NE(walk.way, 0) << "every scene has its scroll blockers";
        EXPECT_TRUE(AtAnEnd(app, walk.way))
            << "the arrow stopped showing after " << walk.arrows << " stops and " << walk.walked
            << " units with the way on open";
        std::printf("%-16s way %+d: the arrow showed at %u stops over %.0f units\n", name.c_str(), walk.way,
                    walk.arrows, static_cast<double>(walk.walked));
        if (name == "L1S1")
        {
            EXPECT_EQ(walk.way, 1);
            // To its end: the blocker at 7400, held on screen.
            EXPECT_GT(walk.walked, 7400.0f - BrGameConstants::VIEW_HALF_WIDTH - BrGoWatch::ROOM - 50.0f);
        }
        if (name == "L3S3")
        {
            // Its end is on the left, past the blocker that waits for the last two.
            EXPECT_EQ(walk.way, -1);
            EXPECT_GT(walk.walked, 3300.0f - BrGameConstants::VIEW_HALF_WIDTH - BrGoWatch::ROOM - 50.0f);
        }
        ++scenes;
    }
    EXPECT_GE(scenes, 26u);
}
