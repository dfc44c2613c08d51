/*
 * Runs the whole application in a real window and reads back its services, sizes and pixels. The
 * fixture changes state that belongs to the process (working folder, save folder variable, video
 * subsystem, clock) and TearDown puts it back or shuts it down. Start builds and initialises the
 * application, and RunFrames then moves the manual clock and the application forward together.
 * Start returns the object even when initialising failed, so a test asserts m_Initialised before
 * it goes on. A test that calls Term itself must clear that flag, or TearDown would call Term
 * again.
 */
#include "BrApplication.h"

#include "BrLocKit.h"
#include "BrMainMenu.h"
#include "BrProfile.h"
#include "NoxCamera.h"
#include "NoxClock.h"
#include "NoxCursor.h"
#include "NoxFont.h"
#include "NoxGLContext.h"
#include "NoxInputDevice.h"
#include "NoxInputManager.h"
#include "NoxRenderWindow.h"
#include "NoxRenderer.h"
#include "NoxTexture.h"
#include "NoxTextureManager.h"
#include "TestGLWindow.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// The whole game application on the test X server (1920 x 1080), run from the data folder as the game is,
// with its save folder in a folder of the test.
class BrApplicationWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestGLWindow::KeepServerConnection();
        // As before the game's first window: the desktop's mode is read from a fresh video subsystem.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Copied into a string at once, because the setenv below may invalidate the pointer getenv
        // returned.
        if (char const* old = std::getenv("XDG_DATA_HOME"))
            m_OldXdg = old;
        setenv("XDG_DATA_HOME", m_Home.Path().c_str(), 1);
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        // Kept before the chdir below, as TearDown needs it to go back.
        m_OldCwd = cwd;
        ASSERT_EQ(chdir(testpaths::DataDir().c_str()), 0);
        // From here on time moves only when a test advances it, so fades don't depend on the speed
        // of the machine. It is set before Start so that initialising sees the same clock.
        NoxClock::SetManualTime(100.0);
    }

    void TearDown() override
    {
        // Term is called only after an Initialise that succeeded. The application is then
        // destroyed before SDL_Quit, so that its destructor still finds SDL running.
        if (m_App && m_Initialised)
            m_App->Term();
        m_App.reset();
        NoxClock::UseRealTime();
        SDL_Quit();
        EXPECT_EQ(chdir(m_OldCwd.c_str()), 0);
        if (m_OldXdg)
            setenv("XDG_DATA_HOME", m_OldXdg->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        BrApplication::SetLangageFromCommandLine("en");
    }

    // A NoxException becomes a test failure instead of leaving the function, and m_Initialised
    // stays false. Because the new application is built before the assignment destroys the one it
    // replaces, a test that starts twice resets m_App first, so that two never exist together.
    BrApplication& Start()
    {
        m_App = std::make_unique<BrApplication>();
        try
        {
            // With ~0u for both sides the window takes the desktop's size, 1920 x 1080 on the test
            // server.
            m_App->Initialise(~0u, ~0u);
            m_Initialised = true;
        }
        catch (NoxException const& e)
        {
            ADD_FAILURE() << e.GetDescription();
        }
        return *m_App;
    }

    // Frames of 1/60 s on the test clock.
    void RunFrames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // The clock moves before the frame, so that the frame finds 1/60 s gone by. Ninety
            // frames make 1.5 s.
            NoxClock::Advance(1.0 / 60.0);
            m_App->RunFrame();
        }
    }

    std::string SaveFolder() const { return m_Home.Path().string() + "/TheBrawlers/"; }

    // Declared before m_App, so it is destroyed after it and the save folder outlasts the
    // application.
    TestTempDir m_Home;
    std::unique_ptr<BrApplication> m_App;
    // True from a successful Initialise until Term.
    bool m_Initialised = false;
    std::string m_OldCwd;
    // Empty when the variable was not set at all, which TearDown must tell apart from one set to
    // an empty text.
    std::optional<std::string> m_OldXdg;
};
} // namespace

