#include "BrPlayerTestApplication.h"

#include "BrGameConstants.h"
#include "NoxAxisAlignedBox.h"
#include "NoxMesh.h"
#include "NoxSprite.h"
#include "NoxSpriteDesc.h"
#include "NoxSpriteManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace
{
constexpr float EDGE = BrGameConstants::VIEW_HALF_WIDTH;

// Heroes drawn as figures at the heroes' scale of 0.75: standing 40 pixels wide around the origin (15 world
// units each side), walking a narrow and a wide frame (-20 to 20, then -40 to 50 pixels when not mirrored),
// as the shipped walks change width from frame to frame.
class BrFigureApplication : public BrPlayerTestApplication
{
public:
    BrFigureApplication()
    {
        for (char const* hero : {"Razad", "Zerido"})
        {
            std::string const type = hero;
            AddFigure(type + "_MouvBaz", {{40.0f, 0.0f}});
            AddFigure(type + "_Marche", {{40.0f, 0.0f}, {90.0f, 5.0f}});
        }
    }

    BrPlayer* Walker(char const* type, float x)
    {
        BrPlayer* hero = Hero(type, NoxVector3D(x, -200.0f, 0.0f));
        hero->SetEnableControls(true);
        return hero;
    }

    // The drawn figure's extent along x.
    static float Left(BrPlayer* hero) { return hero->GetMesh()->GetBoundingBox()->GetWorldMinimum().GetX(); }
    static float Right(BrPlayer* hero) { return hero->GetMesh()->GetBoundingBox()->GetWorldMaximum().GetX(); }

private:
    struct Frame
    {
        float width;  // world units
        float offset; // world units, the frame's centre right of the origin
    };
    void AddFigure(std::string const& name, std::initializer_list<Frame> frames)
    {
        EnableSprites();
        NoxSpriteAnimation* animation =
            GetSpriteManager()->CreateAnimation(NoxUnicode(name.c_str()), 0.1f, true);
        for (Frame const& frame : frames)
        {
            NoxSpriteDesc desc;
            desc.Name = NoxUnicode((name + std::to_string(animation->GetFrameCount())).c_str());
            desc.Dimension = NoxVector2D(frame.width, 120.0f);
            NoxSprite* sprite = GetSpriteManager()->CreateSprite(desc);
            animation->AddFrame(
                new NoxSpriteAnimationFrame(sprite, NoxVector2D(frame.offset, 0.0f), NoxVector2D()));
        }
    }
};
} // namespace

TEST(BrPlayerView, AWalkingHeroStopsWithHisWholeFigureAtTheScreensEdge)
{
    struct Case
    {
        char const* what;
        float startX;
        NoxKey key;
    };
    Case const cases[] = {
        {"right, the scroll blocked", 500.0f, NOX_KEY_D},
        {"left, the scroll blocked", -500.0f, NOX_KEY_A},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        BrFigureApplication app;
        app.SetScrollBlock(true); // as a scroll blocker on screen holds it
        BrPlayer* hero = app.Walker("Razad", c.startX);
        app.Key(c.key, true);
        std::set<float> placesAtTheEdge;
        for (int i = 0; i < 30; ++i)
        {
            app.Step(0.1f);
            EXPECT_GE(BrFigureApplication::Left(hero), -EDGE) << "step " << i;
            EXPECT_LE(BrFigureApplication::Right(hero), EDGE) << "step " << i;
            if (i >= 20)
                placesAtTheEdge.insert(hero->GetPosition().GetX());
        }
        app.Key(c.key, false);
        // He reached the edge, and stands still there while the walk's frames change width.
        float const reach =
            c.key == NOX_KEY_D ? BrFigureApplication::Right(hero) : -BrFigureApplication::Left(hero);
        EXPECT_GT(reach, EDGE - 50.0f);
        EXPECT_EQ(placesAtTheEdge.size(), 1u);
    }
}

TEST(BrPlayerView, AHeroSetDownOutsideWalksInButNotFurtherOut)
{
    BrFigureApplication app;
    app.SetScrollBlock(true);
    BrPlayer* hero = app.Walker("Razad", 700.0f);
    app.Key(NOX_KEY_D, true);
    for (int i = 0; i < 5; ++i)
        app.Step(0.1f);
    EXPECT_LE(hero->GetPosition().GetX(), 700.0f);
    app.Key(NOX_KEY_D, false);
    app.Key(NOX_KEY_A, true);
    for (int i = 0; i < 10; ++i)
        app.Step(0.1f);
    app.Key(NOX_KEY_A, false);
    EXPECT_LT(hero->GetPosition().GetX(), 600.0f);
    EXPECT_LE(BrFigureApplication::Right(hero), EDGE);
}

TEST(BrPlayerView, APartnerWhoseFigureTheScrollWouldCarryOutOfViewHoldsItBack)
{
    struct Case
    {
        char const* what;
        float partnerX;
        float partnerVx;
        bool scrolling;
    };
    // The leader walks right at 300 units a second past the threshold; the scroll carries the partner left.
    Case const cases[] = {
        {"partner's origin inside, his figure at the edge", -EDGE + 15.0f, 0.0f, false},
        {"within one frame's scroll of the edge", -EDGE + 40.0f, 0.0f, false},
        {"well inside", -EDGE + 100.0f, 0.0f, true},
        {"at the edge, walking right faster than the leader", -EDGE + 15.0f, 400.0f, true},
        // The scroll carries a partner at the edge it heads to away from it.
        {"at the right edge, walking right as fast as the leader", EDGE - 15.0f, 300.0f, true},
        {"at the right edge, standing", EDGE - 15.0f, 0.0f, true},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        BrFigureApplication app;
        BrPlayer* leader = app.Hero("Razad", NoxVector3D(300.0f, -200.0f, 0.0f));
        BrPlayer* partner = app.Hero("Zerido", NoxVector3D(c.partnerX, -200.0f, 0.0f));
        leader->SetVelocity(NoxVector3D(300.0f, 0.0f, 0.0f));
        partner->SetVelocity(NoxVector3D(c.partnerVx, 0.0f, 0.0f));
        leader->ComputeScrolling(0.1f);
        EXPECT_EQ(app.GetIsScrolling(), c.scrolling);
    }
}

TEST(BrPlayerView, PuttingAHeroInViewMovesHimOnlyAsFarAsNeeded)
{
    struct Case
    {
        float x;
        float expected;
    };
    // Standing, his figure reaches 15 units each side of his origin.
    Case const cases[] = {
        {-700.0f, -EDGE + 15.0f}, {700.0f, EDGE - 15.0f}, {300.0f, 300.0f}, {-EDGE + 15.0f, -EDGE + 15.0f}};
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.x);
        BrFigureApplication app;
        BrPlayer* hero = app.Hero("Razad", NoxVector3D(c.x, -200.0f, 0.0f));
        hero->PutInView();
        EXPECT_FLOAT_EQ(hero->GetPosition().GetX(), c.expected);
    }
}
