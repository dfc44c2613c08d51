/*
 * Runs a whole application against a hand-driven clock and checks start-up, frame stepping,
 * pausing, exit, deletion, screen visibility, debug markers and shutdown. The fixture initialises
 * a 1920 by 1080 application before each of its tests and terminates it afterwards; tests then
 * advance the clock and call RunFrame, reading the counters kept by TestApplication and
 * CountingAsset. The two lifecycle tests build their own application, because they need to look at
 * it after Term or to change how media paths are loaded.
 */
#include "NoxApplication.h"

#include "NoxArrayException.h"
#include "NoxAxisAlignedBox.h"
#include "NoxCamera.h"
#include "NoxException.h"
#include "NoxClock.h"
#include "NoxColor.h"
#include "NoxFileManager.h"
#include "NoxGameAsset.h"
#include "NoxGameAssetDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxInputManager.h"
#include "NoxMessage.h"
#include "NoxMessageManager.h"
#include "NoxRenderWindow.h"
#include "NoxRenderer.h"
#include "NoxSDLMouse.h"
#include "NoxTimer.h"
#include "NoxTimerManager.h"
#include "NoxWidget.h"
#include "NoxWidgetDesc.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace
{
// A world object that counts its updates and the messages it handles.
class CountingAsset : public NoxGameAsset
{
public:
    void Update(float dt) override
    {
        ++m_Updates;
        // The base call must stay: a queued message waits for the asset's update before it reaches
        // HandleMessage.
        NoxGameAsset::Update(dt);
    }
    void HandleMessage(NoxMessage* message) override
    {
        ++m_Messages;
        NoxGameAsset::HandleMessage(message);
    }
    int m_Updates = 0;
    int m_Messages = 0;
};

// The smallest application: an empty scene; the generated data folder is its only media path.
class TestApplication : public NoxApplication
{
public:
    void CreateScene() override { ++m_SceneCreated; }
    void DeleteScene() override { ++m_SceneDeleted; }
    void OrderWorldRoot() override { ++m_WorldOrders; }
    void OrderHUDRoot() override { ++m_HUDOrders; }
    // The slash is appended here because the folder is registered as a path prefix ending in one,
    // as the media paths test also expects.
    void LoadMediaPaths() override { GetFileManager()->AddMediaPath((testpaths::DataDir() + "/").c_str()); }
    void Update(float dt) override
    {
        ++m_Updates;
        // Keeps the step as the application passed it, after any limiting, so tests can compare it
        // with the clock's advance.
        m_LastDt = dt;
        NoxApplication::Update(dt);
    }
    void OnGainedInputFocus() override { ++m_FocusGained; }

    int m_SceneCreated = 0;
    int m_SceneDeleted = 0;
    int m_WorldOrders = 0;
    int m_HUDOrders = 0;
    int m_Updates = 0;
    int m_FocusGained = 0;
    float m_LastDt = 0.0f;
};

class NoxApplicationWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is fixed before Initialise so that no real time leaks into a frame. As the
        // first frame counts the whole reading of 100, tests that measure a step run one frame
        // beforehand to use it up.
        NoxClock::SetManualTime(100.0);
        try
        {
            m_App.Initialise(1920, 1080);
            // Widgets listen to the first mouse, as the game's do.
            m_App.GetInputManager()->AddDevice(new NoxSDLMouse());
        }
        catch (NoxException const& e)
        {
            // A failed start is reported with the engine's own description instead of as an
            // unknown exception.
            FAIL() << e.GetDescription();
        }
    }
    void TearDown() override
    {
        // The application is taken down while the clock is still manual; real time returns
        // afterwards so the setting does not carry over into other tests.
        m_App.Term();
        NoxClock::UseRealTime();
    }

    // Creates the asset through the application's manager, which gives it an ID that can be looked
    // up, and hangs it under the world root so that frames update it.
    CountingAsset* AddWorldChild()
    {
        NoxGameAssetDesc desc;
        auto* asset = m_App.GetGameAssetManager()->CreateGameAsset<CountingAsset, NoxGameAssetDesc>(&desc);
        m_App.GetWorldRoot()->AddChild(asset);
        return asset;
    }

    TestApplication m_App;
};

// The timer hands back the pointer registered with it, here the test's local counter, which must
// outlive the timer.
void CountTick(NoxTimer*, void* data) { ++*static_cast<int*>(data); }
} // namespace