TEST_F(BrApplicationWindowTest, StartUpCreatesTheGameServices)
{
    BrApplication& app = Start();
    ASSERT_TRUE(m_Initialised);
    EXPECT_NE(app.GetLevel(), nullptr);
    EXPECT_NE(app.GetScene(), nullptr);
    EXPECT_NE(app.GetEditor(), nullptr);
    EXPECT_NE(app.GetTriggerGenerator(), nullptr);
    EXPECT_NE(app.GetOnomatopoeiaManager(), nullptr);
    EXPECT_NE(app.GetFxGenerator(), nullptr);
    EXPECT_NE(app.GetSoundPlayer(), nullptr);
    EXPECT_NE(app.GetMainMenu(), nullptr);
    EXPECT_NE(app.GetHud(), nullptr);
    ASSERT_NE(app.GetLocKit(), nullptr);
    EXPECT_EQ(app.GetLocKit()->GetCurrentLanguage(), LANGUAGE_ENGLISH);
    EXPECT_EQ(app.GetJoystickRestartCountdown(), 2.0f);

    // Fonts 1 and 5 share one image with different grids.
    ASSERT_NE(app.GetBubbleFont(), nullptr);
    EXPECT_EQ(app.GetBubbleFont()->GetImageName(), "Typo_BrawlersNewNoir.tga");
    EXPECT_EQ(app.GetBubbleFont()->GetRealSymbolWidth(), 16.0f);
    EXPECT_EQ(app.GetNewNoirFont()->GetImageName(), "Typo_BrawlersNewNoir.tga");
    EXPECT_EQ(app.GetNewNoirFont()->GetRealSymbolWidth(), 32.0f);
    EXPECT_EQ(app.GetScoreFont()->GetImageName(), "Typo_Score.tga");
    EXPECT_EQ(app.GetZedoVavidOvarFont()->GetImageName(), "Typo_BrawlersNewBlancContourNoir.tga");
    EXPECT_EQ(app.GetOrangeFont()->GetImageName(), "Typo_BrawlersNewOrangeContourNoir.tga");

    NoxInputManager* input = app.GetInputManager();
    // Asserted rather than expected, because the loop below reads devices 0 to 3. Their order
    // counts too: the keyboard is looked up again at index 3.
    ASSERT_EQ(input->GetDeviceCount(), 4u);
    char const* names[] = {"Joypad 1", "Joypad 2", "Mouse", "Keyboard"};
    for (unsigned int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(input->GetDevice(i)->GetName(), names[i]);
        EXPECT_TRUE(app.IsListning(input->GetDevice(i)));
    }
    EXPECT_EQ(app.GetInputDevice(DEVICE_KEYBOARD), input->GetDevice(3));

    // The cursor is hidden and disabled at creation; the menu shows it.
    ASSERT_EQ(app.GetCursorCount(), 1u);
    EXPECT_EQ(app.GetCursor(0)->GetName(), "Cursor");
    EXPECT_TRUE(app.GetCursor(0)->GetRender());
    EXPECT_FALSE(app.GetCursor(0)->GetEnabled());

    // The fade screen starts opaque black and the first screen, entered at the first frame, clears it.
    ASSERT_NE(app.GetFadeScreen(), nullptr);
    EXPECT_EQ(app.GetFadeScreen()->GetName(), "FadeScreen");
    EXPECT_EQ(app.GetFadeScreen()->GetParent(), app.GetHUDRoot());
    EXPECT_EQ(app.GetFadeAlpha(), 1.0f);
    // No frame has run yet, so the first screen is still waiting and the fade is still opaque.
    EXPECT_TRUE(app.GetMainMenu()->IsChangingScreen());
}

