/*
 * Plays the sniper set piece frame by frame and checks what a hero would see and hear: the sight,
 * its alarm and its shots. SniperScene builds the piece, a sight, two way points as limits and one
 * or two heroes, and a recorder notes sounds by frame. Triggered lends the sight a steering
 * behaviour and wakes the piece, which idles through its frames until then. Further tests cover
 * the limit list, deleted objects, and the links as read from and written to a scene.
 */
#include "BrExpectOutOfBounds.h"
#include "BrLevelScriptKinds.h"
#include "BrScene.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0602Sniper.h"
#include "BrSetPieceLinkElement.h"
#include "BrWayPoint.h"
#include "BrWayPointDesc.h"
#include "NoxMessageManager.h"
#include "NoxSteeringBehaviors.h"
#include "NoxXMLElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The sniper whose stopped sounds are noted too ("stop <name>").
class BrSniperStopNoting : public BrScriptTrigger0602Sniper
{
public:
    // Defined below the Sniper alias, because its body needs the complete recorder type.
    bool StopBrSound(NoxUnicode const& name) override;
};
using Sniper = BrScriptRecorder<BrSniperStopNoting>;

bool BrSniperStopNoting::StopBrSound(NoxUnicode const& name)
{
    // The cast down to the recorder holds only while objects of this class are created wrapped in
    // BrScriptRecorder, as both the fixture and AddScript do.
    auto* self = static_cast<Sniper*>(this);
    self->Game()->Note("stop " + name.ToUTF8());
    // The sound also leaves the recorder's playing set, so that it no longer counts as running;
    // erasing a name that is not there does nothing.
    self->playing.erase(name.ToUTF8());
    return true;
}

// Eight of these steps make exactly one second (0.125 s each), which the frame counts below rely
// on.
constexpr float kSniperStep = BrScriptTestGame::STEP;
// Midway between the limits on x and 450 above the heroes, so heroes at x 1200 and x 1800 are
// equally far from it.
NoxVector3D const kSightStart(1500.0f, 300.0f, 0.0f);

// The sniper set piece with its sight and the stretch 1000 < x < 2000, and the first hero at x 1200.
struct SniperScene
{
    // Takes at most two heroes, since players has two entries; with one, players[1] stays null.
    explicit SniperScene(unsigned int heroes = 1)
    {
        // Under its type name, as the factory makes it: heroes take the sniper's shot from nothing else.
        BrScriptTrigger0602SniperDesc pieceDesc;
        pieceDesc.m_Mouse = false;
        pieceDesc.m_Type = "0602Sniper";
        piece = game.app.GetGameAssetManager()->CreateGameAsset<Sniper, BrScriptTrigger0602SniperDesc>(
            &pieceDesc);
        game.app.AddWorldChild(piece);
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = kSightStart;
        sight = game.app.GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
        game.app.AddWorldChild(sight);
        // The far bound goes in first, so the list order is 2000, 1000 and does not follow x.
        limits[0] = AddWayPoint(2000.0f);
        limits[1] = AddWayPoint(1000.0f);
        piece->SetSniper(sight);
        piece->AddLimit(limits[0]);
        piece->AddLimit(limits[1]);
        for (unsigned int i = 0; i < heroes; ++i)
            players[i] =
                game.AddHero(i == 0 ? "Razad" : "Dozi", NoxVector3D(1200.0f + 100.0f * i, -150.0f, 0.0f));
    }

