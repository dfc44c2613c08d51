/*
 * Drives a test application frame by frame and checks what one update or one ordering call leaves
 * behind: fade, loading gate, scene change, joystick countdown, level clock, and the child order
 * of the world and HUD roots. The tests build their own application objects, so no state passes
 * from one to the next. For the drawing order, a slow reference order is computed from the current
 * children just before the application orders them, and the two lists must match. That sequence
 * matters, because ties are settled by the order the children already had.
 */
#include "BrApplication.h"

#include "BrCollisionZone.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrHud.h"
#include "BrProfile.h"
#include "BrScene.h"
#include "BrTestApplication.h"
#include "NoxGameAssetDesc.h"
#include "NoxTimer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A world object that counts its updates.
class CountingAsset : public BrGameAsset
{
public:
    // Counts first, then passes the time step on, so the object still updates like an ordinary
    // world object.
    void Update(float dt) override
    {
        ++updates;
        BrGameAsset::Update(dt);
    }
    int updates = 0;
};

// Fills in what the ordering tests need. The position keeps its default unless the caller sets it
// afterwards.
BrGameAssetDesc ObjectDesc(char const* name, float depth)
{
    BrGameAssetDesc desc;
    desc.m_Name = name;
    desc.m_Depth = depth;
    desc.m_Mouse = false;
    return desc;
}

// Reads the children from index 0 upwards, so the list shows the order the last ordering call
// left.
std::vector<std::string> ChildNames(NoxGameAsset* root)
{
    std::vector<std::string> names;
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        names.push_back(root->GetChild(i)->GetName().ToUTF8());
    return names;
}
// The drawing order as a selection over the whole ground band gave it: the reference the ordering must
// keep, ties and objects without a ground polygon included.
std::vector<NoxGameAsset*> SelectionOrder(NoxGameAsset* root)
{
    // Objects that are not a BrGameAsset count as depth 0, and so does a depth that is not a
    // number. Without that mapping the sort below would get an invalid comparison: NaN would seem
    // equal to both 2 and -1, which are not equal to each other.
    auto depth = [](NoxGameAsset* asset) {
        auto* object = dynamic_cast<BrGameAsset*>(asset);
        float const value = object != nullptr ? object->GetDepth() : 0.0f;
        return std::isnan(value) ? 0.0f : value;
    };
    std::vector<NoxGameAsset*> ordered;
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        ordered.push_back(root->GetChild(i));
    // The sort has to be stable: objects of equal depth outside the band keep their child order,
    // and the selection below starts from the order found here.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](NoxGameAsset* a, NoxGameAsset* b) { return depth(a) < depth(b); });
    // After the sort the zero depths lie side by side, so start and end enclose them. Depths -3,
    // 0, 0, 5 give start 1 and end 3. With no zero depth both equal the size and the selection
    // does nothing.
    size_t start = 0;
    while (start < ordered.size() && depth(ordered[start]) != 0.0f)
        ++start;
    size_t end = start;
    while (end < ordered.size() && depth(ordered[end]) == 0.0f)
        ++end;
    // Selection by swapping is not stable, and its exact result on ties is what is being
    // reproduced. Take right (200), none, left (-200), middle (0) on one line: the first pass
    // swaps left with right, none then stays at index 1, and the last swap puts middle before
    // right. Replacing this with a stable sort could give another order.
    for (size_t p = start; p < end; ++p)
    {
        size_t c = p;
        for (size_t j = p + 1; j < end; ++j)
        {
            auto* a = dynamic_cast<BrGameAsset*>(ordered[j]);
            auto* b = dynamic_cast<BrGameAsset*>(ordered[c]);
            // A pair with an object that is not the game's compares as (0, 0). The strict tests
            // below then keep the current candidate, so such an object neither replaces another
            // nor is replaced while it is the candidate.
            NoxVector2D const r =
                a != nullptr && b != nullptr ? a->ComputeRelativePerspectivePosition(b) : NoxVector2D(0.0f, 0.0f);
            // The greater Y goes first, and on an equal Y the smaller X. An exact tie keeps the
            // earlier candidate.
            if (r.GetY() > 0.0f || (r.GetY() == 0.0f && r.GetX() < 0.0f))
                c = j;
        }
        std::swap(ordered[p], ordered[c]);
    }
    return ordered;
}