TEST_F(BrApplicationWindowTest, AMissingProfilesFileIsWrittenCompressedWithFiveFreeSlots)
{
    BrApplication& app = Start();
    ASSERT_TRUE(m_Initialised);
    // The home folder is new for this test, so the five profiles can't come from an earlier file.
    // They are slots: none of them counts as active.
    ASSERT_EQ(app.GetProfileCount(), 5u);
    EXPECT_EQ(app.GetCurrentProfile(), app.GetProfile(0));
    EXPECT_EQ(app.GetActiveProfileCount(), 0u);
    std::ifstream file(SaveFolder() + "Profiles.xml", std::ios::binary);
    ASSERT_TRUE(file.good());
    // The extra parentheses around the first iterator keep the compiler from reading this line as
    // the declaration of a function.
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 8u);
    // The engine's compressed form: '7' 'z' 0 0, the plain length, a zlib stream.
    EXPECT_EQ(bytes[0], '7');
    EXPECT_EQ(bytes[1], 'z');
}

TEST_F(BrApplicationWindowTest, TheWindowOpensAtTheDesktopSizeAsAWindowWithItsCaption)
{
    BrApplication& app = Start();
    ASSERT_TRUE(m_Initialised);
    EXPECT_EQ(app.GetGameRes()->GetCurrentScrRes().width, 1920u);
    EXPECT_EQ(app.GetGameRes()->GetCurrentScrRes().height, 1080u);
    EXPECT_EQ(app.GetMainWindow()->GetWidth(), 1920u);
    EXPECT_EQ(app.GetMainWindow()->GetHeight(), 1080u);
    // The new profile asks for no full screen.
    EXPECT_FALSE(app.GetFullScreen());
    EXPECT_EQ(TestGLWindow::Caption(), "The Brawlers");
    // A scale of 1 belongs to 1920 x 1080, the size the HUD is laid out for.
    EXPECT_FLOAT_EQ(app.GetHUDRoot()->GetScale().GetX(), 1.0f);
    EXPECT_FLOAT_EQ(app.GetHUDRoot()->GetScale().GetY(), 1.0f);
}

TEST_F(BrApplicationWindowTest, AWindowSizeRequestResizesWindowViewportCamerasAndHUD)
{
    BrApplication& app = Start();
    ASSERT_TRUE(m_Initialised);
    // This request is replaced before any frame runs. Had it been the one carried out, the
    // camera's aspect ratio would be 1.333 instead of 1.778.
    app.SetWindowSize(1024, 768);
    app.SetWindowSize(1280, 720);
    RunFrames(1);
    EXPECT_FALSE(app.WindowSizeRequested());
    EXPECT_EQ(app.GetMainWindow()->GetWidth(), 1280u);
    EXPECT_EQ(app.GetMainWindow()->GetHeight(), 720u);
    EXPECT_EQ(app.GetRenderer()->GetViewportWidth(), 1280u);
    EXPECT_EQ(app.GetRenderer()->GetViewportHeight(), 720u);
    EXPECT_FLOAT_EQ(app.GetWorldCamera()->GetAspectRatio(), 1280.0f / 720.0f);
    EXPECT_EQ(app.GetHUDCamera()->GetViewportWidth(), 1280u);
    // The HUD is scaled by window size over layout size: 1280 / 1920 and 720 / 1080 both give
    // 0.667.
    EXPECT_FLOAT_EQ(app.GetHUDRoot()->GetScale().GetX(), 1280.0f / 1920.0f);
    EXPECT_FLOAT_EQ(app.GetHUDRoot()->GetScale().GetY(), 720.0f / 1080.0f);
    // Frames go on in the new context.
    RunFrames(3);
    EXPECT_TRUE(app.GetIsRunning());
}

// The street is laid out for x -640..640 at depth 0: every window shape shows that width, a narrower one
// more above and below.
TEST_F(BrApplicationWindowTest, EveryWindowShapeShowsTheStreetsWholeWidth)
{
    BrApplication& app = Start();
    ASSERT_TRUE(m_Initialised);
    struct Case
    {
        unsigned int width, height;
        // Follows from the fixed half width of 640: 640 * 600 / 800 = 480, 640 * 800 / 1280 = 400
        // and 640 * 1080 / 1920 = 360.
        float halfHeight; // world units at depth 0
    };
    for (Case const& c : {Case{800, 600, 480.0f}, Case{1280, 800, 400.0f}, Case{1920, 1080, 360.0f}})
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        app.SetWindowSize(c.width, c.height);
        RunFrames(1);
        NoxCamera const* camera = app.GetWorldCamera();
        // The street's plane is at z = 0, so the camera's own z is its distance from that plane.
        float const distance = camera->GetPosition().GetZ();
        EXPECT_NEAR(camera->GetHalfWidthAt(distance), 640.0f, 1.0f);
        EXPECT_NEAR(camera->GetHalfHeightAt(distance), c.halfHeight, 1.0f);
    }
}

