// The play report's count of enemies drawn as one (BrStackWatch): two in play and in view within 2 units of
// each other for over a second, counted once for each time together, by kind.
#include "BrStackWatch.h"
#include "../World/BrFakeWorld.h"
#include "BrTFox.h"
#include "BrYuppie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(BrStackWatch, TwoInViewOnOneSpotForOverASecondAreOneStackOfTheirKind)
{
    struct Case
    {
        char const* name;
        char const* second; // the type beside a Yuppie at the origin
        float apart;        // world units along the street
        float seconds;      // of game, together
        bool secondInView;
        bool secondDown;    // no hit points left
        bool partedAndBack; // the same time again after a frame apart
        std::string summary;
    };
    float const dt = BrFakeWorld::FRAME60;
    Case const cases[] = {
        {"one spot for 1.2 s", "Yuppie", 0.0f, 1.2f, true, false, false, "1 stacks (Yuppie 1)"},
        {"1.5 units apart", "Yuppie", 1.5f, 1.2f, true, false, false, "1 stacks (Yuppie 1)"},
        {"2.5 units apart", "Yuppie", 2.5f, 1.2f, true, false, false, "0 stacks"},
        {"0.9 s only", "Yuppie", 0.0f, 0.9f, true, false, false, "0 stacks"},
        {"3 s: still one", "Yuppie", 0.0f, 3.0f, true, false, false, "1 stacks (Yuppie 1)"},
        {"one out of view", "Yuppie", 0.0f, 1.2f, false, false, false, "0 stacks"},
        {"one knocked out", "Yuppie", 0.0f, 1.2f, true, true, false, "0 stacks"},
        {"two kinds", "TFox", 0.0f, 1.2f, true, false, false, "1 stacks (TFox+Yuppie 1)"},
        {"twice, parted between", "Yuppie", 0.0f, 1.2f, true, false, true, "2 stacks (Yuppie 2)"},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld world{BrFakeWorld::Cast::YuppieAndTFox};
        BrEnemy* yuppie = world.AddEnemy<BrYuppie>("Yuppie", NoxVector3D(0.0f, -50.0f, 0.0f));
        NoxVector3D const beside(c.apart, -50.0f, 0.0f);
        BrEnemy* other = std::string(c.second) == "TFox"
                             ? static_cast<BrEnemy*>(world.AddEnemy<BrTFox>("TFox", beside))
                             : world.AddEnemy<BrYuppie>("Yuppie", beside);
        if (c.secondDown)
            other->SetCurrentHitPoints(0);
        std::vector<BrEnemy*> const enemies{yuppie, other};
        BrStackWatch watch;
        auto inView = [&](BrEnemy const* enemy) { return enemy != other || c.secondInView; };
        int lines = 0;
        auto together = [&]
        {
            for (int frame = 0; frame < static_cast<int>(c.seconds / dt + 0.5f); ++frame)
                lines += static_cast<int>(watch.Frame(enemies, dt, inView).size());
        };
        together();
        if (c.partedAndBack)
        {
            other->SetPosition(NoxVector3D(100.0f, -50.0f, 0.0f));
            watch.Frame(enemies, dt, inView);
            other->SetPosition(beside);
            together();
        }
        EXPECT_EQ(watch.Summary(), c.summary);
        EXPECT_EQ(lines, watch.Count()) << "a line for each stack";
    }
}