    BrWayPoint* AddWayPoint(float x)
    {
        BrWayPointDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = NoxVector3D(x, -150.0f, 0.0f);
        auto* wayPoint = game.app.GetGameAssetManager()->CreateGameAsset<BrWayPoint, BrWayPointDesc>(&desc);
        game.app.AddWorldChild(wayPoint);
        return wayPoint;
    }
    // Sets the velocity by hand instead of waiting for the steering: the lock-on counts while the
    // sight stands still and starts over when it moves.
    void Move(bool moving) { sight->SetVelocity(NoxVector3D(moving ? 100.0f : 0.0f, 0.0f, 0.0f)); }
    // The steering behaviours can't be told apart by count, so tests compare this with the number
    // taken before the piece was fired.
    unsigned int SightBehaviours() const { return sight->GetSteeringBehaviors()->GetSteeringBehaviorCount(); }
    // CleanUp destroys the object at once. The fixture's own pointer to it is not cleared and must
    // not be used afterwards.
    void Delete(NoxGameAsset* asset)
    {
        asset->DeleteThisGameAsset();
        game.app.GetGameAssetManager()->CleanUp();
    }

    BrScriptTestGame game;
    Sniper* piece = nullptr;
    BrGameAsset* sight = nullptr;
    BrWayPoint* limits[2] = {nullptr, nullptr};
    BrPlayer* players[2] = {nullptr, nullptr};
};
} // namespace

// With no limit nothing is in range; one limit opens everything to its right, so 1000.5 passes and
// 1000 does not; two limits give the open interval between them, in whichever order they were
// added.
TEST(BrSniperSetPieceTest, TheStretchIsOnXOnlyAndItsBoundsAreOutside)
{
    struct Case
    {
        std::vector<float> limits;
        float x;
        bool inRange;
    };
    Case const cases[] = {
        {{}, 1500.0f, false},
        {{1000.0f}, 1000.0f, false},
        {{1000.0f}, 1000.5f, true},
        {{1000.0f}, 999.0f, false},
        {{2000.0f, 1000.0f}, 1000.0f, false},
        {{2000.0f, 1000.0f}, 2000.0f, false},
        {{2000.0f, 1000.0f}, 1500.0f, true},
        {{1000.0f, 2000.0f}, 1500.0f, true},
        {{1000.0f, 2000.0f}, 2500.0f, false},
    };
    for (Case const& c : cases)
    {
        SniperScene scene;
        // The fixture's own two limits must go first, or the cases with none or one would still be
        // measured against them.
        scene.piece->RemoveAllLimits();
        for (float x : c.limits)
            scene.piece->AddLimit(scene.AddWayPoint(x));
        EXPECT_EQ(scene.piece->IsInRange(c.x), c.inRange) << c.limits.size() << " limits, x " << c.x;
    }
}

TEST(BrSniperSetPieceTest, TheLimitListKeepsTheLastTwoAndDuplicates)
{
    SniperScene scene;
    scene.piece->RemoveAllLimits();
    BrWayPoint* a = scene.AddWayPoint(1.0f);
    BrWayPoint* b = scene.AddWayPoint(2.0f);
    BrWayPoint* c = scene.AddWayPoint(3.0f);
    // The third addition pushes out the oldest entry: a, b becomes b, c.
    for (BrWayPoint* limit : {a, b, c})
        scene.piece->AddLimit(limit);
    ASSERT_EQ(scene.piece->GetLimitCount(), 2u);
    EXPECT_EQ(scene.piece->GetLimit(0), b);
    EXPECT_EQ(scene.piece->GetLimit(1), c);
    EXPECT_FALSE(scene.piece->IsLimit(a));
    scene.piece->RemoveLimit(a); // not there: nothing changes
    scene.piece->RemoveLimit(b);
    ASSERT_EQ(scene.piece->GetLimitCount(), 1u);
    EXPECT_EQ(scene.piece->GetLimit(0), c);
    scene.piece->SetLimit(0, a);
    EXPECT_TRUE(scene.piece->IsLimit(a));
    scene.piece->RemoveAllLimits();
    // The same way point twice fills both places; it is not merged into one.
    scene.piece->AddLimit(a);
    scene.piece->AddLimit(a);
    ASSERT_EQ(scene.piece->GetLimitCount(), 2u);
    EXPECT_EQ(scene.piece->GetLimit(1), a);
    BrExpectOutOfBounds([&] { scene.piece->GetLimit(2); }, [&] { scene.piece->SetLimit(2, b); });
}