// Copies the pointers, since the randomised tests give many objects the same name and names could
// not tell them apart.
std::vector<NoxGameAsset*> Children(NoxGameAsset* root)
{
    std::vector<NoxGameAsset*> children;
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        children.push_back(root->GetChild(i));
    return children;
}
} // namespace

TEST(BrApplicationFrame, FadeScreenStartsOpaqueAndFadesAtItsSpeed)
{
    BrTestApplication app;
    EXPECT_EQ(app.GetFadeAlpha(), 1.0f);
    EXPECT_EQ(app.GetHUDRoot()->GetChild(app.GetHUDRoot()->GetChildCount() - 1), app.GetFadeScreen());

    // A speed of -2 per second over 0.25 s takes 0.5 off the alpha, so two updates go from 1 to 0.
    // The fade must report its end in the same update that reaches 0.
    app.Fade(-2.0f);
    app.Update(0.25f);
    EXPECT_NEAR(app.GetFadeAlpha(), 0.5f, 1e-6f);
    EXPECT_TRUE(app.IsFading());
    app.Update(0.25f);
    EXPECT_EQ(app.GetFadeAlpha(), 0.0f);
    EXPECT_FALSE(app.IsFading());

    // Five steps of 0.1 s at 2 per second cover the whole way from 0 to 1.
    app.Fade(2.0f);
    for (int i = 0; i < 5; ++i)
        app.Update(0.1f);
    EXPECT_EQ(app.GetFadeAlpha(), 1.0f);
    EXPECT_FALSE(app.IsFading());
}

TEST(BrApplicationFrame, AFadeTowardsClearFromClearEndsAtTheFirstUpdate)
{
    BrTestApplication app;
    // This step would take off 100, far more than the alpha has, so the exact 0 below shows that
    // the value stops at the end of its range.
    app.Fade(-1000.0f);
    app.Update(0.1f);
    ASSERT_EQ(app.GetFadeAlpha(), 0.0f);
    // The alpha already is at the target of this fade. It must still finish, or code waiting on
    // IsFading would wait for ever.
    app.Fade(-1.0f);
    app.Update(0.01f);
    EXPECT_FALSE(app.IsFading());
    EXPECT_EQ(app.GetFadeAlpha(), 0.0f);
}

TEST(BrApplicationFrame, WhileLoadingOnlyTheWindowJoysticksFadeAndMenuRun)
{
    BrTestApplication app;
    BrGameAssetDesc desc = ObjectDesc("counter", 0.0f);
    CountingAsset* counter = app.Create<CountingAsset>(desc);
    app.AddWorldChild(counter);
    app.SetBaseScrollingSpeed(450.0f);
    // From here an update must leave the world alone while the fade goes on: 0.1 s at -1 per
    // second gives 0.9.
    app.SetIsLoading(true);
    ASSERT_TRUE(app.GetIsLoading());
    app.Fade(-1.0f);
    app.Update(0.1f);
    EXPECT_EQ(counter->updates, 0);
    // While loading, the getter answers 300 in place of the 450 set above. The set value is kept
    // underneath and comes back once loading ends.
    EXPECT_EQ(app.GetBaseScrollingSpeed(), 300.0f);
    EXPECT_NEAR(app.GetFadeAlpha(), 0.9f, 1e-6f);

    app.SetIsLoading(false);
    app.Update(0.1f);
    EXPECT_EQ(counter->updates, 1);
    EXPECT_EQ(app.GetBaseScrollingSpeed(), 450.0f);
}