TEST_F(BrApplicationWindowTest, FramesFadeTheBlackScreenAwayAndShowTheLogo)
{
    BrApplication& app = Start();
    ASSERT_TRUE(m_Initialised);
    // 1.5 s on the test clock, enough for the fade to finish.
    RunFrames(90);
    EXPECT_EQ(app.GetFadeAlpha(), 0.0f);
    EXPECT_FALSE(app.IsFading());
    // Draw one more frame and read it back before it is shown: the first screen's logo lights the middle.
    NoxClock::Advance(1.0 / 60.0);
    // The steps of a frame are called by hand in their order, stopping short of PostRender. The
    // pixels have to be read before the buffers are swapped, because the back buffer's content
    // can't be relied on afterwards.
    app.Update(1.0f / 60.0f);
    app.GetRenderer()->PreRender();
    app.RenderWorld();
    app.RenderHUD();
    // A strip of 200 full rows with four bytes a pixel. OpenGL counts rows from the bottom, so
    // rows 440 to 639 lie around the middle row, 540.
    std::vector<unsigned char> pixels(1920 * 200 * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 440, 1920, 200, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // A pixel counts as lit when its red, green and blue add up to more than 150: a grey of 51
    // gives 153 and counts, a grey of 50 does not. The strip has 384,000 pixels, of which more
    // than 500 must be lit.
    int lit = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
        if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 150)
            ++lit;
    EXPECT_GT(lit, 500);
    app.GetRenderer()->PostRender();
}

// The start reads only the headers of its images (fonts, HUD); the first frame loads its own screen's, and
// the frames after it fill the rest, one a frame.
TEST_F(BrApplicationWindowTest, TheStartPutsOffTheImagesAndTheFramesAfterTheFirstFillThem)
{
    BrApplication& app = Start();
    ASSERT_TRUE(m_Initialised);
    NoxTextureManager* textures = app.GetTextureManager();
    // Counts afresh at each call, as the first frame may add textures to the manager's list.
    auto pending = [textures] {
        unsigned int count = 0;
        for (unsigned int i = 0; i < textures->GetTextureCount(); ++i)
            count += textures->GetTexture(i)->IsPending() ? 1 : 0;
        return count;
    };
    unsigned int const atStart = pending();
    EXPECT_GT(atStart, 10u) << "fonts and HUD images wait";
    // Putting off ends with the start.
    EXPECT_FALSE(textures->GetDeferring());
    RunFrames(1);
    NoxTexture* logo = textures->FindTexture(NoxUnicode("Logo_TavroGames_00.tga"));
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->IsPending()) << "the first screen's own, drawn by the first frame";
    unsigned int const afterFirst = pending();
    // At most one fewer may be waiting: from 40, 39 passes and 38 fails. The 1 is added on the
    // left so that no unsigned subtraction can wrap around.
    EXPECT_GE(afterFirst + 1, atStart) << "the first frame fills only what it draws";
    RunFrames(1);
    EXPECT_EQ(pending(), afterFirst - 1) << "then one a frame";
    // At one image a frame, as many frames as there were images waiting at the start are enough to
    // fill the rest.
    RunFrames(static_cast<int>(atStart));
    EXPECT_EQ(pending(), 0u);
}

TEST_F(BrApplicationWindowTest, TheCommandLineLanguageIsTheKitsFirstLanguage)
{
    // Set before Start, since the kit takes its first language during initialising. TearDown goes
    // back to English.
    BrApplication::SetLangageFromCommandLine("fr");
    BrApplication& app = Start();
    ASSERT_TRUE(m_Initialised);
    EXPECT_EQ(app.GetLocKit()->GetCurrentLanguage(), LANGUAGE_FRENCH);
}