TEST(BrSniperSetPieceTest, TheSightShowsSoundsTheAlarmAndFiresAfterMoreThanASecondStandingStill)
{
    SniperScene scene;
    // Hidden beforehand, so that the sight showing in frame 4 is the piece's doing.
    scene.sight->SetRender(false, true);
    unsigned int const ownBehaviours = scene.SightBehaviours();
    scene.game.Frames(scene.piece, 3); // idle until a hero fires it
    EXPECT_FALSE(scene.sight->GetRender());
    scene.piece->Triggered(scene.players[0]);
    EXPECT_EQ(scene.SightBehaviours(), ownBehaviours + 1);
    int const hp = scene.players[0]->GetCurrentHitPoints();

    // Frame 4: shown, the alarm starts, the aim is 50 above the hero.
    scene.game.Frame(scene.piece);
    EXPECT_TRUE(scene.sight->GetRender());
    EXPECT_EQ(scene.game.FrameOf("sound Alarme.wav"), 4);
    NoxVector3D const aim = scene.piece->GetAim();
    EXPECT_FLOAT_EQ(aim.GetX(), 1200.0f);
    EXPECT_FLOAT_EQ(aim.GetY(), -100.0f);
    // Standing still 0.625 s, moving a frame, then standing still again: a full second more is needed.
    scene.game.Frames(scene.piece, 4);
    // One moving frame throws away the 0.625 s gathered in frames 4 to 8, so the count restarts
    // from zero at frame 10.
    scene.Move(true);
    scene.game.Frame(scene.piece); // frame 9
    EXPECT_FLOAT_EQ(scene.piece->GetShotTimer(), 0.0f);
    scene.Move(false);
    scene.game.Frames(scene.piece, 8); // frames 10 to 17: exactly 1.0 s, not more
    EXPECT_EQ(scene.game.FrameOf("sound Tir_Viseur.wav"), -1);
    scene.game.Frame(scene.piece); // frame 18
    EXPECT_EQ(scene.game.FrameOf("sound Tir_Viseur.wav"), 18) << scene.game.Timeline();
    EXPECT_FLOAT_EQ(scene.piece->GetShotTimer(), 0.0f);
    // The shot reaches the hero, who takes it in his next update.
    scene.game.app.GetMessageManager()->Update(0.0f);
    scene.players[0]->HandleFrameMessages();
    EXPECT_LT(scene.players[0]->GetCurrentHitPoints(), hp);
    // The timer restarted at zero in frame 18, so frames 19 to 26 bring it to 1.0 s and frame 27
    // goes past it and fires.
    scene.game.Frames(scene.piece, 9);
    EXPECT_EQ(scene.game.Count("sound Tir_Viseur.wav"), 2); // the next one a second and a frame later
    EXPECT_EQ(scene.game.Count("sound Alarme.wav"), 1);     // the alarm started once
}

TEST(BrSniperSetPieceTest, AHeroLeavingTheStretchHidesTheSightAndStopsTheAlarmButKeepsTheLockOn)
{
    SniperScene scene;
    scene.piece->Triggered(scene.players[0]);
    scene.game.Frames(scene.piece, 4); // 0.5 s of lock-on
    scene.players[0]->SetPosition(NoxVector3D(2500.0f, -150.0f, 0.0f));
    // In range, a moving sight would reset the timer; out of range the 0.5 s stays as it was.
    scene.Move(true);
    scene.game.Frame(scene.piece);
    EXPECT_FALSE(scene.sight->GetRender());
    EXPECT_FALSE(scene.piece->GetPlayerWithinRange());
    EXPECT_EQ(scene.game.Count("stop Alarme.wav"), 1);
    EXPECT_FLOAT_EQ(scene.piece->GetShotTimer(), 0.5f);
    EXPECT_FLOAT_EQ(scene.sight->GetVelocity().GetX(), 100.0f); // the glide goes on hidden
    // Further frames out of range must not stop the alarm again.
    scene.game.Frames(scene.piece, 3);
    EXPECT_EQ(scene.game.Count("stop Alarme.wav"), 1);
}