TEST(BrApplicationFrame, APendingSceneChangeIsLoadedAtTheNextUpdateEvenWhileLoading)
{
    BrTestApplication app;
    // The stream is a temporary, so the scene file is closed at the end of this statement, before
    // anything reads it.
    std::ofstream(app.saves.Path() / "Scene_02.xml")
        << "<Scene><PlayerStart><XPos>0</XPos><YPos>0</YPos></PlayerStart>"
           "<YLimits><Min>-300</Min><Max>-60</Max></YLimits></Scene>";
    app.GetFileManager()->AddMediaPath(NoxUnicode(app.saves.Path().string().c_str()));
    app.GetHud()->Init();
    // Puts a combo on show so that the reset has something to clear.
    app.GetHud()->GetHudPlayer(0)->ShowCombo(1);
    // The second request replaces the first before either is loaded. Scene_01 has no file here,
    // and the name and limit checked below come from Scene_02.
    app.ChangeScene("Scene_01");
    app.ChangeScene("Scene_02");
    EXPECT_FALSE(app.GetScene()->GetIsLoaded());
    app.SetIsLoading(true);
    // A change waiting: the application does not count as loading, so the update reaches the load.
    EXPECT_FALSE(app.GetIsLoading());
    app.Update(0.1f);
    EXPECT_TRUE(app.GetScene()->GetIsLoaded());
    EXPECT_EQ(app.GetScene()->GetName(), "Scene_02");
    EXPECT_EQ(app.GetScene()->GetMaxYPos(), -60.0f);
    // The HUD was reset before the load.
    EXPECT_EQ(app.GetHud()->GetHudPlayer(0)->GetShownCombo(), nullptr);
    EXPECT_EQ(app.GetPendingSceneName(), NoxUnicode());
    // A marker value: a second load would bring back the -60 of the file.
    app.GetScene()->SetMaxYPos(0.0f);
    app.Update(0.1f);
    EXPECT_EQ(app.GetScene()->GetMaxYPos(), 0.0f); // not loaded twice
}

TEST(BrApplicationFrame, ASceneThatCannotBeLoadedIsReportedAndTheGameGoesOn)
{
    BrTestApplication app;
    // No file has this name. The request must be dropped after the failed try: a name left pending
    // would be tried again at the next update, and a loading state left on would stop the world.
    app.ChangeScene("NoSuchScene");
    app.Update(0.1f);
    EXPECT_FALSE(app.GetScene()->GetIsLoaded());
    EXPECT_FALSE(app.GetIsLoading());
    EXPECT_EQ(app.GetPendingSceneName(), NoxUnicode());
}

TEST(BrApplicationFrame, JoysticksRestartEveryTwoSecondsWithoutCarryingTheExcess)
{
    BrTestApplication app;
    app.RestartJoysticks(1.0f); // not armed yet
    EXPECT_EQ(app.joypad1->refreshes, 0);

    // Start-up arms the countdown as its last step; here one 5-second frame runs out of it.
    app.SetJoystickRestartCountdown(2.0f);
    // Five seconds would hold two periods of 2 s, yet one refresh is expected and the countdown
    // starts again at the full 2. The excess of 3 s is dropped.
    app.RestartJoysticks(5.0f);
    EXPECT_EQ(app.joypad1->refreshes, 1);
    EXPECT_EQ(app.joypad2->refreshes, 1);
    EXPECT_EQ(app.GetJoystickRestartCountdown(), 2.0f);
    // 1.5 s leaves 0.5 on the countdown, so nothing happens yet. The next 0.5 s brings it to
    // exactly 0, which already counts as run out.
    app.RestartJoysticks(1.5f);
    EXPECT_EQ(app.joypad1->refreshes, 1);
    app.RestartJoysticks(0.5f);
    EXPECT_EQ(app.joypad1->refreshes, 2);
}