TEST_F(NoxApplicationWindowTest, InitialiseCreatesEveryServiceAndTheThreeRoots)
{
    EXPECT_NE(m_App.GetMainWindow(), nullptr);
    EXPECT_NE(m_App.GetRenderer(), nullptr);
    EXPECT_NE(m_App.GetFileManager(), nullptr);
    EXPECT_NE(m_App.GetTextureManager(), nullptr);
    EXPECT_NE(m_App.GetSpriteManager(), nullptr);
    EXPECT_NE(m_App.GetTimerManager(), nullptr);
    EXPECT_NE(m_App.GetInputManager(), nullptr);
    EXPECT_NE(m_App.GetMaterialShelf(), nullptr);
    EXPECT_NE(m_App.GetMessageManager(), nullptr);
    EXPECT_NE(m_App.GetSoundManager(), nullptr);
    // Initialise itself builds the scene, exactly once.
    EXPECT_EQ(m_App.m_SceneCreated, 1);
    EXPECT_TRUE(m_App.GetIsRunning());
    EXPECT_FALSE(m_App.GetPaused());
    EXPECT_EQ(m_App.GetInputManager()->GetListnerCount(), 1u);

    // The roots are told apart by fixed IDs 1 to 3 and type names, while their names are empty and
    // none has a parent.
    struct Root
    {
        NoxGameAsset* asset;
        int id;
        const char* type;
    } roots[] = {{m_App.GetWorldRoot(), 1, "PerspectiveRoot"},
                 {m_App.GetHUDRoot(), 2, "OrthographicRoot"},
                 {m_App.GetDebugRoot(), 3, "DebugGameAssetRoot"}};
    for (const Root& root : roots)
    {
        ASSERT_NE(root.asset, nullptr);
        EXPECT_EQ(root.asset->GetID(), root.id);
        EXPECT_TRUE(root.asset->GetType() == root.type);
        EXPECT_EQ(root.asset->GetName().Length(), 0u);
        EXPECT_EQ(root.asset->GetParent(), nullptr);
    }
    EXPECT_STREQ(m_App.GetMainWindow()->GetCaption(), "The Brawlers");
}

TEST_F(NoxApplicationWindowTest, ScreenBoxSpansTheVisibleWorldPlane)
{
    NoxAxisAlignedBox* box = m_App.GetScreenBox();
    ASSERT_NE(box, nullptr);
    // The box is centred on the origin and keeps the window's shape: 396.3387 * 1920 / 1080 is
    // about 704.602.
    EXPECT_NEAR(box->GetMaximum().GetX(), 704.6022f, 0.01f);
    EXPECT_NEAR(box->GetMaximum().GetY(), 396.3387f, 0.01f);
    EXPECT_NEAR(box->GetMinimum().GetX(), -704.6022f, 0.01f);
    EXPECT_NEAR(box->GetMinimum().GetY(), -396.3387f, 0.01f);
}

TEST_F(NoxApplicationWindowTest, AFrameRunsOnlyWhenTheClockMoves)
{
    // The first frame measures from the last reading: none yet, so the clock's whole reading counts.
    EXPECT_TRUE(m_App.RunFrame());
    // The count is taken after the first frame, so the checks below concern just the repeated
    // reading and the 0.016 advance.
    int updates = m_App.m_Updates;
    EXPECT_FALSE(m_App.RunFrame()); // same reading: nothing happens
    EXPECT_EQ(m_App.m_Updates, updates);
    NoxClock::Advance(0.016);
    EXPECT_TRUE(m_App.RunFrame());
    EXPECT_EQ(m_App.m_Updates, updates + 1);
    EXPECT_NEAR(m_App.m_LastDt, 0.016f, 1e-5f);
    EXPECT_GT(m_App.m_WorldOrders, 0);
    EXPECT_GT(m_App.m_HUDOrders, 0);
}

TEST_F(NoxApplicationWindowTest, ALongStallBecomesAStepOfAtMostOneTenthOfASecond)
{
    // Uses up the clock's starting reading, so the next step would measure 5 seconds without the
    // limit.
    m_App.RunFrame();
    NoxClock::Advance(5.0);
    EXPECT_TRUE(m_App.RunFrame());
    // The excess is dropped from this step: 5.0 seconds arrive in Update as 0.1.
    EXPECT_FLOAT_EQ(m_App.m_LastDt, 0.1f);
}

TEST_F(NoxApplicationWindowTest, HUDRootSitsAtTheViewportCentre)
{
    m_App.RunFrame();
    // Half of the 1920 by 1080 window gives 960 and 540. The position is checked after a frame has
    // run.
    EXPECT_EQ(m_App.GetHUDRoot()->GetPosition(), NoxVector3D(960.0f, 540.0f, 0.0f));
}