TEST_F(BrApplicationWindowTest, EventsNobodyReadsNeverCrowdOutTheCloseButton)
{
    BrApplication& app = Start();
    ASSERT_TRUE(m_Initialised);
    // Focus changes: each time the pointer leaves or enters the window, or another window takes the keys.
    for (int i = 0; i < 200; ++i)
    {
        SDL_Event focus = {};
        focus.type = SDL_ACTIVEEVENT;
        focus.active.gain = static_cast<Uint8>(i % 2);
        focus.active.state = SDL_APPMOUSEFOCUS;
        SDL_PushEvent(&focus);
        // SDL 1.2's queue has room for 128 events. Batches of 50 fit, but 200 do not, so the queue
        // stays usable only if frames also clear out the events that nobody asks for.
        if (i % 50 == 49)
            RunFrames(1);
    }
    RunFrames(1);
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    // A full queue would refuse the event here, and the close button would then be lost.
    ASSERT_EQ(SDL_PushEvent(&quit), 0) << "SDL's queue is full";
    RunFrames(1);
    EXPECT_FALSE(app.GetIsRunning());
}

TEST_F(BrApplicationWindowTest, ShutdownReleasesEveryGameService)
{
    BrApplication& app = Start();
    ASSERT_TRUE(m_Initialised);
    RunFrames(2);
    app.Exit();
    RunFrames(1);
    EXPECT_FALSE(app.GetIsRunning());
    app.Term();
    // Tells TearDown not to call Term again. The object itself is kept, because the checks below
    // still ask it for its services.
    m_Initialised = false;
    EXPECT_EQ(app.GetLevel(), nullptr);
    EXPECT_EQ(app.GetScene(), nullptr);
    EXPECT_EQ(app.GetEditor(), nullptr);
    EXPECT_EQ(app.GetTriggerGenerator(), nullptr);
    EXPECT_EQ(app.GetSoundPlayer(), nullptr);
    EXPECT_EQ(app.GetBubbleFont(), nullptr);
    EXPECT_EQ(app.GetOrangeFont(), nullptr);
    EXPECT_EQ(app.GetMainMenu(), nullptr);
    EXPECT_EQ(app.GetHud(), nullptr);
    EXPECT_EQ(app.GetLocKit(), nullptr);
    EXPECT_EQ(app.GetProfileCount(), 0u);
    EXPECT_EQ(app.GetMainWindow(), nullptr);
}

// The window opens in the first profile's mode: no change of mode after it opened (which would replace the
// context and upload every texture again).
TEST_F(BrApplicationWindowTest, TheWindowOpensInTheFirstProfilesModeAtOnce)
{
    // Both passes share one save folder, so the second pass also shows that a profile saved as
    // full screen can be turned back to a window.
    for (bool const full : {true, false})
    {
        SCOPED_TRACE(full ? "full screen" : "a window");
        {
            BrApplication& first = Start();
            ASSERT_TRUE(m_Initialised);
            first.GetProfile(0)->SetFullScreen(full ? 1 : 0);
            first.GetProfile(0)->Save();
            // The first application goes away completely, and the video subsystem with it, so that
            // the second start reads the desktop's mode afresh as SetUp arranges for the first.
            first.Term();
            m_Initialised = false;
            m_App.reset();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        // Read once the first application is gone, so that only the second start is counted. A
        // change of mode after opening would replace the context again and give generation + 2.
        unsigned int const generation = NoxGLContext::GetGeneration();
        BrApplication& app = Start();
        ASSERT_TRUE(m_Initialised);
        EXPECT_EQ(app.GetFullScreen(), full);
        EXPECT_EQ(NoxGLContext::GetGeneration(), generation + 1) << "one mode set, the window's first";
        RunFrames(1);
        app.Term();
        m_Initialised = false;
        m_App.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}