TEST(BrApplicationFrame, LevelClockShowsTimeLeftOrElapsedTime)
{
    struct Case
    {
        BrGameMode mode;
        int level;
        bool brawling;
        char const* expected; // the shown minutes and seconds (30.5 s of 0.1 s steps end near .49 or .50);
                              // null: the HUD's time is not touched
    };
    // With a limit of 120 s and 30.5 s played, 89.5 s remain, shown as 01.29. Time attack and the
    // brawling case show the time left, story level 6 shows the elapsed 00.30, and the last two
    // cases leave the label alone.
    Case const cases[] = {
        {GAME_MODE_TIME_ATTACK, 0, false, "01.29."},
        {GAME_MODE_STORY, 2, true, "01.29."},
        {GAME_MODE_STORY, 6, false, "00.30."},
        {GAME_MODE_STORY, 2, false, nullptr},
        {GAME_MODE_SURVIVAL, 0, false, nullptr},
    };
    for (Case const& c : cases)
    {
        BrTestApplication app;
        // The profile, and with it the timer, comes from this call, and the cases below change
        // that profile in place.
        app.LoadProfiles();
        app.GetHud()->Init();
        BrProfile* profile = app.GetCurrentProfile();
        ASSERT_NE(profile, nullptr);
        profile->SetGameMode(c.mode);
        profile->SetLevel(c.level);
        profile->SetIsBrawling(c.brawling);
        NoxTimer* timer = profile->GetTimer();
        ASSERT_NE(timer, nullptr);
        timer->SetTimeLimit(120.0f);
        timer->Start();
        // A text the clock would not produce, so a label that was never written can be told from
        // one showing a time.
        app.GetHud()->GetTimeLabel()->SetText("untouched");
        // The clock counts in the engine's step of each update, before the time is shown.
        for (int i = 0; i < 305; ++i)
            app.Update(0.1f);
        // Just the first six characters are compared below, minutes and seconds with their dots.
        // The digits after them depend on how 305 steps of 0.1 add up in floating point.
        std::string const shown = app.GetHud()->GetTimeLabel()->GetText().ToUTF8();
        if (c.expected == nullptr)
            EXPECT_EQ(shown, "untouched") << c.mode << " " << c.level << " " << c.brawling;
        else
            EXPECT_EQ(shown.substr(0, 6), c.expected) << shown << " " << c.mode << " " << c.level;
    }
}

TEST(BrApplicationFrame, WorldOrderIsByDepthThenGroundPositionForDepthZero)
{
    BrTestApplication app;
    struct Entry
    {
        char const* name;
        float depth;
        float x, y; // ground centroid
    };
    // Added out of order on purpose of the check: near (-3) must come first and far (5) last,
    // whatever their ground points. Between the two at depth 0, back with Y 50 goes before front
    // with Y -100.
    Entry const entries[] = {{"far", 5, 0, 0}, {"front", 0, 0, -100}, {"near", -3, 0, 0}, {"back", 0, 0, 50}};
    for (Entry const& e : entries)
    {
        BrGameAssetDesc desc = ObjectDesc(e.name, e.depth);
        BrGameAsset* object = app.Create<BrGameAsset>(desc);
        // With a single point the centroid is that point, so the entry's x and y are directly the
        // values compared.
        object->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(e.x, e.y), true);
        app.AddWorldChild(object);
    }
    app.OrderWorldRoot();
    EXPECT_EQ(ChildNames(app.GetWorldRoot()), (std::vector<std::string>{"near", "back", "front", "far"}));
    // Ordering must leave the children attached: each one still names the world root as its
    // parent.
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_EQ(app.GetWorldRoot()->GetChild(i)->GetParent(), app.GetWorldRoot());
}

TEST(BrApplicationFrame, DepthZeroObjectsOnOneLineGoLeftFirstAndWithoutPolygonKeepTheirPlace)
{
    BrTestApplication app;
    struct Entry
    {
        char const* name;
        bool polygon;
        float x;
    };
    // The points share the Y of 10, which leaves the decision to X.
    Entry const entries[] = {{"right", true, 200}, {"none", false, 0}, {"left", true, -200}, {"middle", true, 0}};
    for (Entry const& e : entries)
    {
        BrGameAssetDesc desc = ObjectDesc(e.name, 0.0f);
        BrGameAsset* object = app.Create<BrGameAsset>(desc);
        if (e.polygon)
            object->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(e.x, 10.0f), true);
        app.AddWorldChild(object);
    }
    app.OrderWorldRoot();
    // Selection from "right": "none" compares as (0, 0) and never replaces; "left" does; and so on.
    EXPECT_EQ(ChildNames(app.GetWorldRoot()), (std::vector<std::string>{"left", "none", "middle", "right"}));
    // Ordering again leaves the order as it is.
    app.OrderWorldRoot();
    EXPECT_EQ(ChildNames(app.GetWorldRoot()), (std::vector<std::string>{"left", "none", "middle", "right"}));
}