TEST_F(NoxApplicationWindowTest, PauseStopsTheWorldButNotTimersOrMessages)
{
    // Run before the asset exists, so this frame cannot add to its update count.
    m_App.RunFrame();
    CountingAsset* asset = AddWorldChild();
    int ticks = 0;
    NoxTimer* timer = m_App.GetTimerManager()->AddTimer();
    timer->SetTimeLimit(100.0f);
    timer->SetTickCallBack(CountTick, &ticks);
    timer->Start();
    m_App.GetMessageManager()->SendMessage(nullptr, asset, "Hit", nullptr, 1);

    m_App.SetPaused(true);
    // The paused clock moves by 25 * 0.1 = 2.5 seconds in steps no longer than the frame limit, so
    // none of that time is cut off before it reaches the timer.
    for (int i = 0; i < 25; ++i)
    {
        NoxClock::Advance(0.1);
        m_App.RunFrame();
    }
    EXPECT_EQ(asset->m_Updates, 0);
    // A lower bound is enough to show that the timer ran while the world stood still.
    EXPECT_GE(ticks, 2);
    EXPECT_EQ(asset->GetQueuedMessageCount(), 1u); // delivered, waiting for the asset's next update

    m_App.SetPaused(false);
    NoxClock::Advance(0.1);
    m_App.RunFrame();
    // One frame after resuming gives exactly one update: the paused frames are not made up for.
    // The same update handles the waiting message.
    EXPECT_EQ(asset->m_Updates, 1);
    EXPECT_EQ(asset->m_Messages, 1);
    // Removed while ticks is still in scope, since the timer holds its address.
    m_App.GetTimerManager()->DeleteTimer(timer);
}

TEST_F(NoxApplicationWindowTest, ExitLetsTheCurrentFrameFinish)
{
    m_App.RunFrame();
    m_App.Exit();
    EXPECT_FALSE(m_App.GetIsRunning());
    NoxClock::Advance(0.02);
    // Counted after Exit, so the increase below proves that the frame still went through its
    // ordering step although the application no longer reports itself as running.
    int orders = m_App.m_HUDOrders;
    EXPECT_TRUE(m_App.RunFrame());
    EXPECT_EQ(m_App.m_HUDOrders, orders + 1);
}

TEST_F(NoxApplicationWindowTest, ObjectsMarkedDuringAFrameAreGoneAfterIt)
{
    m_App.RunFrame();
    CountingAsset* asset = AddWorldChild();
    // The ID is saved now because the asset pointer must not be used once the frame has destroyed
    // the object.
    int id = asset->GetID();
    asset->DeleteThisGameAsset();
    // Marking alone does not remove the object; it stays reachable by ID until the frame runs, so
    // code holding it earlier in the frame still finds it.
    EXPECT_NE(m_App.GetGameAssetManager()->GetGameAssetByID(id), nullptr);
    NoxClock::Advance(0.02);
    m_App.RunFrame();
    EXPECT_EQ(m_App.GetGameAssetManager()->GetGameAssetByID(id), nullptr);
    // The parent's child list must drop the object too, or the root would keep a dangling pointer.
    EXPECT_EQ(m_App.GetWorldRoot()->GetChildCount(), 0u);
}

TEST_F(NoxApplicationWindowTest, CursorIndexOutOfRangeRaises)
{
    // With no cursors, index 0 is already out of range, so the first lookup has to throw.
    EXPECT_EQ(m_App.GetCursorCount(), 0u);
    EXPECT_THROW(m_App.GetCursor(0), NoxArrayException);
}

TEST_F(NoxApplicationWindowTest, OnScreenAssetsAreTheVisibleDirectChildren)
{
    m_App.RunFrame();
    // The visible plane reaches to about 704.6 on the right, so the widget at 0 lies inside and
    // the one at 100000 far outside.
    for (float x : {0.0f, 100000.0f})
    {
        NoxWidgetDesc desc;
        desc.m_Position = NoxVector3D(x, 0.0f, 0.0f);
        NoxWidget* widget = m_App.GetGameAssetManager()->CreateGameAsset<NoxWidget, NoxWidgetDesc>(&desc);
        // A widget 10 units wide cannot reach back from 100000 into view.
        widget->SetWidth(10.0f);
        widget->SetHeight(10.0f);
        m_App.GetWorldRoot()->AddChild(widget);
    }
    AddWorldChild(); // no mesh: never on screen
    NoxClock::Advance(0.02);
    // The query is made after a frame has run with the three children in place.
    m_App.RunFrame();
    NoxTObjectArray<NoxGameAsset*> onScreen = m_App.GetOnScreenGameAssets();
    ASSERT_EQ(onScreen.GetSize(), 1u);
    // Child 0 is the widget added first, at x = 0; one result out of three children shows that
    // both others were left out.
    EXPECT_EQ(onScreen[0], m_App.GetWorldRoot()->GetChild(0));
}