// Distance is measured from the sight in the plane, not on x alone. In the case outside the
// stretch the first hero is about 602 away and the second 550, though on x the first is closer
// (400 against 550). The sight still shows there, because the first hero is inside.
TEST(BrSniperSetPieceTest, TheSightAimsAtTheNearestHeroWithHitPointsLeft)
{
    struct Case
    {
        char const* name;
        NoxVector3D first, second;
        int firstHitPoints, secondHitPoints;
        int target; // -1: nobody, the sight hides and stops dead
    };
    NoxVector3D const a(1200.0f, -150.0f, 0.0f);
    // As far from the sight as a, so if hit points were ignored the tie would go to the first hero
    // and the cases with him down would fail.
    NoxVector3D const b(1800.0f, -150.0f, 0.0f);
    NoxVector3D const mirror(2 * kSightStart.GetX() - 1200.0f, -150.0f, 0.0f); // as far as a
    Case const cases[] = {
        {"nearer second", a, NoxVector3D(1600.0f, -150.0f, 0.0f), 100, 100, 1},
        {"tie goes to the first", a, mirror, 100, 100, 0},
        {"first down at 0", a, b, 0, 100, 1},
        {"first down below 0", a, b, -3, 100, 1},
        {"second out of the stretch is still a target", NoxVector3D(1900.0f, -150.0f, 0.0f),
         NoxVector3D(2050.0f, 300.0f, 0.0f), 100, 100, 1},
        {"both down", a, b, 0, -3, -1},
    };
    for (Case const& c : cases)
    {
        SniperScene scene(2);
        scene.players[0]->SetPosition(c.first);
        scene.players[1]->SetPosition(c.second);
        scene.piece->Triggered(scene.players[0]);
        // A frame with both heroes standing starts the alarm, so that there is one to stop when
        // both go down.
        scene.game.Frame(scene.piece);
        scene.players[0]->SetCurrentHitPoints(c.firstHitPoints);
        scene.players[1]->SetCurrentHitPoints(c.secondHitPoints);
        // Gives the sight a speed to lose: with nobody left it is set to zero, unlike when a hero
        // merely leaves the stretch.
        scene.Move(true);
        scene.game.Frame(scene.piece);
        if (c.target < 0)
        {
            EXPECT_FALSE(scene.sight->GetRender()) << c.name;
            EXPECT_FLOAT_EQ(scene.sight->GetVelocity().Length(), 0.0f) << c.name;
            // Without a target the aim falls back to where the sight itself is.
            EXPECT_FLOAT_EQ(scene.piece->GetAim().GetX(), kSightStart.GetX()) << c.name;
            EXPECT_EQ(scene.game.Count("stop Alarme.wav"), 1) << c.name;
            continue;
        }
        NoxVector3D const expected = scene.players[c.target]->GetPosition() + NoxVector3D(0.0f, 50.0f, 0.0f);
        EXPECT_FLOAT_EQ(scene.piece->GetAim().GetX(), expected.GetX()) << c.name;
        EXPECT_FLOAT_EQ(scene.piece->GetAim().GetY(), expected.GetY()) << c.name;
        EXPECT_TRUE(scene.sight->GetRender()) << c.name;
    }
}

TEST(BrSniperSetPieceTest, TheGlideIsLentOnceAndGoesBackWhenTheSetPieceGoesFirst)
{
    SniperScene scene;
    unsigned int const ownBehaviours = scene.SightBehaviours();
    scene.piece->Triggered(scene.players[0]);
    // Reset followed by a second firing must not add a second glide, hence still one more than the
    // sight's own.
    scene.piece->Reset();
    scene.piece->Triggered(scene.players[0]);
    EXPECT_EQ(scene.SightBehaviours(), ownBehaviours + 1);
    // The sight outlives the piece here, so the lent behaviour has to be taken back before the
    // piece is gone, or the sight's next update would steer with it.
    scene.Delete(scene.piece);
    EXPECT_EQ(scene.SightBehaviours(), ownBehaviours);
    scene.sight->Update(kSniperStep); // steers with what it holds
}