// A mixed world: depths in front, behind and on the band (some not a number), ground centroids on a coarse
// grid so that many share a line or a spot, objects without a polygon and objects that are not the game's.
// Every frame some move; the order stays the one the selection gave, frame after frame.
TEST(BrApplicationFrame, WorldOrderIsTheSelectionOrderWithTiesAndObjectsWithoutPolygon)
{
    float const nan = std::numeric_limits<float>::quiet_NaN();
    // A seed fixes the random sequence, so a failure can be repeated from the seed in its message.
    for (unsigned int seed : {1u, 2u, 3u, 4u})
    {
        BrTestApplication app;
        std::mt19937 random(seed);
        // Gives 0 to count - 1. The count must be above zero.
        auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned int>(count)); };
        std::vector<BrGameAsset*> placed;
        for (int i = 0; i < 300; ++i)
        {
            if (pick(20) == 0)
            {
                NoxGameAssetDesc desc;
                app.AddWorldChild(app.Create<NoxGameAsset>(desc));
                continue;
            }
            // Five of the eight entries are 0 and NaN is ordered as 0, so about three quarters of
            // these objects land in the ground band.
            float const depths[] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 2.0f, -1.0f, nan};
            BrGameAssetDesc desc = ObjectDesc("object", depths[pick(8)]);
            BrGameAsset* object = app.Create<BrGameAsset>(desc);
            // About one object in ten gets no point. The others share 4 x 5 = 20 spots, which
            // makes exact ties certain among 300 objects.
            if (pick(10) != 0)
            {
                object->GetPerspectiveCollisionZone()->AddPoint(
                    NoxVector2D(static_cast<float>(pick(4)) * 10.0f, static_cast<float>(pick(5)) * 10.0f), true);
                // Holds just objects that have a point, because the moves below overwrite point 0.
                placed.push_back(object);
            }
            app.AddWorldChild(object);
        }
        if (seed == 4)
        {
            // A ground point out of range: the band is still ordered as the selection orders it.
            BrGameAssetDesc desc = ObjectDesc("far away", 0.0f);
            BrGameAsset* object = app.Create<BrGameAsset>(desc);
            // Y 10 is also a row of the grid, so this object shares a line with others and its
            // infinite X takes part in the comparison.
            object->GetPerspectiveCollisionZone()->AddPoint(
                NoxVector2D(std::numeric_limits<float>::infinity(), 10.0f), true);
            app.AddWorldChild(object);
        }
        for (int frame = 0; frame < 4; ++frame)
        {
            // Must be taken before OrderWorldRoot, as the reference starts from the child order
            // the application is about to sort.
            std::vector<NoxGameAsset*> const expected = SelectionOrder(app.GetWorldRoot());
            app.OrderWorldRoot();
            ASSERT_EQ(Children(app.GetWorldRoot()), expected) << "seed " << seed << " frame " << frame;
            for (NoxGameAsset* child : expected)
                ASSERT_EQ(child->GetParent(), app.GetWorldRoot());
            // Points change in place here, with no child added or removed, so the next frame must
            // notice new centroids by itself.
            for (int moves = 0; moves < 40; ++moves)
                placed[static_cast<size_t>(pick(static_cast<int>(placed.size())))]
                    ->GetPerspectiveCollisionZone()
                    ->SetPoint(0, NoxVector2D(static_cast<float>(pick(4)) * 10.0f, static_cast<float>(pick(5)) * 10.0f),
                               true);
        }
    }
}