TEST_F(NoxApplicationWindowTest, DebugMarkersLiveUnderTheDebugRoot)
{
    NoxWidget* marker = m_App.CreateDebugSprite(NoxVector3D(10.0f, 20.0f, 0.0f), NoxColor(1, 0, 0, 1), 4.0f);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetParent(), m_App.GetDebugRoot());
    EXPECT_FALSE(marker->GetEnabled());
    // The single size argument becomes the scale on all three axes.
    EXPECT_EQ(marker->GetScale(), NoxVector3D(4.0f, 4.0f, 4.0f));
    m_App.CreateDebugSprite(NoxVector3D(), NoxColor(0, 1, 0, 1), 2.0f);
    // Markers add up instead of replacing one another: the second call leaves the first in place.
    EXPECT_EQ(m_App.GetDebugRoot()->GetChildCount(), 2u);

    // An asset that is no marker is left alone.
    CountingAsset* other = AddWorldChild();
    m_App.DeleteDebugGameAsset(other);
    EXPECT_EQ(other->GetParent(), m_App.GetWorldRoot());

    m_App.DeleteDebugGameAsset(marker);
    // Deleting one marker leaves the other, so the call below still has something to clear.
    EXPECT_EQ(m_App.GetDebugRoot()->GetChildCount(), 1u);
    m_App.DeleteAllDebugGameAssets();
    EXPECT_EQ(m_App.GetDebugRoot()->GetChildCount(), 0u);
    NoxClock::Advance(0.02);
    // A frame after the deletions checks that it can run with the markers already detached.
    m_App.RunFrame();
}

TEST_F(NoxApplicationWindowTest, FullScreenSwitchKeepsWorkingAndSameStateChangesNothing)
{
    // Starts from whatever state the window has, so the test does not depend on the default mode.
    bool full = m_App.GetFullScreen();
    m_App.SetFullScreen(full);
    EXPECT_EQ(m_App.GetFullScreen(), full);
    m_App.SetFullScreen(!full);
    EXPECT_EQ(m_App.GetFullScreen(), !full);
    NoxClock::Advance(0.02);
    // A frame must still run after the window has changed mode.
    EXPECT_TRUE(m_App.RunFrame());
}

TEST(NoxApplicationLifecycleWindowTest, TermReleasesEveryServiceButTheShelfAndObjectManager)
{
    // Without the fixture, the test sets and restores the clock itself.
    NoxClock::SetManualTime(5.0);
    TestApplication app;
    app.Initialise(640, 480);
    app.Term();
    // Term deletes the scene, once, and the getters below return null instead of stale pointers.
    EXPECT_EQ(app.m_SceneDeleted, 1);
    EXPECT_EQ(app.GetMainWindow(), nullptr);
    EXPECT_EQ(app.GetRenderer(), nullptr);
    EXPECT_EQ(app.GetFileManager(), nullptr);
    EXPECT_EQ(app.GetTextureManager(), nullptr);
    EXPECT_EQ(app.GetSpriteManager(), nullptr);
    EXPECT_EQ(app.GetTimerManager(), nullptr);
    EXPECT_EQ(app.GetInputManager(), nullptr);
    EXPECT_EQ(app.GetMessageManager(), nullptr);
    EXPECT_EQ(app.GetSoundManager(), nullptr);
    EXPECT_EQ(app.GetWorldRoot(), nullptr);
    EXPECT_EQ(app.GetScreenBox(), nullptr);
    // These two outlive Term, so callers cannot take a null from the other getters to mean that
    // they are gone as well.
    EXPECT_NE(app.GetMaterialShelf(), nullptr);
    EXPECT_NE(app.GetGameAssetManager(), nullptr);
    NoxClock::UseRealTime();
}

TEST(NoxApplicationLifecycleWindowTest, MediaPathsFileAddsItsFoldersInOrder)
{
    // The engine's own step reads the file from the working folder.
    class MediaPathsApplication : public TestApplication
    {
    public:
        // Skips the override in TestApplication, which would add the data folder directly and
        // never read the file.
        void LoadMediaPaths() override { NoxApplication::LoadMediaPaths(); }
    };
    TestTempDir dir;
    {
        // The inner block closes the stream, so the text is on disk before Initialise reads it.
        std::ofstream out(dir.File("MediaPaths.xml"));
        out << "<Paths><Path>Textures/</Path><Path>" << testpaths::DataDir() << "/</Path></Paths>";
    }
    char previous[4096];
    // The working folder belongs to the whole process, so it is saved here and put back at the end
    // for later tests.
    ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
    ASSERT_EQ(chdir(dir.Path().c_str()), 0);
    NoxClock::SetManualTime(5.0);
    MediaPathsApplication app;
    app.Initialise(640, 480);
    // Exactly the two listed folders, in file order: the engine's step adds none of its own.
    EXPECT_EQ(app.GetFileManager()->GetMediaPathCount(), 2u);
    EXPECT_TRUE(app.GetFileManager()->GetMediaPath(0) == "Textures/");
    EXPECT_TRUE(app.GetFileManager()->GetMediaPath(1) == (testpaths::DataDir() + "/").c_str());
    app.Term();
    ASSERT_EQ(chdir(previous), 0);
    NoxClock::UseRealTime();
}