TEST(BrSniperSetPieceTest, ADeletedSightOrLimitIsSkipped)
{
    SniperScene scene;
    scene.piece->Triggered(scene.players[0]);
    scene.game.Frame(scene.piece);
    // Only the limit at 2000 remains, so the hero at 1200 falls outside and the sight hides.
    scene.Delete(scene.limits[1]); // the stretch is now everything past x 2000
    scene.game.Frame(scene.piece);
    EXPECT_FALSE(scene.sight->GetRender());
    scene.players[0]->SetPosition(NoxVector3D(2100.0f, -150.0f, 0.0f));
    scene.game.Frame(scene.piece);
    EXPECT_TRUE(scene.sight->GetRender());
    scene.Delete(scene.sight);
    EXPECT_EQ(scene.piece->GetSniper(), nullptr);
    // Twenty frames are 2.5 s, long enough for two shots if the missing sight were not skipped.
    scene.game.Frames(scene.piece, 20);
    EXPECT_EQ(scene.game.Count("sound Tir_Viseur.wav"), 0);
}

TEST(BrSniperSetPieceTest, TheSceneFileLinksTheSightAndLimitsAndASaveWritesOnlyWhatIsStillThere)
{
    SniperScene scene;
    BrScene& sceneFile = *scene.game.app.GetScene();
    BrLevelScriptKinds::RegisterSceneKinds(sceneFile);
    BrSceneKind const* kind = sceneFile.GetRegistry().Find(NoxUnicode("Trigger"), NoxUnicode("0602Sniper"));
    ASSERT_NE(kind, nullptr);
    BrWayPoint* third = scene.AddWayPoint(3000.0f);
    // Links are stored as identifiers, so the scene must know these objects before m_Connect can
    // resolve them.
    BrSetPieceLinkElement::Know(sceneFile,
                                {scene.sight, scene.limits[0], scene.limits[1], third, scene.players[0]});
    // A second piece without links, so that what it holds afterwards came from the element alone.
    auto* fresh = scene.game.AddScript<BrSniperStopNoting, BrScriptTrigger0602SniperDesc>();
    // A hero named among the limits is no way point; of three way points the last two stay.
    BrSetPieceLinkElement const file(
        {{"Sniper", {scene.sight->GetID()}, false},
         {"Limits",
          {scene.limits[0]->GetID(), scene.players[0]->GetID(), scene.limits[1]->GetID(), third->GetID()},
          true}});
    kind->m_Connect(sceneFile, fresh, *file.element);
    EXPECT_EQ(fresh->GetSniper(), scene.sight);
    ASSERT_EQ(fresh->GetLimitCount(), 2u);
    EXPECT_EQ(fresh->GetLimit(0), scene.limits[1]);
    EXPECT_EQ(fresh->GetLimit(1), third);

    // Both go after linking, which leaves the piece with a sight and a limit that no longer exist
    // when it is written.
    scene.Delete(third);
    scene.Delete(scene.sight);
    NoxXMLElement saved(NoxUnicode("Trigger"), NoxUnicode(""));
    kind->m_Write(sceneFile, fresh, saved);
    ASSERT_EQ(saved.GetChildCount(), 3u);
    EXPECT_EQ(saved.GetChild(1)->GetName(), "Sniper");
    // A missing sight keeps its element with identifier 0, while a missing limit gets no entry at
    // all, leaving one of the two.
    EXPECT_EQ(saved.GetChild(1)->GetContent(), "0");
    EXPECT_EQ(saved.GetChild(2)->GetName(), "Limits");
    ASSERT_EQ(saved.GetChild(2)->GetChildCount(), 1u);
    EXPECT_EQ(saved.GetChild(2)->GetChild(0)->GetContent(), NoxUnicode(scene.limits[1]->GetID()));
}