// The keys the ordering keeps between frames follow every way an object's key changes: a step (the ground
// polygon follows the object), a new depth (a number or not), points added to or taken from the polygon, a
// polygon copied over, objects joining and leaving the world. Centroids lie apart (the sort) or on a coarse
// grid (the selection decides among equals); after each frame's changes the order is the selection's.
TEST(BrApplicationFrame, WorldOrderFollowsMovesDepthsPolygonsAndMembers)
{
    float const nan = std::numeric_limits<float>::quiet_NaN();
    for (unsigned int seed : {11u, 12u, 13u, 14u})
    {
        // Seeds 12 and 14 use the coarse grid, 11 and 13 the spread positions.
        bool const coarse = seed % 2 == 0;
        BrTestApplication app;
        std::mt19937 random(seed);
        auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned int>(count)); };
        auto spot = [&] {
            return coarse ? static_cast<float>(pick(5)) * 10.0f
                          : std::uniform_real_distribution<float>(-400.0f, 400.0f)(random);
        };
        // Adds a 40 by 16 rectangle around (0, 0), so its middle lies on the object's own
        // position. Call it on an object without points, as the points are added to those already
        // there.
        auto give = [&](BrGameAsset* object) {
            BrCollisionZone* zone = object->GetPerspectiveCollisionZone();
            zone->AddPoint(NoxVector2D(-20.0f, -8.0f), false);
            zone->AddPoint(NoxVector2D(20.0f, -8.0f), false);
            zone->AddPoint(NoxVector2D(20.0f, 8.0f), false);
            zone->AddPoint(NoxVector2D(-20.0f, 8.0f), true);
        };
        std::vector<BrGameAsset*> objects;
        // Also used in the middle of a run to bring in a new object. The objects list keeps those
        // that leave the world, so they can be picked again and put back.
        auto make = [&] {
            float const depths[] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 3.0f, -2.0f};
            BrGameAssetDesc desc = ObjectDesc("object", depths[pick(8)]);
            desc.m_Position = NoxVector3D(spot(), spot(), 0.0f);
            BrGameAsset* object = app.Create<BrGameAsset>(desc);
            if (pick(10) != 0)
                give(object);
            app.AddWorldChild(object);
            objects.push_back(object);
        };
        for (int i = 0; i < 400; ++i)
            make();
        // The changes made at the end of one frame are what the next frame's ordering has to take
        // in.
        for (int frame = 0; frame < 12; ++frame)
        {
            std::vector<NoxGameAsset*> const expected = SelectionOrder(app.GetWorldRoot());
            app.OrderWorldRoot();
            ASSERT_EQ(Children(app.GetWorldRoot()), expected) << "seed " << seed << " frame " << frame;
            for (int change = 0; change < 60; ++change)
            {
                BrGameAsset* object = objects[static_cast<size_t>(pick(static_cast<int>(objects.size())))];
                // Frames 3, 7 and 11 draw from all eight cases; the others stop at case 4, so
                // their set of children stays the same and keys alone change.
                switch (pick(frame % 4 == 3 ? 8 : 5))
                {
                case 0:
                case 1:
                case 2:
                {
                    // A step of -10 to 10 in X and -5 to 5 in Y is small against the spread of
                    // 800, so most neighbours keep their order. RefreshPosition follows because
                    // the ground polygon has to come along.
                    NoxVector3D const position = object->GetPosition();
                    object->SetPosition(NoxVector3D(position.GetX() + static_cast<float>(pick(21) - 10),
                                                    position.GetY() + static_cast<float>(pick(11) - 5), 0.0f));
                    object->RefreshPosition(false);
                    break;
                }
                case 3:
                {
                    // Moves the object into the band, out of it, or to NaN, which must be ordered
                    // as 0.
                    float const depths[] = {0.0f, 0.0f, 1.0f, -1.0f, nan};
                    object->SetDepth(depths[pick(5)]);
                    break;
                }
                case 4:
                    // Switches between having a polygon and having none, with both values of the
                    // removal flag.
                    if (object->GetPerspectiveCollisionZone()->GetPointCount() > 0)
                        object->GetPerspectiveCollisionZone()->RemoveAllPoints(pick(2) == 0);
                    else
                        give(object);
                    break;
                // The source is the first object made, whatever its polygon is at that time. It
                // may be empty, and it may be the very object picked, which makes this a
                // self-assignment.
                case 5:
                    *object->GetPerspectiveCollisionZone() = *objects[0]->GetPerspectiveCollisionZone();
                    break;
                // A detached object stays in the list, and a later pick finds it without a parent
                // and adds it again.
                case 6:
                    if (object->GetParent() != nullptr)
                        object->Detach();
                    else
                        app.AddWorldChild(object);
                    break;
                // Reached for 7, the highest value pick(8) can give.
                default:
                    make();
                    break;
                }
            }
        }
    }
}

TEST(BrApplicationFrame, OrderingLosesNoChildBeyondAThousand)
{
    BrTestApplication app;
    // Depths run from 1100 down to 1, the reverse of the wanted order, so the whole list has to be
    // rearranged. The HUD objects get the same values as Z.
    unsigned int const count = 1100;
    for (unsigned int i = 0; i < count; ++i)
    {
        BrGameAssetDesc desc = ObjectDesc("object", static_cast<float>(count - i));
        app.AddWorldChild(app.Create<BrGameAsset>(desc));
    }
    NoxGameAssetDesc hudDesc;
    for (unsigned int i = 0; i < count; ++i)
    {
        hudDesc.m_Position = NoxVector3D(0.0f, 0.0f, static_cast<float>(count - i));
        app.GetHUDRoot()->AddChild(app.Create<NoxGameAsset>(hudDesc));
    }
    app.OrderWorldRoot();
    app.OrderHUDRoot();
    // The counts are asserted first, since the index lookups below rely on them.
    ASSERT_EQ(app.GetWorldRoot()->GetChildCount(), count);
    ASSERT_EQ(app.GetHUDRoot()->GetChildCount(), count + 1); // and the fade screen
    EXPECT_EQ(static_cast<BrGameAsset*>(app.GetWorldRoot()->GetChild(0))->GetDepth(), 1.0f);
    EXPECT_EQ(static_cast<BrGameAsset*>(app.GetWorldRoot()->GetChild(count - 1))->GetDepth(), float(count));
    // The fade screen is the extra HUD child, so index count is the last one and holds the highest
    // Z.
    EXPECT_EQ(app.GetHUDRoot()->GetChild(count)->GetPosition().GetZ(), float(count));
}

TEST(BrApplicationFrame, HUDOrderIsByZAndKeepsTheOrderOfEquals)
{
    BrTestApplication app;
    NoxGameAsset* hud = app.GetHUDRoot();
    struct Entry
    {
        char const* name;
        float z;
    };
    // The fade screen was in the HUD root before these four and is expected ahead of a and b, the
    // other two at Z 0.
    for (Entry const& e : {Entry{"top", 5}, Entry{"a", 0}, Entry{"below", -1}, Entry{"b", 0}})
    {
        NoxGameAssetDesc desc;
        desc.m_Name = e.name;
        desc.m_Position = NoxVector3D(0.0f, 0.0f, e.z);
        hud->AddChild(app.Create<NoxGameAsset>(desc));
    }
    // Repeated, because an ordering that swapped equals would pass once and then change places
    // from frame to frame.
    for (int frame = 0; frame < 3; ++frame)
    {
        app.OrderHUDRoot();
        EXPECT_EQ(ChildNames(hud), (std::vector<std::string>{"below", "FadeScreen", "a", "b", "top"}));
    }
}

TEST(BrApplicationFrame, NothingIsOrderedOrDrawnInTheWorldWhileLoading)
{
    BrTestApplication app;
    // Added as 2 then 1, the reverse of depth order, so an unchanged list proves that the call did
    // nothing.
    for (float depth : {2.0f, 1.0f})
    {
        BrGameAssetDesc desc = ObjectDesc(depth == 2.0f ? "two" : "one", depth);
        app.AddWorldChild(app.Create<BrGameAsset>(desc));
    }
    app.SetIsLoading(true);
    app.OrderWorldRoot();
    EXPECT_EQ(ChildNames(app.GetWorldRoot()), (std::vector<std::string>{"two", "one"}));
}

TEST(BrApplicationFrame, CollisionZoneDisplayReachesEveryWorldObject)
{
    BrTestApplication app;
    BrGameAssetDesc desc = ObjectDesc("object", 0.0f);
    BrGameAsset* object = app.Create<BrGameAsset>(desc);
    app.AddWorldChild(object);
    // Set on the application after the object has joined the world, then read back from the
    // object. Switching it off must reach the object too.
    app.SetRenderPerspectiveCollisionZones(true);
    EXPECT_TRUE(object->GetRenderPerspectiveCollisionZone());
    app.SetRenderPerspectiveCollisionZones(false);
    EXPECT_FALSE(object->GetRenderPerspectiveCollisionZone());
}
